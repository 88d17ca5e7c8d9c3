/*
 * Lists the problems that checkHistory and the store find in the stored draws, one table row each,
 * and offers repairs: change a number, delete a row or a whole issue, rederive the derived
 * columns, unify issue widths. refresh rebuilds the whole table and the summary from the store and
 * clears the picked row. Every repair that changes data emits historyChanged and then calls
 * refresh, so the list matches the store after each change. Table rows that stand for one stored
 * row carry its row id under Qt::UserRole in the first cell. pickRow turns a selected row into
 * m_pickedRow and puts its "数据表第N行" name in the issue edit. changeNumber and deleteRows act on
 * that row only while the edit still holds exactly that name; otherwise they treat the text as an
 * issue.
 */
#include "ui/main/HistoryCheckWindow.h"

#include "core/DrawRecord.h"
#include "core/HistoryCheck.h"
#include "core/ShownText.h"
#include "core/StoredRow.h"
#include "store/DrawStore.h"
#include "ui/main/HistoryColumns.h"
#include "ui/main/HistoryModel.h"
#include "ui/widgets/CommandGuard.h"
#include "ui/widgets/Dialogs.h"
#include "ui/widgets/Named.h"

#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

const QString HistoryCheckWindow::kCaption = QStringLiteral("数据检查");

namespace {

const QString kAskTitle = QStringLiteral("提示");

// The grid's titles of the columns in which `stored` differs from `fresh`,
// compared as the grid shows them; a digit column by its position.
QString differingColumns(const DrawRecord& stored, const DrawRecord& fresh)
{
    QStringList columns;
    // Column 0 is skipped. Only the part of each title before the first '|' is kept, so columns
    // sharing that part are named once after removeDuplicates.
    for (int column = 1; column < kHistoryColumnCount; ++column)
        if (HistoryModel::cellText(stored, column) != HistoryModel::cellText(fresh, column))
            columns << historyTitle(column).section(QLatin1Char('|'), 0, 0);
    columns.removeDuplicates();
    return columns.join(QStringLiteral("、"));
}

// The name the issue box shows for a row picked by its id.
QString rowName(qint64 rowId)
{
    // For example, row id 42 gives "数据表第42行". changeNumber and deleteRows compare the issue edit
    // with this name to tell a picked row from a typed issue.
    return QStringLiteral("数据表第%1行").arg(rowId);
}

} // namespace

HistoryCheckWindow::HistoryCheckWindow(DrawStore& store, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_store(store), m_dialogs(dialogs)
{
    setObjectName("HistoryCheckWindow");
    setWindowTitle(kCaption);
    resize(640, 480);

    m_summary = named(new QLabel(this), "summaryLabel");
    m_summary->setWordWrap(true);
    m_problems = named(new QTableWidget(0, 3, this), "problemTable");
    m_problems->setHorizontalHeaderLabels({QStringLiteral("类别"), QStringLiteral("期号"), QStringLiteral("说明")});
    m_problems->horizontalHeader()->setStretchLastSection(true);
    m_problems->setColumnWidth(0, 110);
    m_problems->setColumnWidth(1, 90);
    m_problems->verticalHeader()->hide();
    m_problems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_problems->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_problems->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_problems, &QTableWidget::itemSelectionChanged, this, &HistoryCheckWindow::pickRow);

    m_issue = named(new QLineEdit(this), "issueEdit");
    m_issue->setFixedWidth(110);
    m_number = named(new QLineEdit(this), "numberEdit");
    m_number->setFixedWidth(50);
    m_number->setMaxLength(3);
    // Accepts 0 to 3 digits so input can be partial; whether a number is a full draw number is
    // checked later by isDrawNumber.
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    m_change = named(new QPushButton(QStringLiteral("修改号码"), this), "changeNumberButton");
    m_delete = named(new QPushButton(QStringLiteral("删除"), this), "deleteRowButton");
    m_rederive = named(new QPushButton(QStringLiteral("重新计算"), this), "rederiveButton");
    m_unify = named(new QPushButton(QStringLiteral("统一期号"), this), "unifyWidthButton");
    auto* close = named(new QPushButton(QStringLiteral("关闭"), this), "closeButton");
    m_change->setToolTip(QStringLiteral("把所选一期的开奖号码改为输入的号码，并重新计算受影响的各期"));
    m_delete->setToolTip(QStringLiteral("删除所选的一行；输入期号时删除这一期的全部记录"));
    m_rederive->setToolTip(QStringLiteral("按开奖号码重新计算每期的和值、跨度、形态等各列，改正不一致的记录"));
    m_unify->setToolTip(QStringLiteral("把长短不一的期号统一为同一种写法（如 25001 与 2025001）"));
    connect(m_change, &QPushButton::clicked, this, &HistoryCheckWindow::changeNumber);
    connect(m_delete, &QPushButton::clicked, this, &HistoryCheckWindow::deleteRows);
    connect(m_rederive, &QPushButton::clicked, this, &HistoryCheckWindow::rederiveAll);
    connect(m_unify, &QPushButton::clicked, this, &HistoryCheckWindow::unifyWidth);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* edit = new QHBoxLayout;
    edit->addWidget(new QLabel(QStringLiteral("期号："), this));
    edit->addWidget(m_issue);
    edit->addWidget(new QLabel(QStringLiteral("新号码："), this));
    edit->addWidget(m_number);
    edit->addWidget(m_change);
    edit->addWidget(m_delete);
    edit->addStretch();
    edit->addWidget(m_unify);
    edit->addWidget(m_rederive);
    edit->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_problems, 1);
    layout->addLayout(edit);

    // Filled once on construction, so the window opens on the store's current problems.
    refresh();
}

