/*
 * Tests the omission window TFrm_LanqiuYilou, whose grid has a row per draw in the chosen range: a
 * digit that appears anywhere in the draw is marked 中, otherwise the cell shows the draws since
 * that digit last appeared, counted from before the range. Under the draw rows come an empty row
 * and the 平均遗漏, 最大遗漏 and 出现次数 rows, and Label3 shows how many draws were read. The fixture hands
 * the window showCountSource, so a test sets showCount before opening to choose the default range.
 * The last test calls the static cell-drawing rule directly, with no window.
 */
#include "ui/analysis/LanqiuYilou.h"

#include "tests/support/OmissionHistory.h"
#include "tests/ui/analysis/AnalysisFixture.h"
#include "ui/widgets/ColourScheme.h"

#include <QLabel>

namespace {

class LanqiuYilouTest : public AnalysisWindowTest
{
protected:
    TFrm_LanqiuYilou& open()
    {
        // showCount is read through showCountSource when the window opens, so changing it only
        // affects windows opened afterwards.
        window = std::make_unique<TFrm_LanqiuYilou>(*store, dialogs, showCountSource);
        window->show();
        return *window;
    }
    // The cells come back without the title row, so index 0 is the first draw.
    QList<QStringList> run(const QString& first, const QString& last)
    {
        setRange(*window, "cmb1", first, "cmb2", last);
        click(*window, "SeSkinButton1");
        return cells(*window, "SeSkinStringGrid1");
    }
    QString count() const { return child<QLabel>(*window, "Label3")->text(); }
    std::unique_ptr<TFrm_LanqiuYilou> window;
};

TEST_F(LanqiuYilouTest, TableMarksHitsCountsOmissionsAndSumsUp)
{
    // 999 at 25001 comes before the range, so digit 9 starts 25002 at omission 1 and digit 0 at 2.
    seed({"999", "123", "456", "123"});
    open();
    EXPECT_EQ(titles(*window, "SeSkinStringGrid1"),
              QStringList({"期数", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // The range 25002 to 25004 holds three draws, which is the count Label3 shows.
    const auto rows = run("25002", "25004");
    EXPECT_EQ(count(), "3");
    // Three draws, the empty row, the average and largest omissions, the
    // occurrences. The omission carries in from 999 before the range.
    ASSERT_EQ(rows.size(), 7);
    // Each row is the issue followed by digits 0 to 9.
    EXPECT_EQ(rows[0], QStringList({"25002", "2", "中", "中", "中", "2", "2", "2", "2", "2", "1"}));
    EXPECT_EQ(rows[1], QStringList({"25003", "3", "1", "1", "1", "中", "中", "中", "3", "3", "2"}));
    EXPECT_EQ(rows[2], QStringList({"25004", "4", "中", "中", "中", "1", "1", "1", "4", "4", "3"}));
    EXPECT_EQ(rows[3], QStringList(11, QString()));
    // (3 − appearances) / (appearances + 1), half up: 1 / 3 -> 0, 2 / 2, 3 / 1.
    EXPECT_EQ(rows[4], QStringList({"平均遗漏", "3", "0", "0", "0", "1", "1", "1", "3", "3", "3"}));
    EXPECT_EQ(rows[5], QStringList({"最大遗漏", "4", "1", "1", "1", "2", "2", "2", "4", "4", "3"}));
    // 9 appeared only at 25001, outside the range, so it counts 0 here; its average is (3 − 0) /
    // (0 + 1) = 3.
    EXPECT_EQ(rows[6], QStringList({"出现次数", "0", "2", "2", "2", "1", "1", "1", "0", "0", "0"}));
}

// The hand-counted range of tests/support/OmissionHistory.h, the grid's and
// 分位遗漏's too, counting a digit wherever it stands.
TEST_F(LanqiuYilouTest, RangeStartingMidHistoryCarriesTheOmissionIn)
{
    namespace h = omission_history;
    QStringList numbers;
    for (const char* number : h::kNumbers)
        numbers << number;
    // The seeded issues are kept so the range can start at the shared history's kRangeStart and
    // end at its last draw.
    const QStringList issues = seed(numbers);
    open();
    const auto rows = run(issues[h::kRangeStart], issues.last());
    const int drawn = h::kDraws - h::kRangeStart;
    // One row per draw in the range plus the empty row and the three summary rows.
    ASSERT_EQ(rows.size(), drawn + 4);
    // Builds an expected row from a title and the ten per-digit figures of the shared history.
    const auto expected = [](const QString& title, const char* const (&figures)[10]) {
        QStringList row{title};
        for (const char* figure : figures)
            row << QString::fromUtf8(figure);
        return row;
    };
    EXPECT_EQ(rows[0], expected(issues[h::kRangeStart], h::kDigitFirstRow));
    EXPECT_EQ(rows[drawn - 1], expected(issues.last(), h::kDigitLastRow));
    EXPECT_EQ(rows[drawn + 1], expected("平均遗漏", h::kDigitAverage));
    EXPECT_EQ(rows[drawn + 2], expected("最大遗漏", h::kDigitLargest));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(LanqiuYilouTest, SingleDrawAndEmptyRange)
{
    // With only 777, digit 7 is 中 and every other digit has missed the single draw once.
    seed({"777"});
    open();
    auto rows = run("25001", "25001");
    EXPECT_EQ(rows[0], QStringList({"25001", "1", "1", "1", "1", "1", "1", "1", "中", "1", "1"}));
    EXPECT_EQ(rows[4][8], "3"); // 出现次数: three positions
    EXPECT_EQ(rows[3][8], "0"); // 最大遗漏
    EXPECT_EQ(rows[2][8], "0"); // 平均遗漏: 0 / 2
    EXPECT_EQ(rows[2][1], "1"); // 平均遗漏: 1 / 1

    // Issues 25002 to 25009 hold no draws, so the draw count is 0 and only the empty row and the
    // three summary rows remain, all zero.
    rows = run("25002", "25009");
    EXPECT_EQ(count(), "0");
    ASSERT_EQ(rows.size(), 4); // with the title row, five rows
    EXPECT_EQ(rows[1], QStringList({"平均遗漏", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(rows[2], QStringList({"最大遗漏", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(rows[3][0], "出现次数");
}

TEST_F(LanqiuYilouTest, CellsCanBeEditedUntilTheNextRun)
{
    seed({"123"});
    open();
    run("25001", "25001");
    auto* model = child<QTableView>(*window, "SeSkinStringGrid1")->model();
    // Column 5 is digit 4; the model accepts edited text.
    EXPECT_TRUE(model->setData(model->index(0, 5), "x"));
    EXPECT_EQ(model->index(0, 5).data().toString(), "x");
    // A new run rebuilds the grid from the store, so the edit is lost and digit 4's omission of 1
    // returns.
    run("25001", "25001");
    EXPECT_EQ(model->index(0, 5).data().toString(), "1");
}

TEST_F(LanqiuYilouTest, DefaultRangeHoldsTheNewestNDraws)
{
    // With six draws and a count of 5, the range opens at index 1 (6 − 5) and ends at the last,
    // index 5.
    seedCount(6);
    showCount = "5";
    open();
    EXPECT_EQ(child<QComboBox>(*window, "cmb1")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(*window, "cmb2")->currentIndex(), 5);
    // Built on opening: five draws and the rows below them.
    EXPECT_GT(cells(*window, "SeSkinStringGrid1").size(), 5);
    EXPECT_EQ(cells(*window, "SeSkinStringGrid1").at(0).first(), store->issueList().at(1));
    showCount = "3";
    open();
    // A count of 3 starts at index 3; a count of 40, larger than the history, starts at the first
    // issue.
    EXPECT_EQ(child<QComboBox>(*window, "cmb1")->currentIndex(), 3);
    showCount = "40";
    open();
    EXPECT_EQ(child<QComboBox>(*window, "cmb1")->currentIndex(), 0);
}

TEST(LanqiuYilouCells, DrawingRules)
{
    // A grid of 1 draw: titles, the draw, the empty row, 平均遗漏, 最大遗漏, 出现次数.
    const int rows = 6;
    // A 中 cell draws as the column's own digit, 7, in the hit colours; here row 1 is the draw row,
    // since row 0 holds the titles.
    auto hit = TFrm_LanqiuYilou::SeSkinStringGrid1DrawCell("中", "7", 8, 1, rows);
    EXPECT_EQ(hit.text, "7");
    EXPECT_EQ(hit.background, schemeColours().hitFill);
    EXPECT_EQ(hit.color, schemeColours().hitText);
    // An omission figure in a draw row takes the miss colour and no fill; the issue column stays
    // black.
    auto omission = TFrm_LanqiuYilou::SeSkinStringGrid1DrawCell("3", "2", 3, 1, rows);
    EXPECT_EQ(omission.color, schemeColours().missText);
    EXPECT_FALSE(omission.background.isValid());
    auto issue = TFrm_LanqiuYilou::SeSkinStringGrid1DrawCell("25001", "期数", 0, 1, rows);
    EXPECT_EQ(issue.color, QColor(Qt::black));
    for (int summary : {3, 4}) { // 平均遗漏, 最大遗漏
        auto figure = TFrm_LanqiuYilou::SeSkinStringGrid1DrawCell("3", "2", 3, summary, rows);
        EXPECT_EQ(figure.color, QColor(Qt::black)) << summary;
        EXPECT_FALSE(figure.bold) << summary;
    }
    // Only the 出现次数 row, the last of the six, is drawn bold in the alert colour.
    auto counts = TFrm_LanqiuYilou::SeSkinStringGrid1DrawCell("2", "2", 3, 5, rows);
    EXPECT_EQ(counts.color, schemeColours().alertText);
    EXPECT_TRUE(counts.bold);
}

} // namespace
