#include "ui/analysis/FollowedRange.h"

#include "core/ConversionError.h"
#include "core/IssueList.h"
#include "exchange/OptionsFile.h"
#include "store/DrawHistory.h"
#include "ui/widgets/RangeFollower.h"

#include <QComboBox>
#include <QWidget>

FollowedRange::FollowedRange(DrawHistory& history, QComboBox* start, QComboBox* end, QuickRange* quick,
                             QWidget* window, std::function<void()> rerun)
    : QObject(window), m_history(history), m_start(start), m_end(end), m_window(window),
      m_follower(new RangeFollower(start, end, this)), m_rerun(std::move(rerun))
{
    if (quick)
        m_follower->attach(quick);
    connect(&history, &DrawHistory::changed, this, &FollowedRange::follow);
}

void FollowedRange::open(const RangeChoice& choice)
{
    // A window opens on the stored draws, even those written by another
    // program since the last look; it fills its own boxes just below.
    m_opening = true;
    m_history.look();
    m_opening = false;
    const auto issues = m_history.issues();
    fillIssueBoxes(*issues, {m_start, m_end});
    m_follower->choose(choice, *issues);
}

const RangeChoice& FollowedRange::choice() const
{
    return m_follower->choice();
}

RangeChoice FollowedRange::recent(const ShowCountSource& showCount)
{
    const QString count = showCount ? showCount() : QString();
    try {
        return RangeChoice::showCount(toIntStrict(count.isEmpty() ? Options::kShowCountDefault : count));
    } catch (const ConversionError&) {
        return RangeChoice::showCount(toIntStrict(Options::kShowCountDefault));
    }
}

// A hidden window reads the history afresh when it is shown again.
void FollowedRange::follow()
{
    if (m_opening || !m_window->isVisible())
        return;
    const auto issues = m_history.issues();
    fillIssueBoxes(*issues, {m_start, m_end});
    m_follower->follow(*issues);
    if (m_end->count() > 0 && m_rerun)
        m_rerun();
}
