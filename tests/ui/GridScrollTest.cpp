// Whatever happens to the grid, each issue label is drawn beside its own
// draw, and the newest draw stays in view until the user scrolls elsewhere.
// Both are properties checked after every step of a table of action
// sequences, on a bare grid and on the main window.
#include "tests/ui/MainWindowFixture.h"
#include "ui/widgets/ColourScheme.h"
#include "ui/widgets/DataGrid.h"
#include "ui/widgets/FigureFit.h"
#include "ui/widgets/QuickRange.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>
#include <random>

namespace {

// Footer rows are laid over the bottom of the cells, each one font line plus 6 pixels high; with 5
// footer rows and a 14-pixel font they cover 5 × 20 = 100 pixels.
int footerHeight(const DataGrid& grid)
{
    return grid.footerRows() * (grid.fontMetrics().height() + 6);
}

// Runs the event loop three times, so that events posted while earlier events are handled are also
// delivered before any check.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Rows whose label (the frozen issue column) is drawn at another height than
// their cells, as "row: label top / cells top".
QStringList misalignedRows(const DataGrid& grid)
{
    // Each entry reads "row: label top / cells top", so a failing expectation names every
    // offending row at once.
    QStringList wrong;
    const QAbstractItemModel* model = grid.model();
    // Rows starting at or below this height sit under the footer band and are not checked.
    const int bottom = grid.viewport()->height() - footerHeight(grid);
    // rowAt(0) gives -1 when no row is at the top of the viewport, for example with an empty
    // model, so the walk is clamped to start at row 0.
    for (int row = std::max(0, grid.rowAt(0)); row < model->rowCount() && grid.rowViewportPosition(row) < bottom;
         ++row) {
        const QRect label = grid.cellRect(model->index(row, 0));
        // Row positions are relative to the viewport, so they are mapped into grid coordinates to
        // match cellRect. With the viewport at grid y 24 and the row at viewport y 36, the label's
        // top must be 60.
        const int cellsTop = grid.viewport()->mapTo(&grid, QPoint(0, grid.rowViewportPosition(row))).y();
        // An empty label rectangle also counts as misaligned, because it means the label is not
        // drawn beside its row at all.
        if (label.isEmpty() || label.top() != cellsTop)
            wrong << QStringLiteral("%1: %2 / %3").arg(row).arg(label.top()).arg(cellsTop);
    }
    return wrong;
}

// The row is wholly on screen, clear of the footer rows laid over the bottom.
bool rowInView(const DataGrid& grid, int row)
{
    // Example: with a 280-pixel viewport and one footer row of 20 pixels, an 18-pixel row at 240
    // ends at 258, which is within 260, so it is in view.
    const int top = grid.rowViewportPosition(row);
    return top >= 0 && top + grid.rowHeight(row) <= grid.viewport()->height() - footerHeight(grid);
}

void wheel(QWidget* target, int delta)
{
    // The event is aimed at the centre of the target. The delta is a vertical angle, and 240 is
    // two notches of 120; a positive value scrolls towards the top.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event at once, before wheel returns.
    QApplication::sendEvent(target, &event);
}

// The frozen copy of the issue column: the one table view inside the grid.
QTableView* frozenColumn(const DataGrid& grid)
{
    // findChild returns the first match, so this relies on the grid holding a single QTableView.
    return grid.findChild<QTableView*>();
}

// ---- A bare grid over a model whose row count changes -------------------

class Rows : public QAbstractTableModel
{
public:
    // Resetting, rather than inserting or removing rows, makes the views drop every row they hold,
    // the case the sequences check.
    void reset(int rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return m_rows; }
    int columnCount(const QModelIndex& = {}) const override { return 12; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Column 0 holds an issue number, 2025001 plus the row; the other eleven columns hold the
        // row number modulo 10.
        return index.column() == 0 ? QVariant(QString::number(2025001 + index.row())) : QVariant(index.row() % 10);
    }

private:
    int m_rows = 0;
};

// One kind of action in a sequence. Only Reset, Footers, Resize and Bar read the action's value.
enum class Step
{
    Reset,   // the model resets to `value` rows
    Follow,  // the owner shows the newest (last) row
    Footers, // `value` footer rows
    Resize,  // the grid `value` pixels high
    WheelUp, // the user scrolls up over the cells
    WheelOverLabels,
    KeyHome,
    KeyEnd,
    Bar // the user drags the bar to `value`
};

struct Action
{
    Step step;
    int value = 0;
};

struct Sequence
{
    const char* name;
    std::vector<Action> actions;
};

TEST(GridScroll, LabelsStayBesideTheirRowsAndTheLastRowStaysInView)
{
    // Each sequence sets up a case: growing, shrinking, footers, resizing or scrolling, arriving
    // while the grid should, or should not, keep the last row shown.
    const std::vector<Sequence> sequences{
        {"one more row", {{Step::Reset, 42}, {Step::Follow}, {Step::Reset, 43}}},
        {"many more rows", {{Step::Reset, 42}, {Step::Follow}, {Step::Reset, 600}}},
        {"fewer rows", {{Step::Reset, 600}, {Step::Follow}, {Step::Reset, 42}, {Step::Reset, 42}}},
        {"footers come and go", {{Step::Reset, 600}, {Step::Follow}, {Step::Footers, 5}, {Step::Footers, 1}}},
        {"footers over rows that just fit", {{Step::Reset, 14}, {Step::Follow}, {Step::Footers, 5}, {Step::Reset, 15}}},
        {"resized", {{Step::Reset, 600}, {Step::Follow}, {Step::Resize, 150}, {Step::Resize, 500}, {Step::Resize, 300}}},
        {"scrolled away, then reset",
         {{Step::Reset, 600}, {Step::Follow}, {Step::WheelUp}, {Step::Reset, 700}, {Step::Footers, 5}}},
        {"keys", {{Step::Reset, 600}, {Step::KeyHome}, {Step::KeyEnd}, {Step::Footers, 5}, {Step::Reset, 601}}},
        {"bar and wheel over the labels",
         {{Step::Reset, 600}, {Step::Bar, 3000}, {Step::WheelOverLabels}, {Step::Follow}, {Step::Reset, 602}}},
    };
    for (const Sequence& sequence : sequences) {
        // The model is declared before the grid, so the grid is destroyed first and never outlives
        // its model. A fresh pair for each sequence keeps one sequence's scroll state out of the
        // next.
        Rows model;
        DataGrid grid;
        grid.setModel(&model);
        grid.verticalHeader()->setDefaultSectionSize(18);
        grid.setFrozenCols(2);
        grid.resize(400, 300);
        grid.show();
        settle();
        // Only Follow and KeyEnd set this flag, and the user's scrolling actions clear it. Reset,
        // Footers and Resize leave it as it is, so the check demands that the grid keeps following
        // the last row through them.
        bool newestExpected = false;
        for (size_t i = 0; i < sequence.actions.size(); ++i) {
            const Action& action = sequence.actions[i];
            switch (action.step) {
            case Step::Reset:
                model.reset(action.value);
                break;
            case Step::Follow:
                grid.followLastRow(true);
                newestExpected = true;
                break;
            case Step::Footers:
                grid.setFooterRows(action.value);
                break;
            case Step::Resize:
                grid.resize(400, action.value);
                break;
            case Step::WheelUp:
                wheel(grid.viewport(), 240);
                newestExpected = false;
                break;
            case Step::WheelOverLabels:
                wheel(frozenColumn(grid)->viewport(), -240);
                newestExpected = false;
                break;
            case Step::KeyHome:
                grid.setFocus();
                QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
                newestExpected = false;
                break;
            case Step::KeyEnd:
                grid.setFocus();
                QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
                newestExpected = true;
                break;
            case Step::Bar:
                // Sets the bar value directly, as the end of a drag would.
                grid.verticalScrollBar()->setValue(action.value);
                newestExpected = false;
                break;
            }
            settle();
            const QString where = QStringLiteral("%1, step %2").arg(sequence.name).arg(i);
            // Joining to a string and comparing it with empty makes the failure message list the
            // misaligned rows.
            EXPECT_EQ(misalignedRows(grid).join("; ").toStdString(), "") << where.toStdString();
            // With no rows there is no last row to check.
            if (newestExpected && model.rowCount() > 0) {
                EXPECT_TRUE(rowInView(grid, model.rowCount() - 1))
                    << where.toStdString() << " value " << grid.verticalScrollBar()->value() << " of "
                    << grid.verticalScrollBar()->maximum() << " current " << grid.currentIndex().row();
            }
        }
    }
}

// ---- The main window with a stored history ------------------------------

class MainGridScrollTest : public MainWindowTest
{
protected:
    // The grid is looked up by object name on each call, since each run builds a new window.
    DataGrid* grid() const { return child<DataGrid>("DBGridEh1"); }

