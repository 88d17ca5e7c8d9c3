#pragma once

// How the player chose a range of draws, and where that choice falls in a
// history that has changed since. The newest N draws and all draws follow
// new draws; a range between two chosen issues stays as chosen, and an end
// issue that is gone moves to its nearest neighbour inside the range.

#include <QString>

class IssueList;

struct RangeChoice
{
    enum class Kind
    {
        Newest,  // the newest `count` draws
        All,     // every draw
        Between, // from `first` to `last`, as chosen
    };
    Kind kind = Kind::All;
    int count = 0;
    QString first;
    QString last;

    static RangeChoice newest(int count) { return {Kind::Newest, count, {}, {}}; }
    static RangeChoice all() { return {Kind::All, 0, {}, {}}; }
    // 默认显示期数: a count below 1 means the whole history.
    static RangeChoice showCount(int count) { return count > 0 ? newest(count) : all(); }
    static RangeChoice between(QString first, QString last)
    {
        return {Kind::Between, 0, std::move(first), std::move(last)};
    }
    bool operator==(const RangeChoice&) const = default;
};

// The first and last issue a choice covers in a history; both empty for an
// empty history. `moved` says a chosen end issue is no longer stored and its
// neighbour stands in for it.
struct RangeBounds
{
    QString first;
    QString last;
    bool moved = false;
};

// `issues` in ascending order, as the store lists them. A count below 1
// covers one draw; a count past the history covers it all.
RangeBounds resolveRange(const IssueList& issues, const RangeChoice& choice);

// The status line's words for an end issue that moved ("所选期号2025218已删除，范围改为2025100至2025217").
QString movedRangeText(const RangeChoice& choice, const RangeBounds& bounds);
