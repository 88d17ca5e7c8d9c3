// One history that every window follows: after an entry, a deletion or
// another program's write, the grid, both chart tabs and the analysis
// windows show what a window opened afresh on the same range shows; ranges of
// the latest draws take in new draws, ranges of two issues stay, and the
// default range is 默认显示期数 draws everywhere.
#include "store/DrawHistory.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/analysis/DataAnalyse.h"
#include "ui/analysis/LanqiuYilou.h"
#include "ui/analysis/Trend.h"
#include "ui/widgets/QuickRange.h"
#include "ui/widgets/TrendChartView.h"

#include <QBarCategoryAxis>
#include <QLineSeries>
#include <QScrollBar>
#include <random>

namespace {

class FollowHistoryTest : public MainWindowTest
{
protected:
    // Unlike ChartsTest's lookup, a missing series yields an empty list instead of a failure.
    QStringList chartLabels(const char* chart, const char* series) const
    {
        auto* line = child<TrendChartView>(chart)->chart()->findChild<QLineSeries*>(QString::fromLatin1(series));
        if (!line)
            return {};
        for (QAbstractAxis* axis : line->attachedAxes())
            if (auto* issues = qobject_cast<QBarCategoryAxis*>(axis))
                return issues->categories();
        return {};
    }
    QStringList positionChart() const { return chartLabels("Chart5", "LineSeries1"); }
    QStringList sumChart() const { return chartLabels("Chart8", "LineSeries2"); }

    // Triggers the QuickRange action for count; a count of 0 selects every draw, as the deletion
    // test relies on with all 60 shown. The ASSERT only leaves this helper.
    static void chooseLatest(QWidget* window, const char* quickRange, int count)
    {
        auto* quick = window->findChild<QuickRange*>(QString::fromLatin1(quickRange));
        ASSERT_NE(quick, nullptr) << quickRange;
        quick->findChild<QAction*>(QuickRange::actionName(count))->trigger();
    }
    // Picks two issues in a pair of boxes as the player does, then runs.
    void chooseBetween(const char* startBox, const char* endBox, const QString& first, const QString& last,
                       const char* run)
    {
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
        // signal is emitted by hand to match a player's pick. An issue absent from the box gives
        // index -1.
        for (auto [name, issue] : {std::pair{startBox, first}, std::pair{endBox, last}}) {
            auto* box = child<QComboBox>(name);
            box->setCurrentIndex(box->findText(issue));
            emit box->activated(box->currentIndex());
        }
        click(run);
    }