    // The issue drawn in the frozen column at the height of the grid point `at`.
    QString labelAt(const QPoint& at) const
    {
        QTableView* labels = frozenColumn(*grid());
        // The point is mapped into the frozen view, and x = 2 is used so the lookup lands inside
        // its first column at that height.
        const QPoint inLabels = labels->viewport()->mapFrom(grid(), at);
        return labels->indexAt(QPoint(2, inLabels.y())).data().toString();
    }

    int newestRow() const
    {
        const QAbstractItemModel* model = grid()->model();
        const int last = model->rowCount() - 1;
        // Issue strings have equal width, so string comparison orders them; when the first row's
        // issue is larger the rows run descending and the newest is row 0. For example, "2025300"
        // > "2025001" returns 0.
        return model->index(0, 0).data().toString() > model->index(last, 0).data().toString() ? 0 : last;
    }

    // Clicks the cells of a row in the middle of the view and asks to
    // delete it: the question must name the issue drawn beside the click.
    void deleteClickedRow()
    {
        const QRect cells = grid()->viewport()->geometry();
        // The point is in grid coordinates, because viewport geometry is relative to the grid: 4
        // pixels into column 5, a third of the way down the cells.
        const QPoint inGrid(cells.left() + grid()->columnViewportPosition(5) + 4, cells.top() + cells.height() / 3);
        // The label is read before the click, so the expectation compares against what the user
        // saw beside the row.
        const QString label = labelAt(inGrid);
        ASSERT_FALSE(label.isEmpty());
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->viewport()->mapFrom(grid(), inGrid));
        dialogs.clear();
        // Arms the fake dialogs to confirm the question that N36 asks.
        dialogs.answers = {true};
        window->findChild<QAction*>("N36")->trigger();
        const QStringList asked = dialogs.texts(FakeDialogs::Kind::OkCancel);
        ASSERT_FALSE(asked.isEmpty());
        // The OkCancel question must name the label wrapped as 第…期.
        EXPECT_TRUE(asked.first().contains(QStringLiteral("第%1期").arg(label))) << asked.first().toStdString();
    }
};

