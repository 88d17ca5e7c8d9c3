/*
 * Tests the prize-check window TFrm_IsPrize through its named child widgets only. The fixture
 * builds the window over the shared store and fake dialogs; a single query types a bet into Edit4
 * and clicks BitBtn10, a batch query fills Memo1 and clicks SeSkinButton1, and either returns what
 * the fake dialogs collected for that click. The issue to check is chosen with ComboBox1 and
 * ComboBox2 through setRange. The cases cover the starting selections, the messages of a single
 * check, the batch table and its summary, the kept window size, a list handed over by another
 * window, an empty history and the number box's key filter.
 */
#include "ui/analysis/IsPrize.h"

#include "core/ExpectedReturn.h"
#include "core/PrizeCheck.h"
#include "exchange/IniFile.h"
#include "exchange/OptionsFile.h"
#include "tests/ui/analysis/AnalysisFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

class IsPrizeTest : public AnalysisWindowTest
{
protected:
    // Assigning the new window destroys any earlier one, so calling this again reopens the window;
    // that closing is what keeps the size in WindowIsResizableAndKeepsItsSize.
    TFrm_IsPrize& open()
    {
        window = std::make_unique<TFrm_IsPrize>(*store, dialogs);
        window->show();
        return *window;
    }
    // Dialogs are cleared first, so the list returned holds only the messages of this one query.
    QStringList single(const QString& bet)
    {
        dialogs.clear();
        child<QLineEdit>(*window, "Edit4")->setText(bet);
        click(*window, "BitBtn10");
        return dialogs.messages();
    }
    QStringList batch(const QString& text)
    {
        dialogs.clear();
        child<QPlainTextEdit>(*window, "Memo1")->setPlainText(text);
        click(*window, "SeSkinButton1");
        return dialogs.messages();
    }
    // The session's size: a window of that size closes.
    void keptSize(QSize size)
    {
        // Built and resized but never shown; its destruction at the end of this scope is the close
        // that records the size.
        TFrm_IsPrize sized(*store, dialogs);
        sized.resize(size);
    }
    std::unique_ptr<TFrm_IsPrize> window;
};

TEST_F(IsPrizeTest, BothTabsStartAtTheLatestIssueAndAsDirectTickets)
{
    // Fifty issues put the latest at index 49 in both issue boxes; tab 0 is the single-query page.
    seedCount(50);
    open();
    for (const char* box : {"ComboBox1", "ComboBox2"})
        EXPECT_EQ(child<QComboBox>(*window, box)->currentIndex(), 49) << box;
    for (const char* box : {"SingleKind", "BatchKind"})
        EXPECT_EQ(child<QComboBox>(*window, box)->currentText(), "直选") << box;
    EXPECT_EQ(child<QTabWidget>(*window, "SeSkinPageControl1")->currentIndex(), 0);
}

TEST_F(IsPrizeTest, SingleQueryChecksInputThenNamesTheKindOfWin)
{
    // The draws land on 25001 to 25004 in this order, so 25002 drew 012, 25003 drew 112 and 25004
    // drew 444.
    seed({"555", "012", "112", "444"});
    open();
    setRange(*window, "ComboBox1", "25002", "ComboBox2", "25002");
    // Empty and two-digit input are refused with their own messages before any draw is looked up.
    EXPECT_EQ(single(""), QStringList{PrizeText::kNoNumber});
    EXPECT_EQ(single("12"), QStringList{PrizeText::kBadNumber});
    // 012 against the draw 012 wins as 直选 for 1040; 210 misses as 直选 because the order differs.
    EXPECT_EQ(single("012"), QStringList{"恭喜，您中奖了，直选，奖金是：1040元"});
    EXPECT_EQ(single("210"), QStringList{"非常抱歉，这次未中奖，请继续努力！"});
    child<QComboBox>(*window, "SingleKind")->setCurrentText("组选");
    // As 组选, 210 holds the three different digits of 012, so it wins 组选6 for 173; 211 against 112
    // holds a pair, so it wins 组选3 for 346.
    EXPECT_EQ(single("210"), QStringList{"恭喜，您中奖了，组选6，奖金是：173元"});
    setRange(*window, "ComboBox1", "25003", "ComboBox2", "25003");
    EXPECT_EQ(single("211"), QStringList{"恭喜，您中奖了，组选3，奖金是：346元"});
    // 组选 never covers a 豹子, which the answer says.
    setRange(*window, "ComboBox1", "25004", "ComboBox2", "25004");
    EXPECT_EQ(single("444"), QStringList{PrizeText::kGroupNoLeopard});
    // The issue went away after the list was filled.
    store->deleteIssue("25002");
    setRange(*window, "ComboBox1", "25002", "ComboBox2", "25002");
    // The combo still lists 25002 but the store no longer has it, so the lookup fails with this
    // message.
    EXPECT_EQ(single("012"), QStringList{"您输入的数据有错，请确认数据库是否有该期号码！"});
}

