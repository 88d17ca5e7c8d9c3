/*
 * Packs issue texts into one UTF-8 buffer with an end offset each; lookups binary-search it, so
 * issues must be appended in ascending order.
 */
#include "core/IssueList.h"

void IssueList::append(const QString& issue)
{
    m_text += issue.toUtf8();
    m_ends.push_back(quint32(m_text.size()));
}

QString IssueList::at(int i) const
{
    // After "25001" and "25002" the ends are {5, 10}, so at(1) reads 5 bytes from offset 5.
    const quint32 begin = i == 0 ? 0 : m_ends[size_t(i) - 1];
    return QString::fromUtf8(m_text.constData() + begin, qsizetype(m_ends[size_t(i)] - begin));
}

int IssueList::lowerBound(const QString& issue) const
{
    int low = 0, high = size();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (at(middle) < issue)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

int IssueList::indexOf(const QString& issue) const
{
    const int at = lowerBound(issue);
    return at < size() && this->at(at) == issue ? at : -1;
}