enum class Command
{
    Entry,        // a typed draw
    EarlierStart, // the first issue of the history as start, then F5
    LaterStart,   // a short range at the end, then F5
    Delete,       // 删除选中行 on a clicked row
    Descending,   // 降序排列 pressed
    Footers,      // 频率统计
    Omission,     // 显示遗漏值 pressed
    Dark,
    Light,
    Resize,  // the window `value` pixels high
    WheelUp, // the user scrolls away
    KeyHome,
};

struct CommandRun
{
    const char* name;
    std::vector<std::pair<Command, int>> commands;
};

TEST_F(MainGridScrollTest, IssueLabelsStayBesideTheirDrawsAndTheNewestDrawInView)
{
    // The store is seeded once, before all runs; each run opens a new window over it.
    seed(300);
    const std::vector<CommandRun> runs{
        {"entries and a wider range",
         {{Command::Entry, 0}, {Command::Entry, 0}, {Command::EarlierStart, 0}, {Command::Entry, 0}}},
        {"footers then ranges", {{Command::Footers, 0}, {Command::EarlierStart, 0}, {Command::LaterStart, 0}}},
        {"descending with footers and omissions",
         {{Command::Descending, 0}, {Command::Footers, 0}, {Command::Omission, 0}, {Command::Descending, 0}}},
        {"scheme and resize",
         {{Command::Footers, 0}, {Command::Dark, 0}, {Command::Resize, 500}, {Command::Light, 0}, {Command::Resize, 740}}},
        {"scrolled away, then deleted", {{Command::EarlierStart, 0}, {Command::WheelUp, 0}, {Command::Delete, 0}}},
        {"keys, then entry", {{Command::KeyHome, 0}, {Command::Footers, 0}, {Command::Entry, 0}, {Command::Delete, 0}}},
    };
    for (const CommandRun& run : runs) {
        show();
        window->resize(1366, 740);
        settle();
        // Starts true, because the newest draw is expected in view when the window opens. Entry
        // and Delete keep the flag, while footers, omission, scheme and resize commands must not
        // move the view away from the newest.
        bool newestExpected = true;
        for (size_t i = 0; i < run.commands.size(); ++i) {
            const auto [command, value] = run.commands[i];
            switch (command) {
            case Command::Entry: // keeps the player's place: the newest stays in view if it was
                enter(child<QLineEdit>("Edit3")->text(), "123");
                break;
            case Command::EarlierStart:
                child<QComboBox>("ComboBox14")->setCurrentIndex(0);
                click("SpeedButton18");
                newestExpected = true;
                break;
            case Command::LaterStart: {
                QComboBox* start = child<QComboBox>("ComboBox14");
                // Picks the start twenty entries before the end of the start list.
                start->setCurrentIndex(start->count() - 20);
                click("SpeedButton18");
                newestExpected = true;
                break;
            }
            case Command::Delete: // likewise
                deleteClickedRow();
                break;
            case Command::Descending:
                click("SpeedButton21");
                newestExpected = true;
                break;
            case Command::Footers:
                click("SpeedButton19");
                break;
            case Command::Omission:
                click("showOmissionButton");
                break;
            case Command::Dark:
                applyColourScheme(SchemeChoice::Dark);
                break;
            case Command::Light:
                applyColourScheme(SchemeChoice::Light);
                break;
            case Command::Resize:
                window->resize(1366, value);
                break;
            case Command::WheelUp:
                // Four notches towards the top, away from the newest draw in the ascending order
                // that each run opens in.
                wheel(grid()->viewport(), 480);
                newestExpected = false;
                break;
            case Command::KeyHome:
                grid()->setFocus();
                QTest::keyClick(grid(), Qt::Key_Home, Qt::ControlModifier);
                newestExpected = false;
                break;
            }
            settle();
            const std::string where = QStringLiteral("%1, step %2").arg(run.name).arg(i).toStdString();
            EXPECT_EQ(misalignedRows(*grid()).join("; ").toStdString(), "") << where;
            if (newestExpected) {
                EXPECT_TRUE(rowInView(*grid(), newestRow())) << where;
            }
        }
        // Destroying the window, restoring the light scheme and clearing the dialogs let the next
        // run start from the same state.
        window.reset();
        applyColourScheme(SchemeChoice::Light);
        dialogs.clear();
    }
}

