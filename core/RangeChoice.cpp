#include "core/RangeChoice.h"

#include "core/IssueList.h"

#include <algorithm>

RangeBounds resolveRange(const IssueList& issues, const RangeChoice& choice)
{
    const int size = issues.size();
    if (size == 0)
        return {};
    switch (choice.kind) {
    case RangeChoice::Kind::All:
        return {issues.at(0), issues.last(), false};
    case RangeChoice::Kind::Newest:
        return {issues.at(std::clamp(size - std::max(choice.count, 1), 0, size - 1)), issues.last(), false};
    case RangeChoice::Kind::Between:
        break;
    }
    // The first issue at or after the chosen start, the last at or before the
    // chosen end: a removed end leaves the range to its neighbour inside.
    int first = choice.first.isEmpty() ? 0 : issues.lowerBound(choice.first);
    int last = choice.last.isEmpty() ? size - 1 : issues.lowerBound(choice.last);
    if (last >= size || (!choice.last.isEmpty() && issues.at(last) != choice.last))
        --last;
    first = std::clamp(first, 0, size - 1);
    last = std::clamp(last, 0, size - 1);
    if (first > last) // everything between the two was removed
        first = last;
    const RangeBounds bounds{issues.at(first), issues.at(last), false};
    const bool firstMoved = !choice.first.isEmpty() && bounds.first != choice.first;
    const bool lastMoved = !choice.last.isEmpty() && bounds.last != choice.last;
    return {bounds.first, bounds.last, firstMoved || lastMoved};
}

QString movedRangeText(const RangeChoice& choice, const RangeBounds& bounds)
{
    if (!bounds.moved || choice.kind != RangeChoice::Kind::Between)
        return {};
    const QString gone = bounds.first != choice.first ? choice.first : choice.last;
    return QStringLiteral("所选期号%1已不在历史数据中，范围改为%2至%3").arg(gone, bounds.first, bounds.last);
}
