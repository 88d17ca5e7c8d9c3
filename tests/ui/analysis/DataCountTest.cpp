/*
 * Checks the draw-statistics window: its blue, centred cell drawing, the repeated-number table it
 * computes on opening, header sorting, never-drawn lists laid out ten to a row, digit counts,
 * frequency charts, and how results follow a changed range or history. open builds a fresh window
 * on the store. run clears the dialog log, checks one statistic's radio button, sets both range
 * boxes, presses the start button, expects no critical dialog and returns the grid's cells. chart
 * reaches the frequency bar widget that is shown in place of the grid for chart statistics.
 */
#include "ui/analysis/DataCount.h"

#include "tests/ui/analysis/AnalysisFixture.h"
#include "ui/analysis/FrequencyBars.h"
#include "ui/widgets/ChartStyle.h"
#include "ui/widgets/ColourScheme.h"

#include <QBarSet>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QRadioButton>

namespace {

class DataCountTest : public AnalysisWindowTest
{
protected:
    TFrm_DataCount& open()
    {
        window = std::make_unique<TFrm_DataCount>(*store, dialogs);
        window->show();
        return *window;
    }
    // Runs statistic `radio` over the range.
    QList<QStringList> run(const char* radio, const QString& first, const QString& last)
    {
        // The log is cleared first, so any messages checked after run belong to this run alone.
        dialogs.clear();
        child<QRadioButton>(*window, radio)->setChecked(true);
        setRange(*window, "SeSkinComboBox1", first, "SeSkinComboBox2", last);
        click(*window, "SeSkinButton1");
        EXPECT_TRUE(dialogs.texts(FakeDialogs::Kind::Critical).isEmpty());
        return cells(*window, "Grid1");
    }
    QStringList column(const QList<QStringList>& rows, int c = 0)
    {
        QStringList list;
        for (const QStringList& row : rows)
            list << row[c];
        return list;
    }
    FrequencyBars* chart() const { return child<FrequencyBars>(*window, "DBChart1"); }
    std::unique_ptr<TFrm_DataCount> window;
};

TEST_F(DataCountTest, Grid1DrawsItsTextCentredAndWrappedInBlue)
{
    open();
    auto* grid = child<QTableView>(*window, "Grid1");
    auto draw = [this](QPainter* painter, QStyleOptionViewItem& cell) { window->Grid1DrawCell(painter, cell); };
    const CellInk one = drawnCell(*grid, "8", {60, 40}, draw);
    ASSERT_FALSE(one.box.isEmpty());
    EXPECT_NEAR(one.box.center().x(), 30, 2);
    EXPECT_TRUE(one.colours.contains(qRgb(0, 0, 255)));
    for (QRgb c : one.colours) // blue, blended into white at the edges
        EXPECT_TRUE(qBlue(c) == 255 && qRed(c) == qGreen(c)) << std::hex << c;
    // Wider than the cell: broken at the blank onto a second line.
    const CellInk two = drawnCell(*grid, "12 34", {24, 40}, draw);
    EXPECT_GT(two.box.height(), grid->fontMetrics().height());
    // A width of at most 24 shows the text was broken inside the cell rather than drawn past it.
    EXPECT_LE(two.box.width(), 24);
}

TEST_F(DataCountTest, OpensComputedOverTheWholeHistoryWithOneRowPerRepeatedNumber)
{
    // Issues 25001 to 25008: 123 at 1, 3 and 5; 456 at 2 and 6; 000 at 7 and 8; 789 once at 4.
    seed({"123", "456", "123", "789", "123", "456", "000", "000"});
    open();
    EXPECT_EQ(child<QComboBox>(*window, "SeSkinComboBox1")->currentText(), "25001");
    EXPECT_EQ(child<QComboBox>(*window, "SeSkinComboBox2")->currentText(), "25008");
    // Most frequent first, without pressing 开始统计.
    EXPECT_EQ(titles(*window, "Grid1"), QStringList({"开奖号码", "出现次数", "最近出现期数"}));
    // Only numbers drawn more than once get a row, with the latest issue in the last column. 789,
    // drawn once, is left out, and of the two counted twice, 000 comes before 456.
    EXPECT_EQ(cells(*window, "Grid1"),
              (QList<QStringList>{{"123", "3", "25005"}, {"000", "2", "25008"}, {"456", "2", "25006"}}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // A click on a title sorts by it; a second click the other way.
    QHeaderView* header = child<QTableView>(*window, "Grid1")->horizontalHeader();
    // Clicks five pixels inside the third title, the latest issue. The first click puts 25005 on
    // top, as in ascending order, and the second puts 25008 on top.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(cells(*window, "Grid1").first(), (QStringList{"123", "3", "25005"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(cells(*window, "Grid1").first(), (QStringList{"000", "2", "25008"}));
    // Sorting by a title click leaves no cell selected.
    EXPECT_TRUE(child<QTableView>(*window, "Grid1")->selectionModel()->selectedIndexes().isEmpty());

    // "123" twice in the range and once more outside it: one row, count 2.
    const auto rows = run("SeSkinRadioButton5", "25001", "25004");
    EXPECT_EQ(rows, (QList<QStringList>{{"123", "2", "25003"}}));
    EXPECT_EQ(header->sortIndicatorSection(), -1); // a new table comes in its own order
    EXPECT_EQ(child<QTableView>(*window, "Grid1")->columnWidth(2), 100);
    EXPECT_EQ(child<QTableView>(*window, "Grid1")->columnWidth(0), 80);
    EXPECT_TRUE(child<QTableView>(*window, "Grid1")->isVisible());
    // A table statistic shows the grid and hides the chart.
    EXPECT_FALSE(chart()->isVisible());
    // Nothing repeated: the titles and one empty row.
    EXPECT_EQ(run("SeSkinRadioButton5", "25001", "25002"), (QList<QStringList>{{"", "", ""}}));
}

TEST_F(DataCountTest, NeverDrawnListsAndDigitCounts)
{
    // Builds one number for each sum from 0 to 27 by filling the hundreds, then the tens, up to 9.
    // Sum 5 gives 500 and sum 20 gives 992. These become issues 25001 to 25028, followed by 112 at
    // 25029 and 007 at 25030.
    QStringList everySum;
    for (int s = 0; s <= 27; ++s) {
        const int a = std::min(9, s), b = std::min(9, s - a);
        everySum << QStringLiteral("%1%2%3").arg(a).arg(b).arg(s - a - b);
    }
    seed(everySum);
    seed({"112", "007"});
    open();
    // Every sum from 0 to 27 is drawn in 25001 to 25028, so the never-drawn list is empty and the
    // caption counts 0.
    EXPECT_TRUE(run("SeSkinRadioButton6", "25001", "25028").isEmpty());
    EXPECT_EQ(child<QLabel>(*window, "listCaption")->text(), "未出现过的和值：共 0 个");
    // Ten to a row: 26 sums in three rows, the last one part filled.
    const auto sums = run("SeSkinRadioButton6", "25002", "25003");
    EXPECT_EQ(child<QLabel>(*window, "listCaption")->text(), "未出现过的和值：共 26 个");
    ASSERT_EQ(sums.size(), 3);
    EXPECT_EQ(sums[0], QStringList({"0", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(sums[2], QStringList({"22", "23", "24", "25", "26", "27", "", "", "", ""}));
    // A list statistic hides the column titles.
    EXPECT_FALSE(child<QTableView>(*window, "Grid1")->horizontalHeader()->isVisible());

    // Issue 25029 alone is 112. Digits 1 and 2 appear in one issue each and 0 in none. Digits are
    // counted by issue, so 1 counts once although 112 holds it twice.
    const auto digits = run("SeSkinRadioButton8", "25029", "25029");
    EXPECT_EQ(titles(*window, "Grid1"), QStringList({"号码", "出现过期数"}));
    ASSERT_EQ(digits.size(), 10);
    EXPECT_EQ(digits[1], QStringList({"1", "1"}));
    EXPECT_EQ(digits[2], QStringList({"2", "1"}));
    EXPECT_EQ(digits[0], QStringList({"0", "0"}));

    const auto numbers = run("SeSkinRadioButton4", "25030", "25030");
    // The number list warns once with a wait message before it is computed.
    EXPECT_EQ(dialogs.messages(), QStringList{"该功能需要较多时间，请耐心等待！"});
    EXPECT_EQ(child<QLabel>(*window, "listCaption")->text(), "未出现过开奖号码：共 999 个");
    ASSERT_EQ(numbers.size(), 100);
    // Issue 25030 alone is 007, so 999 numbers are never drawn and the first row skips 007. 999
    // numbers ten to a row need 100 rows, leaving the last cell empty.
    EXPECT_EQ(numbers[0], QStringList({"000", "001", "002", "003", "004", "005", "006", "008", "009", "010"}));
    EXPECT_EQ(numbers[99].last(), "");
}

// The six statistics come from one reading of the range, kept until the
// range or the history changes.
TEST_F(DataCountTest, StatisticsFollowAChangedHistory)
{
    seed({"123", "123"});
    open();
    // 25003 is typed before that issue exists, so only the two stored draws are read.
    EXPECT_EQ(run("SeSkinRadioButton5", "25001", "25003"), (QList<QStringList>{{"123", "2", "25002"}}));
    seed({"123"}); // issue 25003, inside the range typed
    // The same range, run again after 25003 is stored, now reads three draws.
    EXPECT_EQ(run("SeSkinRadioButton5", "25001", "25003"), (QList<QStringList>{{"123", "3", "25003"}}));
    store->deleteIssue("25001");
    // With 25001 deleted, 123 is counted at 25002 and 25003 only.
    EXPECT_EQ(run("SeSkinRadioButton5", "25001", "25003"), (QList<QStringList>{{"123", "2", "25003"}}));
}

TEST_F(DataCountTest, InvertedRangeGivesFullNeverDrawnListsAndZeroCounts)
{
    seed({"123", "456", "789"});
    open();
    // An inverted range reads no draws: all 28 sums are never drawn (three rows), all 1000 numbers
    // (100 rows), every digit count is zero, and the repeated table is one empty row.
    EXPECT_EQ(run("SeSkinRadioButton6", "25003", "25001").size(), 3);
    EXPECT_EQ(child<QLabel>(*window, "listCaption")->text(), "未出现过的和值：共 28 个");
    EXPECT_EQ(run("SeSkinRadioButton4", "25003", "25001").size(), 100);
    for (const QStringList& row : run("SeSkinRadioButton8", "25003", "25001"))
        EXPECT_EQ(row[1], "0");
    EXPECT_EQ(run("SeSkinRadioButton5", "25003", "25001"), (QList<QStringList>{{"", "", ""}}));
}

TEST_F(DataCountTest, FrequencyChartsShowEveryValueInOneColourAndMarkItsShare)
{
    // The four draws have sums 6, 6, 15 and 0, and spans 2, 2, 0 and 0.
    seed({"123", "321", "555", "000"});
    open();
    run("SeSkinRadioButton9", "25001", "25004");
    EXPECT_EQ(chart()->chart()->title(), "跨度频率统计");
    EXPECT_EQ(chart()->bars()->count(), 10); // spans 0-9
    run("SeSkinRadioButton7", "25001", "25004");
    EXPECT_TRUE(chart()->isVisible());
    EXPECT_FALSE(child<QTableView>(*window, "Grid1")->isVisible());
    EXPECT_EQ(chart()->chart()->title(), "和值频率统计");
    // Sums 0, 6 (twice), 15 among all 28; the 25 never drawn each get a mark at the axis.
    ASSERT_EQ(chart()->series()->barSets().size(), 1);
    QBarSet* bars = chart()->bars();
    ASSERT_EQ(bars->count(), 28);
    EXPECT_EQ(bars->at(0), 1.0);
    EXPECT_EQ(bars->at(6), 2.0);
    EXPECT_EQ(bars->at(15), 1.0);
    EXPECT_EQ(bars->at(27), 0.0);
    // Three of the 28 sums are drawn, so the other 25 each get a mark at the axis.
    EXPECT_EQ(chart()->zeroMarks(), 25);
    // Each mark is a share of the four draws: sum 0, drawn once, is 25 %, and sum 6, drawn twice,
    // is 50 %.
    EXPECT_EQ(chart()->marks().mid(0, 7), QStringList({"25 %", "0 %", "0 %", "0 %", "0 %", "0 %", "50 %"}));
    EXPECT_EQ(bars->color(), schemeColours().frequencyBars);
    // Every row keeps room for a line of text of at least 9 points.
    EXPECT_GE(chart()->minimumHeight(), 28 * QFontMetrics(ChartStyle::textFont()).height());
    EXPECT_GE(ChartStyle::textFont().pointSizeF(), 9);
}

} // namespace