void HistoryCheckWindow::refresh()
{
    runGuarded(m_dialogs, this, [this] {
        const std::vector<DrawRecord> records = m_store.allRecords();
        const HistoryProblems problems = checkHistory(records, m_store.game());
        // Only up to kListedRows unusable rows are listed; unusable.total can be larger, and the
        // summary then says how many were listed.
        const UnusableRows unusable = m_store.unusableRows(kListedRows);
        // The table and the picked row are cleared together, so a row id from before a change
        // can't be acted on after it.
        m_problems->setRowCount(0);
        m_pickedRow.reset();
        // A row of the table picked by its id carries it in its first cell.
        auto addRow = [this](const QString& kind, const QString& issue, const QString& note,
                             std::optional<qint64> rowId) {
            const int row = m_problems->rowCount();
            m_problems->insertRow(row);
            auto* first = new QTableWidgetItem(kind);
            // Only rows given an id store UserRole data; pickRow tells them apart by checking
            // isValid.
            if (rowId)
                first->setData(Qt::UserRole, *rowId);
            m_problems->setItem(row, 0, first);
            m_problems->setItem(row, 1, new QTableWidgetItem(issue));
            m_problems->setItem(row, 2, new QTableWidgetItem(note));
        };
        auto add = [&addRow](const QString& kind, const QStringList& issues, const QString& note) {
            for (const QString& issue : issues)
                addRow(kind, issue, note, std::nullopt);
        };
        for (const UnusableRow& row : unusable.rows) {
            // An unusable row whose issue is sound can be repaired by changing its number. When
            // the issue itself is bad, the note offers only deletion.
            const QString issueWhy = storedIssueProblem(row.issue);
            QStringList why;
            // Only non-empty problem texts are kept, joined by "，" ahead of the advice.
            for (const QString& problem : {issueWhy, storedNumberProblem(row.number)})
                if (!problem.isEmpty())
                    why << problem;
            addRow(QStringLiteral("无效记录"), rowName(row.rowId),
                   why.join(QStringLiteral("，")) + (issueWhy.isEmpty()
                                                         ? QStringLiteral("，不显示在表中，可修改号码或删除这一行")
                                                         : QStringLiteral("，不显示在表中，只能删除这一行")),
                   row.rowId);
        }
        add(QStringLiteral("缺失期号"), problems.missing, QStringLiteral("本年期号序列中缺少这一期"));
        add(QStringLiteral("期号位数异常"), problems.oddWidth,
            QStringLiteral("期号应为5位（如08123）或7位（如2025217），且与其余期号位数相同，可用“统一期号”修复"));
        if (!problems.stale.isEmpty()) {
            // Each stale draw says which of its columns disagree.
            QHash<QString, const DrawRecord*> byIssue;
            QHash<QString, QString> numbers;
            for (const DrawRecord& record : records) {
                byIssue.insert(record.qs, &record);
                numbers.insert(record.qs, record.allNumber);
            }
            const auto numberOf = [&numbers](const QString& issue) { return numbers.value(issue); };
            for (const QString& issue : problems.stale) {
                const DrawRecord& stored = *byIssue.value(issue);
                // The stored record is rederived with numberOf supplying the numbers of other
                // issues. The stored and rederived records are then compared cell by cell as the
                // grid shows them.
                const QString columns = differingColumns(stored, rederived(stored, numberOf));
                // (Empty only for an issue stored twice, whose other row differs.)
                addRow(QStringLiteral("派生数据不符"), issue,
                       (columns.isEmpty() ? QStringLiteral("派生数据") : columns) +
                           QStringLiteral("与开奖号码不符，可用“重新计算”修复"),
                       std::nullopt);
            }
        }
        // Each impossible issue is one row, with the reason from the check ahead of the advice.
        for (const ImpossibleIssue& impossible : problems.impossible)
            add(QStringLiteral("期号不存在"), {impossible.issue},
                impossible.why + QStringLiteral("，可改正期号后重新录入，再删除这一期"));
        // Each row of an issue stored twice, so the wrong one can be deleted alone.
        for (const QString& issue : problems.duplicates)
            for (const auto& [rowId, number] : m_store.rowsOfIssue(issue))
                addRow(QStringLiteral("期号重复"), issue,
                       QStringLiteral("同一期存了不止一行，这一行的开奖号码为%1（%2），可删除多余的一行")
                           .arg(shownText(number), rowName(rowId)),
                       rowId);
        // The summary is the clean text only when checkHistory found nothing and no row is
        // unusable. Otherwise it gives each count; for example, a total of 250 with 100 listed
        // adds "（列出前100行）".
        m_summary->setText(problems.none() && unusable.total == 0
                               ? QStringLiteral("共检查 %1 期，数据完整，未发现问题。").arg(records.size())
                               : QStringLiteral("共检查 %1 期：缺失期号 %2 个，期号位数异常 %3 个，派生数据不符 %4 期，"
                                                "期号不存在 %5 个，期号重复 %6 个，无效记录 %7 行%8。")
                                     .arg(records.size())
                                     .arg(problems.missing.size())
                                     .arg(problems.oddWidth.size())
                                     .arg(problems.stale.size())
                                     .arg(problems.impossible.size())
                                     .arg(problems.duplicates.size())
                                     .arg(unusable.total)
                                     .arg(unusable.total > qint64(unusable.rows.size())
                                              ? QStringLiteral("（列出前%1行）").arg(unusable.rows.size())
                                              : QString()));
    });
}

