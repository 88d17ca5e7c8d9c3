/*
 * Checks the draw-analysis window: its 23 column titles and their header layout, its own cell
 * drawing, the rows computed for an issue range, and the range and grid it opens with. open
 * replaces any earlier window with a fresh one that reads the current store and show count. run
 * sets both range boxes, presses the compute button and returns the grid's cells.
 */
#include "ui/analysis/DataAnalyse.h"

#include "tests/ui/analysis/AnalysisFixture.h"

#include <QApplication>
#include <QHeaderView>

namespace {

class DataAnalyseTest : public AnalysisWindowTest
{
protected:
    TFrm_DataAnalyse& open()
    {
        // Assigning a new window destroys the one before it, so a test can call open again after
        // seeding or after changing showCount.
        window = std::make_unique<TFrm_DataAnalyse>(*store, dialogs, showCountSource);
        window->show();
        return *window;
    }
    QList<QStringList> run(const QString& first, const QString& last)
    {
        setRange(*window, "ComboBox1", first, "ComboBox2", last);
        click(*window, "SpeedButton1");
        return cells(*window, "StringGrid1");
    }
    std::unique_ptr<TFrm_DataAnalyse> window;
};

TEST_F(DataAnalyseTest, TitlesKeepTheirLeadingBlanks)
{
    open();
    const QStringList t = titles(*window, "StringGrid1");
    ASSERT_EQ(t.size(), 23);
    EXPECT_EQ(t[0], "               期数");
    EXPECT_EQ(t[2], "           新码");
    EXPECT_EQ(t[9], "奇偶形态");
    EXPECT_EQ(t[14], "          大码");
    EXPECT_EQ(t[22], "         均值");
    // Tall enough for every title wrapped in its column: none is cut.
    const QHeaderView* header = child<QTableView>(*window, "StringGrid1")->horizontalHeader();
    const QFontMetrics metrics(header->font());
    // Each title, trimmed, is wrapped into its section width less two pixels. Its wrapped height
    // must not exceed the header's height.
    for (int column = 0; column < t.size(); ++column)
        EXPECT_LE(metrics.boundingRect(QRect(0, 0, header->sectionSize(column) - 2, 1000),
                                       Qt::AlignCenter | Qt::TextWordWrap, t[column].trimmed())
                      .height(),
                  header->height())
            << column;
    EXPECT_GE(header->font().pointSizeF(), 9);
    EXPECT_EQ(child<QTableView>(*window, "StringGrid1")->columnWidth(0), 50);
    EXPECT_EQ(child<QTableView>(*window, "StringGrid1")->columnWidth(5), 30);
    // Shown on the title row's last line, without the blanks.
    EXPECT_EQ(child<QTableView>(*window, "StringGrid1")->model()->headerData(0, Qt::Horizontal).toString(), "期数");
}

TEST_F(DataAnalyseTest, StringGrid1DrawsItsTextCentredAndWrappedInTheGridsColour)
{
    open();
    auto* grid = child<QTableView>(*window, "StringGrid1");
    auto draw = [this](QPainter* painter, QStyleOptionViewItem& cell) { window->StringGrid1DrawCell(painter, cell); };
    const CellInk one = drawnCell(*grid, "8", {60, 40}, draw);
    ASSERT_FALSE(one.box.isEmpty());
    EXPECT_NEAR(one.box.center().x(), 30, 2);
    const QColor text = grid->palette().color(QPalette::Text);
    EXPECT_TRUE(one.colours.contains(text.rgb()));
    const CellInk two = drawnCell(*grid, "12 34", {24, 40}, draw);
    // "12 34" does not fit on one line in 24 pixels, so the wrapped ink must be taller than one
    // line of the grid's font.
    EXPECT_GT(two.box.height(), grid->fontMetrics().height());
}

TEST_F(DataAnalyseTest, RowsRelateEachDrawToThePreviousOneOfTheRange)
{
    seed({"999", "123", "234", "550"});
    open();
    // The range starts at "123": its row has no previous draw, although "999" is stored.
    const auto rows = run("25002", "25004");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mid(0, 7), QStringList({"25002", "123", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(rows[1].mid(0, 7), QStringList({"25003", "234", "3", "2", "1", "3", "4"}));
    EXPECT_EQ(rows[2].mid(7),
              QStringList({"2", "1", "110", "2", "0", "0", "1", "2", "1", "10", "0", "10", "0", "2", "10", "3"}));
    EXPECT_EQ(run("25003", "25003").size(), 1);
    // Queued events are processed first, so any layout change they carry is in place when the
    // widths are read.
    QApplication::processEvents();
    // The run keeps the designed column widths.
    EXPECT_EQ(child<QTableView>(*window, "StringGrid1")->columnWidth(0), 50);
    EXPECT_EQ(child<QTableView>(*window, "StringGrid1")->columnWidth(5), 30);
    // A first issue after the last selects no draws and leaves the grid empty.
    EXPECT_TRUE(run("25004", "25002").isEmpty());
}

TEST_F(DataAnalyseTest, ShortHistoryStartsAtTheFirstIssueAndOpensComputed)
{
    open();
    // An empty store opens with an empty grid.
    EXPECT_TRUE(cells(*window, "StringGrid1").isEmpty());
    seedCount(10);
    open();
    // Ten draws are fewer than the show count of 40, so the range runs from index 0 to the last
    // issue at index 9, and the grid is filled without a click.
    EXPECT_EQ(child<QComboBox>(*window, "ComboBox1")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(*window, "ComboBox2")->currentIndex(), 9);
    EXPECT_EQ(cells(*window, "StringGrid1").size(), 10);
    showCount = "5";
    open();
    // A show count of 5 with ten draws starts the first box at index 5, issue 25006, which covers
    // the last five draws.
    EXPECT_EQ(child<QComboBox>(*window, "ComboBox1")->currentIndex(), 5) << "the newest five of ten";
}

} // namespace
