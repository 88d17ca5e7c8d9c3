// The main window follows the stored history: whoever changed it (an entry,
// a deletion, a repair, an import, a download, a restore, another program),
// the range lists name exactly the stored issues, the ranges that follow the
// newest draw take it in, and the grid keeps its order and the player's place.
#include "core/IssueArithmetic.h"
#include "core/IssueList.h"
#include "store/DrawHistory.h"
#include "store/DrawStore.h"
#include "ui/main/ChartTab.h"
#include "ui/main/HistoryModel.h"
#include "ui/main/Main.h"
#include "ui/widgets/CommandGuard.h"
#include "ui/widgets/DataGrid.h"
#include "ui/widgets/RangeFollower.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

DrawHistory& TFrmMain::history() const
{
    return historyOf(m_store);
}

void TFrmMain::proposeIssueAfter(const QString& newest)
{
    m_proposedIssue = isCountableIssue(newest) ? nextIssue(newest) : QString();
    Edit3->setText(m_proposedIssue);
}

void TFrmMain::followHistory(DrawHistory::Change)
{
    // A download's batch follows once, at its end.
    if (m_entryBatchDepth > 0) {
        m_gridReloadDeferred = true;
        return;
    }
    // Before the first showing there is nothing on show to follow.
    if (DefaultShowCount.isEmpty())
        return;
    const std::shared_ptr<const IssueList> issues = history().issues();
    // The grid keeps following the newest draw if it was, else its place.
    const bool descending = m_history->descending();
    const int place = DBGridEh1->verticalScrollBar()->value();
    const bool newestInView = descending ? place == 0 : DBGridEh1->followsLastRow();

    fillRangeSelectors(issues);
    QString moved;
    for (RangeFollower* range : {m_gridRange, m_positionRange, m_sumRange})
        if (const QString note = range->follow(*issues); moved.isEmpty())
            moved = note;
    // The proposed issue follows the newest stored one (a deleted newest draw
    // is proposed again), unless the player typed an issue still to come.
    const QString typed = Edit3->text();
    if (typed.isEmpty() || typed == m_proposedIssue || typed <= issues->last())
        proposeIssueAfter(issues->last());

    openGridRange(descending);
    if (newestInView)
        showNewestDraw();
    else
        DBGridEh1->verticalScrollBar()->setValue(place);
    DBGridEh1->setFrozenCols(2);
    m_positionChart->draw(true);
    m_sumChart->draw(true);
    updateFirstStartHint();
    if (!moved.isEmpty())
        setStatusPanel(0, moved);
}
