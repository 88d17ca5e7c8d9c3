/*
 * Remembers a RangeChoice for a start/end combo pair and applies it again when the lists change. A
 * pick or finished edit in either box stores the two current texts as the choice. A quick-range
 * click stores a latest-count choice. choose and follow resolve the choice against an issue list
 * and select the resulting bounds. The m_selecting flag makes keepBoxes ignore anything fired
 * while select itself changes the boxes.
 */
#include "ui/widgets/RangeFollower.h"

#include "core/IssueList.h"
#include "ui/widgets/IssueListModel.h"
#include "ui/widgets/QuickRange.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace {

// The row of `issue` in the box, or of the issue after it; the last row when
// none comes after. Shared issue lists are found by halving, others by text.
int rowFor(QComboBox* box, const QString& issue)
{
    if (box->count() == 0)
        return -1;
    int row = -1;
    // rowAtOrAfter returns rowCount() when every item comes before the issue; the min below turns
    // that into the last row. findText gives -1 on a miss, which stays -1 and means no selection.
    if (auto* model = qobject_cast<IssueListModel*>(box->model()))
        row = model->rowAtOrAfter(issue);
    else
        row = box->findText(issue, Qt::MatchExactly);
    return row < 0 ? -1 : std::min(row, box->count() - 1);
}

} // namespace

RangeFollower::RangeFollower(QComboBox* start, QComboBox* end, QObject* parent)
    : QObject(parent), m_start(start), m_end(end)
{
    for (QComboBox* box : {start, end}) {
        connect(box, &QComboBox::activated, this, &RangeFollower::keepBoxes);
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::editingFinished, this, &RangeFollower::keepBoxes);
    }
}

void RangeFollower::attach(QuickRange* quick)
{
    connect(quick, &QuickRange::latestChosen, this,
            [this](int count) { m_choice = RangeChoice::showCount(count); });
}

void RangeFollower::keepBoxes()
{
    if (m_selecting)
        return;
    m_choice = RangeChoice::between(m_start->currentText(), m_end->currentText());
}

void RangeFollower::choose(const RangeChoice& choice, const IssueList& issues)
{
    m_choice = choice;
    select(resolveRange(issues, choice));
}

QString RangeFollower::follow(const IssueList& issues)
{
    const RangeBounds bounds = resolveRange(issues, m_choice);
    select(bounds);
    return movedRangeText(m_choice, bounds);
}

void RangeFollower::select(const RangeBounds& bounds)
{
    m_selecting = true;
    // An empty last bound leaves both boxes with no current item.
    if (bounds.last.isEmpty()) {
        m_start->setCurrentIndex(-1);
        m_end->setCurrentIndex(-1);
    } else {
        m_end->setCurrentIndex(rowFor(m_end, bounds.last));
        m_start->setCurrentIndex(rowFor(m_start, bounds.first));
    }
    m_selecting = false;
}
