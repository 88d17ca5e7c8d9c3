#pragma once

// A window's pair of issue boxes that follows the stored history: opened at
// the window's default range, and while the window is shown, after every
// change of the draws the boxes list the stored issues again, the range the
// player chose (the latest N, all, or two issues) is chosen again and the
// window shows it anew.

#include "core/RangeChoice.h"
#include "ui/analysis/TextGrid.h"

#include <QObject>
#include <functional>

class DrawHistory;
class QComboBox;
class QuickRange;
class QWidget;
class RangeFollower;

class FollowedRange : public QObject
{
    Q_OBJECT
public:
    // `rerun` shows the range again; `quick` may be null.
    FollowedRange(DrawHistory& history, QComboBox* start, QComboBox* end, QuickRange* quick, QWidget* window,
                  std::function<void()> rerun);

    // Fills the boxes with the stored issues and chooses `choice`.
    void open(const RangeChoice& choice);
    const RangeChoice& choice() const;

    // 默认显示期数 as a choice of the latest draws (its default when no source is given).
    static RangeChoice recent(const ShowCountSource& showCount);

private:
    void follow();

    DrawHistory& m_history;
    QComboBox* m_start;
    QComboBox* m_end;
    QWidget* m_window;
    RangeFollower* m_follower;
    std::function<void()> m_rerun;
    bool m_opening = false;
};