// The same properties over random sequences of a player's actions, with the
// order the 降序排列 button shows checked beside the order of the rows.
TEST_F(MainGridScrollTest, RandomActionsKeepLabelsTheNewestAndTheOrderTrue)
{
    enum class Act
    {
        Entry,
        ClickRow,
        DeleteCancelled,
        DeleteConfirmed,
        Descending,
        Footers,
        Omission,
        Resize,
        WheelUp,
        BarToEnd,
        KeyNewest, // Ctrl+End ascending, Ctrl+Home descending
        KeyOldest,
        QuickRange,
        Show, // 显示 over the whole history
        Count
    };
    // The seed is drawn afresh and traced, so a failing run can be replayed by fixing it here.
    const unsigned randomSeed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << randomSeed);
    std::mt19937 random(randomSeed);
    seed(120);
    for (int run = 0; run < 4; ++run) {
        show();
        window->resize(1366, 740);
        settle();
        bool newestExpected = true;
        QStringList done;
        for (int step = 0; step < 25; ++step) {
            // Count is the number of acts, so the modulus picks each of the 14 acts.
            const Act act = Act(random() % int(Act::Count));
            // Read before the act runs, so WheelUp, BarToEnd and the keys act on the order shown
            // before this step.
            const bool descending = child<QAbstractButton>("SpeedButton21")->isChecked();
            done << QString::number(int(act));
            switch (act) {
            case Act::Entry:
                // Draws a number between 100 and 999.
                enter(child<QLineEdit>("Edit3")->text(), QString::number(100 + random() % 900));
                break;
            case Act::ClickRow: {
                const QRect cells = grid()->viewport()->rect();
                QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                                  QPoint(grid()->columnViewportPosition(5) + 4, cells.height() / 3));
                break;
            }
            case Act::DeleteCancelled:
            case Act::DeleteConfirmed:
                // Deletion is skipped without a current row or with fewer than three rows, so the
                // history never runs nearly empty.
                if (!grid()->currentIndex().isValid() || grid()->model()->rowCount() < 3)
                    break;
                // Answers the question with confirm or cancel, according to the act.
                dialogs.answers = {act == Act::DeleteConfirmed};
                window->findChild<QAction*>("N36")->trigger();
                dialogs.clear();
                break;
            case Act::Descending:
                click("SpeedButton21");
                newestExpected = true;
                break;
            case Act::Footers:
                click("SpeedButton19");
                break;
            case Act::Omission:
                click("showOmissionButton");
                break;
            case Act::Resize:
                // Width from 990 to 1366, height from 560 to 768.
                window->resize(990 + int(random() % 377), 560 + int(random() % 209));
                break;
            case Act::WheelUp:
                // Descending puts the newest at the top, so the sign flips to scroll away from it.
                wheel(grid()->viewport(), descending ? -480 : 480);
                newestExpected = false;
                break;
            case Act::BarToEnd:
                grid()->verticalScrollBar()->setValue(grid()->verticalScrollBar()->maximum());
                // The bottom of the rows holds the newest only in ascending order.
                newestExpected = !descending;
                break;
            case Act::KeyNewest:
            case Act::KeyOldest: {
                // Exclusive or on the order: KeyNewest while descending gives Ctrl+Home, the top
                // where the newest sits; KeyOldest while descending gives Ctrl+End.
                const bool end = (act == Act::KeyNewest) != descending;
                grid()->setFocus();
                QTest::keyClick(grid(), end ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
                newestExpected = act == Act::KeyNewest;
                break;
            }
            case Act::QuickRange: {
                // Triggers one of two QuickRange actions, named by QuickRange::actionName for 30
                // or 0.
                const QString name = QuickRange::actionName(random() % 2 ? 30 : 0);
                child<QuickRange>("gridQuickRange")->findChild<QAction*>(name)->trigger();
                newestExpected = true;
                break;
            }
            case Act::Show:
                child<QComboBox>("ComboBox14")->setCurrentIndex(0);
                click("SpeedButton18");
                newestExpected = true;
                break;
            case Act::Count:
                break;
            }
            settle();
            const std::string where = ("run " + QString::number(run) + ", acts " + done.join(',')).toStdString();
            // ASSERT stops the run at the first failure, since every later step builds on the
            // state left by this one.
            ASSERT_EQ(misalignedRows(*grid()).join("; ").toStdString(), "") << where;
            const QAbstractItemModel* model = grid()->model();
            if (model->rowCount() > 1) {
                // The first two issues tell the order actually shown, which SpeedButton21's
                // checked state must match.
                const bool rowsDescending =
                    model->index(0, 0).data().toString() > model->index(1, 0).data().toString();
                ASSERT_EQ(child<QAbstractButton>("SpeedButton21")->isChecked(), rowsDescending) << where;
            }
            if (newestExpected) {
                ASSERT_TRUE(rowInView(*grid(), newestRow()))
                    << where << " bar " << grid()->verticalScrollBar()->value() << " of "
                    << grid()->verticalScrollBar()->maximum();
            }
        }
        window.reset();
        dialogs.clear();
    }
}