// Lists in every shape against 012: the table holds each ticket's line,
// ticket, 玩法, win and prize; bad lines and the totals are under it.
TEST_F(IsPrizeTest, BatchQueryFillsATableLineByLine)
{
    // A single draw, 25001 = 012, which the batch page checks against as the latest issue.
    seed({"012"});
    open();
    const struct
    {
        const char* kind;
        QString text;
        QList<QStringList> rows;
        QStringList messages;
    } cases[] = {
        {"直选", "", {}, {"您还未输入查询号码，请输入号码！"}},
        {"直选", "\n  \n", {}, {PrizeText::kNoBets}},
        {"直选",
         "123\n\n0 1 2\n12\n1=012=3\r\n 0,1,2 ",
         {{"1", "123", "直选", "未中奖", "0"},
          {"3", "012", "直选", "直选", "1040"},
          {"5", "012", "直选", "直选", "1040"},
          {"6", "012", "直选", "直选", "1040"}},
         {}},
        {"组选",
         "210\n112\n444",
         {{"1", "210", "组选6", "组选6", "173"},
          {"2", "112", "组选3", "未中奖", "0"},
          {"3", "444", "组选", "组选不含豹子", "0"}},
         {}},
        {"直选", "abc\n12", {}, {PrizeText::kNoTickets}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        child<QComboBox>(*window, "BatchKind")->setCurrentText(c.kind);
        EXPECT_EQ(batch(c.text), c.messages);
        // Blank lists stop before the table is filled, so their table is not compared.
        if (!c.text.trimmed().isEmpty()) {
            EXPECT_EQ(cells(*window, "resultGrid"), c.rows);
        }
    }
    // The last list: both bad lines named under an empty table.
    EXPECT_EQ(child<QLabel>(*window, "resultSummary")->text(), "2行不是号码，未查询：第1行“abc”；第2行“12”");
    child<QComboBox>(*window, "BatchKind")->setCurrentText("直选");
    batch("012\nx\n999");
    EXPECT_EQ(child<QLabel>(*window, "resultSummary")->text(),
              QStringList({"1行不是号码，未查询：第2行“x”", PrizeText::batchWon(1), PrizeText::totalPrize(1040),
                           PrizeText::theoreticalReturn(expectedReturn(BetKind::Direct, 2))})
                  .join('\n'));
}

// The window grows and shrinks, and opens again at the size it had: kept in
// the data folder when it is given one, else for the session.
TEST_F(IsPrizeTest, WindowIsResizableAndKeepsItsSize)
{
    open();
    // Differing minimum and maximum sizes mean the window can be resized.
    EXPECT_NE(window->minimumSize(), window->maximumSize());
    window->resize(720, 530);
    window.reset();
    open();
    EXPECT_EQ(window->size(), QSize(720, 530));

    // Each case writes this file under the data folder or removes it, then opens a window that
    // reads its size from there.
    const QString ini = Options::windowPath(dir.path());
    const struct
    {
        const char* kept; // as written in the file, null: no key
        QSize opened;
    } cases[] = {{nullptr, {720, 530}}, {"800,600", {800, 600}}, {"x,600", {720, 530}},
                 {"99999,600", {720, 530}}, {"10,10", {360, 300}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept ? c.kept : "none");
        window.reset();
        // Removed first so each case sees only the key it writes, or none.
        QFile::remove(ini);
        if (c.kept) {
            QDir().mkpath(QFileInfo(ini).path());
            IniFile(ini).writeString("中奖查询", "大小", c.kept);
        }
        // Resets the session size before every case so each fallback is compared against the same
        // 720×530.
        keptSize(QSize(720, 530));
        window = std::make_unique<TFrm_IsPrize>(*store, dialogs);
        window->keepSizeIn(dir.path());
        EXPECT_EQ(window->size(), c.opened);
    }
    // Closing the window writes its size to the file as "width,height".
    window->resize(640, 480);
    window.reset();
    EXPECT_EQ(IniFile(ini).readString("中奖查询", "大小", {}), "640,480");
}

// A list handed over by another window is checked at once against the
// latest draw, as tickets of the kind it was made for.
TEST_F(IsPrizeTest, AListHandedOverIsCheckedAsTheWindowShows)
{
    seed({"555", "012"});
    window = std::make_unique<TFrm_IsPrize>(*store, dialogs);
    // The list is set before show, so showing runs the check on tab 1 as 组选 against the latest
    // draw, 25002 = 012. The ticket is the middle field of each line: 210 wins 组选6, and 555, a 豹子,
    // is not covered.
    window->setBetList("1=210=3\n2=555=15", TicketKind::Group);
    window->show();
    EXPECT_EQ(child<QTabWidget>(*window, "SeSkinPageControl1")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(*window, "BatchKind")->currentText(), "组选");
    EXPECT_EQ(cells(*window, "resultGrid"),
              QList<QStringList>({{"1", "210", "组选6", "组选6", "173"}, {"2", "555", "组选", "组选不含豹子", "0"}}));
    // Results go to the table only; no dialog is raised.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(IsPrizeTest, EmptyHistoryAsksForTheIssueInBothTabs)
{
    // With no history the issue boxes are empty, and both queries stop at the missing issue before
    // their input is read.
    open();
    EXPECT_EQ(child<QComboBox>(*window, "ComboBox1")->count(), 0);
    EXPECT_EQ(single("123"), QStringList{"请输入彩票期数！"});
    EXPECT_EQ(batch("123"), QStringList{"请输入彩票期数！"});
}

TEST_F(IsPrizeTest, NumberBoxDropsLettersAndDotsAndHoldsThreeCharacters)
{
    open();
    auto* edit = child<QLineEdit>(*window, "Edit4");
    // Letters and the dot are dropped and the box holds three characters, so "1a.Z2-9" leaves
    // "12-" and the final 9 is refused.
    QTest::keyClicks(edit, "1a.Z2-9");
    EXPECT_EQ(edit->text(), "12-");
    // Edit4KeyPress returns true for a key the box drops and false for one it keeps.
    EXPECT_FALSE(TFrm_IsPrize::Edit4KeyPress("5"));
    EXPECT_TRUE(TFrm_IsPrize::Edit4KeyPress("q"));
}

} // namespace
