#pragma once

#include <fstream>
#include <string>

namespace detail {
// A "VmRSS:"-style line of /proc/self/status, in megabytes.
inline double statusMegabytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}
} // namespace detail

// Resident memory of this process, in megabytes.
inline double residentMegabytes()
{
    return detail::statusMegabytes("VmRSS:");
}

// The peak resident memory since the last resetPeakMemory(), in megabytes.
inline double peakMegabytes()
{
    return detail::statusMegabytes("VmHWM:");
}

inline void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