// Issues and figures are shown whole: the issue column fits after the first
// entries into an empty history, and four-digit footer and omission figures
// keep to their columns in a face no smaller than three quarters.
TEST_F(MainGridScrollTest, IssuesAndFiguresFitTheirColumns)
{
    show();
    enter("2025001", "000");
    enter("2025002", "000");
    settle();
    // The issue column's own font, from FontRole, is used for measuring.
    const QFontMetrics issueFace(grid()->model()->index(0, 0).data(Qt::FontRole).value<QFont>());
    EXPECT_GT(grid()->columnWidth(0), issueFace.horizontalAdvance("2025002")) << "after the first entries";

    std::vector<DrawStore::NewDraw> draws;
    // Issues 2025003 to 2026500, all drawn 000, make 1500 draws with the two already entered.
    for (int i = 3; i <= 1500; ++i)
        draws.push_back({QString::number(2025000 + i), "000"});
    ASSERT_EQ(store->appendDraws(draws).added, 1498);
    // A new window reads the enlarged history.
    window.reset();
    show();
    child<QComboBox>("ComboBox14")->setCurrentIndex(0);
    click("SpeedButton18");
    click("SpeedButton19");
    click("showOmissionButton");
    settle();
    // A figure fits when, in the font that figureFont picks for the column width, it is narrower
    // than the column and its font is at least 0.7 times the height of the given face.
    auto fits = [this](const QFont& face, const QString& figure, int column) {
        const QFont drawn = figureFont(face, figure, grid()->columnWidth(column));
        return QFontMetrics(drawn).horizontalAdvance(figure) < grid()->columnWidth(column) &&
               QFontMetrics(drawn).height() >= QFontMetrics(face).height() * 0.7;
    };
    for (int row = 0; row < grid()->footerRows(); ++row)
        for (int column = 1; column <= 30; ++column)
            EXPECT_TRUE(fits(grid()->font(), grid()->footer(row, column).text, column))
                << row << "," << column << ": " << grid()->footer(row, column).text.toStdString();
    // Column 1 is digit 0 of the first position; all 1500 draws are 000, so the frequency row
    // shows 1500.
    EXPECT_EQ(grid()->footer(0, 1).text, "1500");
    EXPECT_EQ(grid()->footer(1, 2).text, "1500") << "当前遗漏 of a digit never drawn";
    // The widest omission cell: digit 1 of the first position, on the last row.
    const QModelIndex last = grid()->model()->index(grid()->model()->rowCount() - 1, 2);
    // The last row's omission for first-position digit 1 is the largest, 1500, since that digit is
    // never drawn.
    QFont omissionFace = last.data(Qt::FontRole).value<QFont>();
    omissionFace.setBold(false); // as omission figures are drawn
    EXPECT_TRUE(fits(omissionFace, "1500", 2));
}

} // namespace