void HistoryCheckWindow::pickRow()
{
    // Cleared first, so selecting a row without an id leaves no earlier pick behind.
    m_pickedRow.reset();
    const QList<QTableWidgetItem*> selected = m_problems->selectedItems();
    // The id is found in column 0 before the second loop fills the edit. Under SelectRows and
    // SingleSelection, the selection is the cells of one row.
    for (QTableWidgetItem* item : selected) {
        if (item->column() == 0 && item->data(Qt::UserRole).isValid()) {
            m_pickedRow = item->data(Qt::UserRole).toLongLong();
            m_pickedName = rowName(*m_pickedRow);
        }
    }
    // A picked row shows its row name and any other row shows its issue; either way, the user can
    // then change or delete it.
    for (QTableWidgetItem* item : selected)
        if (item->column() == 1)
            m_issue->setText(m_pickedRow ? m_pickedName : item->text());
}

void HistoryCheckWindow::rederiveAll()
{
    // Rederiving touches every record, so it asks first and stops if cancelled.
    if (!m_dialogs.askOkCancel(this, kAskTitle,
                               QStringLiteral("将按期号和开奖号码重新计算全部记录的派生数据，是否继续！")))
        return;
    runGuarded(m_dialogs, this, [this] {
        // The count of records actually updated is shown in the final confirmation.
        const int changed = m_store.rederiveAll();
        emit historyChanged();
        refresh();
        m_dialogs.confirm(this, QStringLiteral("重新计算完成，共更新 %1 条记录。").arg(changed));
    });
}

void HistoryCheckWindow::changeNumber()
{
    const QString issue = m_issue->text().trimmed();
    const QString number = m_number->text();
    runGuarded(m_dialogs, this, [&] {
        if (issue.isEmpty())
            return m_dialogs.message(this, QStringLiteral("请先选择或输入要修改的期号！"));
        // The row path is taken only while the edit still holds the picked name; if the user typed
        // over it, the text is handled as an issue below.
        if (m_pickedRow && issue == m_pickedName) {
            if (!isDrawNumber(number))
                return m_dialogs.message(this, QStringLiteral("开奖号码必须是3位数字！"));
            if (!m_dialogs.askOkCancel(
                    this, kAskTitle, QStringLiteral("准备将%1的开奖号码改为 %2，是否继续！").arg(m_pickedName, number)))
                return;
            // Changes the stored row by its id, which also reaches rows that the table shows only
            // as unusable.
            m_store.changeRowNumber(*m_pickedRow, number);
            emit historyChanged();
            refresh();
            return m_dialogs.confirm(this, QStringLiteral("修改成功，%1的开奖号码已改为 %2。").arg(issue, number));
        }
        // The issue's existence is checked before the number, so a wrong issue is reported even
        // when the number is also bad.
        const std::optional<DrawRecord> stored = m_store.oneIssue(issue);
        if (!stored)
            return m_dialogs.message(this, QStringLiteral("第 %1 期不存在，请确认期号！").arg(shownText(issue)));
        if (!isDrawNumber(number))
            return m_dialogs.message(this, QStringLiteral("开奖号码必须是3位数字！"));
        if (!m_dialogs.askOkCancel(this, kAskTitle,
                                   QStringLiteral("准备将第 %1 期的开奖号码由 %2 改为 %3，是否继续！")
                                       .arg(shownText(issue), shownText(stored->allNumber), number)))
            return;
        m_store.changeNumber(issue, number);
        emit historyChanged();
        refresh();
        m_dialogs.confirm(this, QStringLiteral("修改成功，第 %1 期的开奖号码已改为 %2。").arg(issue, number));
    });
}

