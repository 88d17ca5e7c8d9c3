/*
 * Tests the trend window TFrm_Trend: a radio button picks the view, SeSkinComboBox1 and
 * SeSkinComboBox2 pick the issue range, and SeSkinButton1 plots it. Chart1 to Chart3 plot one
 * point per draw for the three positions, titled with the counts of each class, and SeSkinLabel2
 * shows the legend of the view. The span view hides them and shows Chart4 instead; choosing a view
 * again switches charts without replotting.
 */
#include "ui/analysis/Trend.h"

#include "tests/ui/analysis/AnalysisFixture.h"
#include "ui/analysis/TrendChart.h"

#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>

namespace {

class TrendTest : public AnalysisWindowTest
{
protected:
    TFrm_Trend& open()
    {
        window = std::make_unique<TFrm_Trend>(*store, dialogs);
        window->show();
        return *window;
    }
    void run(const char* radio, const QString& first, const QString& last)
    {
        click(*window, radio);
        setRange(*window, "SeSkinComboBox1", first, "SeSkinComboBox2", last);
        click(*window, "SeSkinButton1");
    }
    // Looks the chart up by object name on the open window.
    TrendChart* chart(const char* name) const { return child<TrendChart>(*window, name); }
    std::unique_ptr<TFrm_Trend> window;
};

QList<QPointF> points(const TrendChart* chart)
{
    return chart->series()->points();
}

TEST_F(TrendTest, PrimeAndRouteChartsPlotEachPositionWithCountsInTheTitles)
{
    // 25002 = 123 and 25003 = 480: every digit of 123 is in the prime legend 12357 and plots 1,
    // every digit of 480 plots 0.
    seed({"999", "123", "480"});
    open();
    run("SeSkinRadioButton1", "25002", "25003");
    for (const char* name : {"Chart1", "Chart2", "Chart3"}) {
        EXPECT_EQ(points(chart(name)), (QList<QPointF>{{0, 1}, {1, 0}})) << name;
        EXPECT_EQ(chart(name)->labels(), QStringList({"25002", "25003"}));
        EXPECT_TRUE(chart(name)->isVisible());
    }
    EXPECT_FALSE(chart("Chart4")->isVisible());
    EXPECT_EQ(chart("Chart1")->title(), "第一位走势图  （其中质数1个,和数1个）");
    EXPECT_EQ(chart("Chart1")->series()->color(), QColor(255, 0, 0));

    // By route, 1 and 4 both plot 1, 2 and 8 plot 2, and 3 and 0 plot 0, giving Chart3 two draws
    // in 0路.
    run("SeSkinRadioButton2", "25002", "25003");
    EXPECT_EQ(child<QLabel>(*window, "SeSkinLabel2")->text(), "0代表0369，1代表147，2代表258");
    EXPECT_EQ(points(chart("Chart1")), (QList<QPointF>{{0, 1}, {1, 1}}));
    EXPECT_EQ(points(chart("Chart2")), (QList<QPointF>{{0, 2}, {1, 2}}));
    EXPECT_EQ(points(chart("Chart3")), (QList<QPointF>{{0, 0}, {1, 0}}));
    EXPECT_EQ(chart("Chart3")->title(), "第三位走势图  （其中0路2个,1路0个,2路0个）");

    // A range of no draws: empty series, zero counts.
    run("SeSkinRadioButton1", "25003", "25002");
    EXPECT_TRUE(points(chart("Chart2")).isEmpty());
    EXPECT_EQ(chart("Chart2")->title(), "第二位走势图  （其中质数0个,和数0个）");
}

TEST_F(TrendTest, SpanChartReplacesThePositionCharts)
{
    // Spans are largest digit minus smallest: 123 gives 2, 480 gives 8 and 555 gives 0.
    seed({"123", "480", "555"});
    open();
    run("SeSkinRadioButton6", "25001", "25003");
    EXPECT_TRUE(child<QLabel>(*window, "SeSkinLabel2")->text().isEmpty());
    EXPECT_TRUE(chart("Chart4")->isVisible());
    EXPECT_FALSE(chart("Chart1")->isVisible());
    EXPECT_EQ(points(chart("Chart4")), (QList<QPointF>{{0, 2}, {1, 8}, {2, 0}}));
    EXPECT_EQ(chart("Chart4")->title(), "跨度走势图");
    // Choosing again only switches charts and legend; the points stay.
    click(*window, "SeSkinRadioButton1");
    EXPECT_EQ(child<QLabel>(*window, "SeSkinLabel2")->text(), "1代表质数12357，0代表和数04689");
    EXPECT_TRUE(chart("Chart1")->isVisible());
    EXPECT_FALSE(chart("Chart4")->isVisible());
    EXPECT_EQ(points(chart("Chart4")).size(), 3);
}

TEST_F(TrendTest, DefaultRangeIsTheNewestShowCountDraws)
{
    // Ten draws are fewer than the default count, so the range starts at index 0.
    seedCount(10);
    open();
    EXPECT_EQ(child<QComboBox>(*window, "SeSkinComboBox1")->currentIndex(), 0);
    // 35 more draws make 45, so the newest 40 start at index 5 (45 − 40) and end at 44.
    seedCount(35);
    open();
    EXPECT_EQ(child<QComboBox>(*window, "SeSkinComboBox1")->currentIndex(), 5);
    EXPECT_EQ(child<QComboBox>(*window, "SeSkinComboBox2")->currentIndex(), 44);
    // Drawn on opening: the newest 默认显示期数 (40) draws.
    EXPECT_EQ(points(chart("Chart1")).size(), 40);
}

} // namespace