    // Issues of the stored records in range(first, last), in the store's order; the default last,
    // 9999999, lies above every issue these tests store.
    QStringList storedIssues(const QString& first = {}, const QString& last = QStringLiteral("9999999")) const
    {
        QStringList issues;
        for (const DrawRecord& r : store->range(first, last))
            issues << r.qs;
        return issues;
    }
    // Display text of one column, row by row in model order.
    QStringList tableColumn(const QWidget& window, const char* view, int column = 0) const
    {
        QStringList texts;
        auto* table = window.findChild<QTableView*>(QString::fromLatin1(view));
        for (int row = 0; row < table->model()->rowCount(); ++row)
            texts << table->model()->index(row, column).data().toString();
        return texts;
    }
    // The show count returned by each ShowCountSource lambda, also written as the start option in
    // one test.
    QString showCount = QStringLiteral("40");
};

TEST_F(FollowHistoryTest, ChartTabsTakeInNewDrawsAndKeepTwoChosenIssues)
{
    seed(60);
    show();
    ASSERT_EQ(positionChart().size(), 40);
    enter("2025061", "123");
    enter("2025062", "456");
    // 60 seeded plus 2 entered is 62, and mid(22) gives the newest 40.
    EXPECT_EQ(positionChart(), storedIssues().mid(22)) << "the newest 40 draws, through the entry";
    EXPECT_EQ(sumChart(), storedIssues().mid(22));

    chooseBetween("ComboBox17", "ComboBox18", "2025010", "2025020", "SpeedButton24");
    enter("2025063", "789");
    EXPECT_EQ(positionChart(), storedIssues("2025010", "2025020")) << "two chosen issues stay";
    // The sum chart keeps following the newest draw while the position chart stays on its chosen
    // issues.
    EXPECT_EQ(sumChart().constLast(), "2025063");

    // A chosen end issue that is deleted gives way to its neighbour, and the status line says so.
    store->deleteIssue("2025020");
    // The deletion went straight to the store, so look() lets the history notice it.
    historyOf(*store).look();
    EXPECT_EQ(positionChart(), storedIssues("2025010", "2025019"));
    EXPECT_TRUE(window->statusPanelText(0).contains("2025020")) << window->statusPanelText(0).toStdString();
}

TEST_F(FollowHistoryTest, DefaultRangeIsTheNewestDrawsInEveryWindow)
{
    // Set before show() so the window starts with 40 as its show count.
    setOption(Options::kStartSection, Options::kShowCountKey, showCount);
    const QStringList issues = seed(60);
    show();
    // The newest 40 of 60 start at index 20.
    const QStringList newest = issues.mid(20);
    EXPECT_EQ(gridIssues(), newest);
    EXPECT_EQ(positionChart(), newest);
    EXPECT_EQ(sumChart(), newest);

    // One source of the show count, shared by the analysis windows opened below.
    const ShowCountSource count = [this] { return showCount; };
    TFrm_DataAnalyse analyse(*store, dialogs, count);
    analyse.show();
    EXPECT_EQ(tableColumn(analyse, "StringGrid1"), newest);
    TFrm_LanqiuYilou omission(*store, dialogs, count);
    omission.show();
    EXPECT_EQ(child<QComboBox>("ComboBox14")->currentText(), omission.findChild<QComboBox*>("cmb1")->currentText());
    TFrm_Trend trend(*store, dialogs);
    // The trend window takes its show count through a setter, before show().
    trend.setShowCount(count);
    trend.show();
    EXPECT_EQ(trend.findChild<QComboBox*>("SeSkinComboBox1")->currentText(), newest.constFirst());
    EXPECT_EQ(trend.findChild<QComboBox*>("SeSkinComboBox2")->currentText(), newest.constLast());
}

TEST_F(FollowHistoryTest, AnotherProgramsWriteReachesEveryOpenWindowWithinTwoSeconds)
{
    seed(60);
    show();
    TFrm_DataAnalyse analyse(*store, dialogs, [this] { return showCount; });
    analyse.show();
    // A second store on the same file stands for another program.
    DrawStore other(dbPath());
    other.appendNew("2025061", "321");
    // The window looks on a timer, as it does for a cron import.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gridIssues().constLast() == "2025061"; }, 3000));
    EXPECT_EQ(positionChart().constLast(), "2025061");
    // 61 stored, so mid(21) is the newest 40.
    EXPECT_EQ(tableColumn(analyse, "StringGrid1"), storedIssues().mid(21));
    // The entry field proposes the issue after the other program's draw.
    EXPECT_EQ(child<QLineEdit>("Edit3")->text(), "2025062");
}

TEST_F(FollowHistoryTest, DeletionKeepsTheRangeAndSaysWhatItDid)
{
    seed(60);
    show();
    chooseLatest(window.get(), "gridQuickRange", 0);
    ASSERT_EQ(gridIssues().size(), 60);
    auto* grid = child<QTableView>("DBGridEh1");
    // Row 30 of 60 is issue 2025031, which the status line must name.
    grid->setCurrentIndex(grid->model()->index(30, 1));
    dialogs.answers = {true};
    click("SpeedButton15");
    EXPECT_EQ(gridIssues(), storedIssues()) << "全部 stays 全部";
    EXPECT_EQ(gridIssues().size(), 59);
    EXPECT_TRUE(window->statusPanelText(0).contains("已删除第2025031期")) << window->statusPanelText(0).toStdString();
}

// Over random sequences of entries, deletions (confirmed and cancelled),
// another program's writes and range choices, with the analysis window open:
// after every step the grid and both charts hold exactly the stored draws of
// their selected ranges, a range of the latest draws ends at the newest, and
// the open analysis window shows what one opened afresh on its range shows.
TEST_F(FollowHistoryTest, EveryWindowMatchesAFreshOneOverRandomSequences)
{
    // A fresh seed each run, printed in the trace so a failing sequence can be replayed.
    const unsigned seedValue = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seedValue);
    std::mt19937 random(seedValue);
    seed(45);
    show();
    const ShowCountSource count = [this] { return showCount; };
    TFrm_DataAnalyse analyse(*store, dialogs, count);
    analyse.show();
    DrawStore other(dbPath());
    // The first issue after the 45 seeded draws.
    int next = 2025046;
    // Expected to be true after a quick range and false after a range between two issues; the
    // newest-draw check uses it.
    bool gridFollowsNewest = true;
    // A zero-padded three-digit number, 000 to 999.
    auto number = [&] { return QString::asprintf("%03d", int(random() % 1000)); };
    for (int step = 0; step < 60; ++step) {
        const QStringList stored = storedIssues();
        // Eight actions, 0 to 7; 7 falls to the default case.
        const int action = int(random() % 8);
        QString did;
        switch (action) {
        case 0: enter(QString::number(next++), number()); did = "entry"; break;
        case 1: other.appendNew(QString::number(next++), number()); did = "another program's entry"; break;
        case 2:
            // Another program deletes only while more than three draws remain.
            if (stored.size() > 3) {
                other.deleteIssue(stored[int(random() % stored.size())]);
                did = "another program's deletion";
            }
            break;
        case 3: {
            auto* grid = child<QTableView>("DBGridEh1");
            if (grid->model()->rowCount() == 0)
                break;
            grid->setCurrentIndex(grid->model()->index(int(random() % grid->model()->rowCount()), 1));
            const bool confirm = random() % 2;
            dialogs.answers = {confirm};
            click("SpeedButton15");
            did = confirm ? "deletion" : "cancelled deletion";
            break;
        }
        case 4: {
            const int counts[] = {30, 50, 0};
            chooseLatest(window.get(), "gridQuickRange", counts[random() % 3]);
            gridFollowsNewest = true;
            did = "grid quick range";
            break;
        }
        case 5:
            if (stored.size() > 10) {
                // a runs from 0 to size - 6, so a + 4 stays inside: with 11 stored, a is at most 5
                // and the end at most index 9.
                const int a = int(random() % (stored.size() - 5));
                chooseBetween("ComboBox14", "ComboBox15", stored[a], stored[a + 4], "SpeedButton18");
                gridFollowsNewest = false;
                did = "grid between two issues";
            }
            break;
        case 6: chooseLatest(window.get(), "positionQuickRange", 30); did = "chart quick range"; break;
        default: {
            const int counts[] = {30, 50, 0};
            chooseLatest(&analyse, "quickRange", counts[random() % 3]);
            did = "analysis quick range";
        }
        }
        historyOf(*store).look(); // what the timer does for another program's write
        SCOPED_TRACE(testing::Message() << "step " << step << ": " << did.toStdString());
        const QStringList now = storedIssues();
        const QString first = child<QComboBox>("ComboBox14")->currentText();
        const QString last = child<QComboBox>("ComboBox15")->currentText();
        // ASSERT stops the run at the first mismatch, so later steps are not traced against a
        // broken state.
        ASSERT_EQ(gridIssues(), storedIssues(first, last));
        if (gridFollowsNewest && !now.isEmpty())
            EXPECT_EQ(last, now.constLast());
        const QStringList chart = positionChart();
        // A chart under two draws is refused and empty, so only a drawn chart is compared.
        if (chart.size() >= 2)
            EXPECT_EQ(chart, storedIssues(chart.constFirst(), chart.constLast()));
        // value() returns a default-constructed string instead of failing when a list is empty, so
        // an empty chart and an empty store compare equal.
        EXPECT_EQ(sumChart().value(sumChart().size() - 1), now.value(now.size() - 1));

        const QString analysedFirst = analyse.findChild<QComboBox*>("ComboBox1")->currentText();
        const QString analysedLast = analyse.findChild<QComboBox*>("ComboBox2")->currentText();
        // A new window set to the open one's two issues and run once is the reference for columns
        // 0, 1 and 5.
        TFrm_DataAnalyse fresh(*store, dialogs, count);
        fresh.show();
        fresh.findChild<QComboBox*>("ComboBox1")->setCurrentText(analysedFirst);
        fresh.findChild<QComboBox*>("ComboBox2")->setCurrentText(analysedLast);
        fresh.SpeedButton1Click();
        for (int column : {0, 1, 5})
            ASSERT_EQ(tableColumn(analyse, "StringGrid1", column), tableColumn(fresh, "StringGrid1", column));
    }
}

} // namespace