void HistoryCheckWindow::deleteRows()
{
    const QString issue = m_issue->text().trimmed();
    runGuarded(m_dialogs, this, [&] {
        if (issue.isEmpty())
            return m_dialogs.message(this, QStringLiteral("请先选择要删除的一行或输入要删除的期号！"));
        // Same choice as in changeNumber: the picked row only while its name is still in the edit.
        if (m_pickedRow && issue == m_pickedName) {
            if (!m_dialogs.askOkCancel(this, kAskTitle, QStringLiteral("准备删除%1，是否继续！").arg(m_pickedName)))
                return;
            // A false result means the row is already gone, so nothing is emitted or refreshed.
            if (!m_store.deleteRow(*m_pickedRow))
                return m_dialogs.message(this, QStringLiteral("%1已不存在。").arg(m_pickedName));
            emit historyChanged();
            refresh();
            return m_dialogs.confirm(this, QStringLiteral("删除成功，%1已删除。").arg(issue));
        }
        if (!m_store.issueExists(issue))
            return m_dialogs.message(this, QStringLiteral("第 %1 期不存在，请确认期号！").arg(shownText(issue)));
        if (!m_dialogs.askOkCancel(this, kAskTitle,
                                   QStringLiteral("准备删除第 %1 期的全部记录，是否继续！").arg(shownText(issue))))
            return;
        // Removes every row of the issue; the count shown tells whether duplicates went too.
        const int removed = m_store.deleteIssue(issue);
        emit historyChanged();
        refresh();
        m_dialogs.confirm(this,
                          QStringLiteral("删除成功，共删除第 %1 期的 %2 行记录。").arg(shownText(issue)).arg(removed));
    });
}

void HistoryCheckWindow::unifyWidth()
{
    runGuarded(m_dialogs, this, [this] {
        // The plan is a preview used to ask before the store does the real repair.
        const int width = m_store.issueWidth();
        const WidthRepair plan = planWidthRepair(m_store.issueList(), width, m_store.game());
        if (plan.renames.empty() && plan.conflicts.isEmpty())
            return m_dialogs.message(this, QStringLiteral("没有可以统一位数的期号。"));
        // The question is asked only when there are no conflicts. In that case renames is never
        // empty, because empty renames with no conflicts returned above, so renames.front() always
        // exists here.
        if (plan.conflicts.isEmpty() &&
            !m_dialogs.askOkCancel(
                this, kAskTitle,
                QStringLiteral("将把 %1 个期号统一为 %2 位（如 %3 改为 %4），并重新计算相关记录，是否继续！")
                    .arg(plan.renames.size())
                    .arg(width)
                    .arg(plan.renames.front().from, plan.renames.front().to)))
            return;
        // With conflicts, the repair runs without asking, and the conflicts it returns are
        // reported in the message below.
        const WidthRepair done = m_store.unifyIssueWidth();
        if (!done.conflicts.isEmpty()) {
            QStringList shown;
            // At most 10 conflicts are listed; for example, 13 conflicts show 10 lines plus
            // "……另有3个".
            for (const QString& issue : done.conflicts.mid(0, 10))
                shown << shownText(issue);
            if (done.conflicts.size() > shown.size())
                shown << QStringLiteral("……另有%1个").arg(done.conflicts.size() - shown.size());
            return m_dialogs.message(
                this,
                QStringLiteral("统一期号失败，没有做任何修改：以下期号统一后与已有期号重复，请先删除其中一期。\n") +
                    shown.join(QLatin1Char('\n')));
        }
        // Reached only when no conflicts came back.
        emit historyChanged();
        refresh();
        m_dialogs.confirm(this, QStringLiteral("统一期号完成，共修改 %1 个期号。").arg(done.renames.size()));
    });
}
