#pragma once

// Keeps the range a player chose in a pair of issue boxes and chooses it
// again after their lists were refilled from a changed history: the latest
// N draws or all draws take in new draws, two chosen issues stay (an issue
// that is gone gives way to its neighbour inside the range).

#include "core/RangeChoice.h"

#include <QObject>

class IssueList;
class QComboBox;
class QuickRange;

class RangeFollower : public QObject
{
    Q_OBJECT
public:
    // The boxes list issues in ascending order; their lists may be offset
    // (a start list without the newest issue, an end list without the oldest).
    RangeFollower(QComboBox* start, QComboBox* end, QObject* parent);
    // A quick range's choices are kept as the latest N or all draws.
    void attach(QuickRange* quick);

    const RangeChoice& choice() const { return m_choice; }
    // Keeps `choice` and selects what it covers in `issues`.
    void choose(const RangeChoice& choice, const IssueList& issues);
    // Selects the kept choice again in `issues`, after the boxes' lists were
    // refilled. Returns the status line's words when a chosen end issue is
    // gone, else nothing.
    QString follow(const IssueList& issues);

private:
    void select(const RangeBounds& bounds);
    // The player picked or typed an issue: the range is between two issues now.
    void keepBoxes();

    QComboBox* m_start;
    QComboBox* m_end;
    RangeChoice m_choice;
    bool m_selecting = false;
};
