/*
 * Drives the history check window through the main window's menu action, then checks what it lists
 * and what it repairs in the draw store. The fixture queues a modal handler that runs a test's
 * script on the window while it shows. It reads the problem table as kind-plus-issue strings and
 * clicks buttons by object name. Each test seeds draws, sometimes spoils the file directly, shows
 * the main window, then opens the check. Questions take their answers from dialogs.answers, which
 * must be pushed before the click that asks; messages are read back from dialogs.messages(). A
 * second fixture builds a file with invalid rows and a duplicated issue, keeping each row's id so
 * the tests can pick it.
 */
#include "store/Database.h"
#include "store/DrawSchema.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/main/HistoryCheckWindow.h"

#include <QLabel>
#include <QTableWidget>

namespace {

class HistoryCheckTest : public MainWindowTest
{
protected:
    // Opens the window from the menu and runs `script` on it while it shows.
    void openCheck(std::function<void(HistoryCheckWindow&)> script)
    {
        // The handler is queued before the action fires because the window runs modally and the
        // fake dialogs take it when it shows; returning Accepted ends the window once the script
        // has run.
        dialogs.modalHandlers.push_back([script](QDialog* dialog) {
            script(*static_cast<HistoryCheckWindow*>(dialog));
            return int(QDialog::Accepted);
        });
        action("checkHistoryAction")->trigger();
        // An empty queue afterwards shows the action opened the window and the script ran; a
        // handler left over means the window never showed.
        EXPECT_TRUE(dialogs.modalHandlers.empty());
    }
    static QStringList rows(HistoryCheckWindow& window)
    {
        auto* table = window.findChild<QTableWidget*>("problemTable");
        QStringList rows;
        // Each row becomes column 0 and column 1 joined by a space, e.g. "缺失期号 2025004"; the
        // explanation in column 2 is left out.
        for (int row = 0; row < table->rowCount(); ++row)
            rows << table->item(row, 0)->text() + " " + table->item(row, 1)->text();
        return rows;
    }
    static void clickIn(HistoryCheckWindow& window, const char* name)
    {
        // A real mouse click, so the button only reacts if it is enabled and shown.
        QTest::mouseClick(window.findChild<QAbstractButton*>(name), Qt::LeftButton);
    }
};

TEST_F(HistoryCheckTest, RowEnteredBeforeItsPredecessorIsFlaggedAndRepaired)
{
    ASSERT_TRUE(enterDraw(*store, "2025001", "123").stored());
    ASSERT_TRUE(enterDraw(*store, "2025003", "124").stored()); // before 2025002 was known
    ASSERT_TRUE(enterDraw(*store, "2025002", "125").stored());
    ASSERT_TRUE(enterDraw(*store, "2025005", "125").stored());
    show();
    // Stored as 0, not the 2 that 124 against 125 gives; this stale value is what the check must
    // find.
    EXPECT_EQ(store->oneIssue("2025003")->sameToLast, 0);
    openCheck([this](HistoryCheckWindow& window) {
        // The list is exact: the gap before 2025005 and the stale 2025003, nothing else.
        EXPECT_EQ(rows(window), (QStringList{"缺失期号 2025004", "派生数据不符 2025003"}));
        // Rederiving asks first, so the yes is queued before the click.
        dialogs.answers.push_back(true);
        clickIn(window, "rederiveButton");
        EXPECT_EQ(dialogs.messages().last(), "重新计算完成，共更新 1 条记录。");
        // The list is rebuilt after the repair, and only the gap remains, since rederiving cannot
        // supply a missing draw.
        EXPECT_EQ(rows(window), QStringList{"缺失期号 2025004"});
    });
    // Read from the store after the window closed, so the repair was written and not only shown:
    // 124 against 125 shares 1 and 2.
    EXPECT_EQ(store->oneIssue("2025003")->sameToLast, 2);
}

TEST_F(HistoryCheckTest, ChangingANumberRederivesItAndTheNextDraw)
{
    ASSERT_TRUE(enterDraw(*store, "2025001", "123").stored());
    ASSERT_TRUE(enterDraw(*store, "2025002", "123").stored());
    show();
    const DrawRecord before = *store->oneIssue("2025001");
    openCheck([this](HistoryCheckWindow& window) {
        window.findChild<QLineEdit*>("issueEdit")->setText("2025001");
        auto* number = window.findChild<QLineEdit*>("numberEdit");
        // Too short, empty and non-digit numbers are refused before any question, so no answer is
        // queued and each click adds one message.
        for (const char* bad : {"12", "", "1a3"}) {
            number->setText(bad);
            clickIn(window, "changeNumberButton");
        }
        EXPECT_EQ(dialogs.messages(), QStringList(3, "开奖号码必须是3位数字！"));
        window.findChild<QLineEdit*>("issueEdit")->setText("2025009");
        number->setText("456");
        clickIn(window, "changeNumberButton");
        EXPECT_EQ(dialogs.messages().last(), "第 2025009 期不存在，请确认期号！");

        window.findChild<QLineEdit*>("issueEdit")->setText("2025001");
        dialogs.answers.push_back(false); // cancelled: nothing changes
        clickIn(window, "changeNumberButton");
        // The declined attempt left the number as it was; this confirmed one writes 456.
        dialogs.answers.push_back(true);
        clickIn(window, "changeNumberButton");
        EXPECT_EQ(dialogs.messages().last(), "修改成功，第 2025001 期的开奖号码已改为 456。");
    });
    const DrawRecord changed = *store->oneIssue("2025001");
    // Equal to a fresh derivation of 456 with no predecessor, since 2025001 is the first draw.
    EXPECT_EQ(changed, deriveDrawRecord("2025001", "456", QString()));
    EXPECT_NE(changed, before);
    EXPECT_EQ(store->oneIssue("2025002")->sameToLast, 0); // 123 against 456
    EXPECT_EQ(gridIssues(), (QStringList{"2025001", "2025002"}));
    // The open grid shows 456 in column 38, so the main window was refreshed, not only the store.
    EXPECT_EQ(child<QTableView>("DBGridEh1")->model()->index(0, 38).data().toString(), "456");
}

// Each stale draw names the columns that disagree with its number, as the
// grid titles them; a value of any length among them is read only in part.
TEST_F(HistoryCheckTest, StaleDrawsNameTheColumnsThatDisagree)
{
    ASSERT_TRUE(enterDraw(*store, "2025001", "123").stored());
    ASSERT_TRUE(enterDraw(*store, "2025002", "124").stored());
    {
        // A raw connection with the store's key writes values no entry would make; the block
        // closes it before show().
        Database db(dbPath(), DrawStore::kKey);
        Statement spoil(db, "update fucai set A11=?, Asum=99, Ascale='abc', LargeString=? where qs='2025002'");
        // Both values are 1 << 20 = 1048576 characters long, so the check has to cope with reading
        // only part of them.
        spoil.bind(1, QString(1 << 20, QLatin1Char('1'))).bind(2, QString(1 << 20, QLatin1Char('x')));
        spoil.step();
    }
    show();
    openCheck([](HistoryCheckWindow& window) {
        auto* table = window.findChild<QTableWidget*>("problemTable");
        ASSERT_EQ(table->rowCount(), 1);
        EXPECT_EQ(table->item(0, 1)->text(), "2025002");
        // All four spoiled columns are named by their grid titles in one explanation, with the
        // repair it offers.
        EXPECT_EQ(table->item(0, 2)->text(), "第一位、总和、单双比、大小与开奖号码不符，可用“重新计算”修复");
    });
}

// A download of five-digit issues into a seven-digit history, as older
// versions stored it: two widths side by side, 同号数 counted against nothing.
TEST_F(HistoryCheckTest, UnifyingIssuesRenamesTheOtherWidthAndRederives)
{
    ASSERT_TRUE(enterDraw(*store, "2025060", "123").stored());
    ASSERT_TRUE(enterDraw(*store, "2025061", "124").stored());
    ASSERT_TRUE(enterDraw(*store, "25062", "124").stored());
    ASSERT_TRUE(enterDraw(*store, "2025063", "456").stored());
    ASSERT_TRUE(enterDraw(*store, "2025064", "457").stored());
    show();
    // 0 although 2025061 drew the same 124, so this draw was counted against nothing.
    EXPECT_EQ(store->oneIssue("25062")->sameToLast, 0);
    openCheck([this](HistoryCheckWindow& window) {
        EXPECT_TRUE(rows(window).contains("期号位数异常 25062"));
        dialogs.answers.push_back(false); // cancelled: nothing changes
        clickIn(window, "unifyWidthButton");
        // Checked in the store, not just in the window's list.
        EXPECT_TRUE(store->issueExists("25062"));
        dialogs.answers.push_back(true);
        clickIn(window, "unifyWidthButton");
        EXPECT_EQ(dialogs.messages().last(), "统一期号完成，共修改 1 个期号。");
        // Renaming also rederives, so no stale draw is left and the list empties.
        EXPECT_EQ(rows(window), QStringList{});
        // Nothing of the other width is left; the button says so without asking, so no answer is
        // queued.
        clickIn(window, "unifyWidthButton");
        EXPECT_EQ(dialogs.messages().last(), "没有可以统一位数的期号。");
    });
    EXPECT_EQ(store->issueList(), (QStringList{"2025060", "2025061", "2025062", "2025063", "2025064"}));
    EXPECT_EQ(*store->oneIssue("2025062"), deriveDrawRecord("2025062", "124", "124"));
    // 2025063 is rederived too, now counted against 124, because the draw before it changed.
    EXPECT_EQ(*store->oneIssue("2025063"), deriveDrawRecord("2025063", "456", "124"));
    EXPECT_EQ(gridIssues().size(), 5);
}

// Issues no draw can carry, from a file made elsewhere, are listed with the
// reason, and 统一期号 leaves them as they are: 1925063 never becomes 25063.
TEST_F(HistoryCheckTest, IssuesStoredTwiceInAnEarlierHistoryAreListed)
{
    // Only a file of an earlier version can hold them: it lacks the unique index.
    store.reset();
    {
        // Opened while no store holds the file; swapping the unique fucai_issue for a plain index
        // on qs lets one issue be inserted twice.
        Database earlier(dir.file(DrawStore::kFileName), DrawStore::kKey);
        earlier.exec("drop index fucai_issue");
        earlier.exec("create index fucai_qs on fucai (qs)");
        earlier.exec("insert into fucai (qs, AllNumber) values ('2025001', '123'), ('2025001', '124')");
    }
    // The store is reopened on the altered file so the window loads the duplicate.
    store = std::make_unique<DrawStore>(dir.file(DrawStore::kFileName));
    show();
    openCheck([this](HistoryCheckWindow& window) {
        EXPECT_TRUE(rows(window).contains("期号重复 2025001"));
        // The summary counts the issue once although two rows carry it.
        EXPECT_TRUE(window.findChild<QLabel*>("summaryLabel")->text().contains("期号重复 1 个"));
    });
}

TEST_F(HistoryCheckTest, ImpossibleIssuesAreListedAndNotRenamed)
{
    ASSERT_TRUE(enterDraw(*store, "25060", "123").stored());
    ASSERT_TRUE(enterDraw(*store, "25061", "124").stored());
    // Written with appendDraws, so issues like 1925063 and 25400 reach the file.
    store->appendDraws({{"1925063", "125"}, {"25400", "126"}});
    show();
    openCheck([this](HistoryCheckWindow& window) {
        const QStringList shown = rows(window);
        EXPECT_TRUE(shown.contains("期号不存在 1925063"));
        EXPECT_TRUE(shown.contains("期号不存在 25400"));
        EXPECT_TRUE(window.findChild<QLabel*>("summaryLabel")->text().contains("期号不存在 2 个"));
        // No answer is queued: only impossible issues have the other width, so the button reports
        // nothing to unify without asking.
        clickIn(window, "unifyWidthButton");
        EXPECT_EQ(dialogs.messages().last(), "没有可以统一位数的期号。");
    });
    EXPECT_TRUE(store->issueExists("1925063"));
    EXPECT_FALSE(store->issueExists("25063"));
}

TEST_F(HistoryCheckTest, UnifyingRefusesWhenARenamedIssueIsAlreadyStored)
{
    ASSERT_TRUE(enterDraw(*store, "2025060", "123").stored());
    ASSERT_TRUE(enterDraw(*store, "2025061", "124").stored());
    ASSERT_TRUE(enterDraw(*store, "2025062", "125").stored());
    // 25061 would become 2025061, already stored with another number, so the rename as a whole
    // must be refused.
    ASSERT_TRUE(enterDraw(*store, "25061", "999").stored());
    ASSERT_TRUE(enterDraw(*store, "25063", "126").stored());
    show();
    // Every record is kept, so the test can show the refusal changed nothing, 25063 included,
    // though its own rename would not clash.
    const std::vector<DrawRecord> before = store->allRecords();
    openCheck([this](HistoryCheckWindow& window) {
        clickIn(window, "unifyWidthButton");
        EXPECT_TRUE(dialogs.messages().last().startsWith("统一期号失败，没有做任何修改"));
        // The message ends with the clashing issue on its own line.
        EXPECT_TRUE(dialogs.messages().last().endsWith("\n2025061"));
    });
    EXPECT_EQ(store->allRecords(), before);
}

// A file of our schema written elsewhere: rows no entry could have made
// (one with a number of a megabyte) and, without the unique issue index, an
// issue stored twice.
class StoredValuesWindowTest : public HistoryCheckTest
{
protected:
    void SetUp() override
    {
        seed(4); // 2025001 to 2025004
        // The store is dropped first so the raw connection alone alters the file; the index swap
        // lets 2025002 be inserted a second time.
        store.reset();
        Database db(dbPath(), DrawStore::kKey);
        db.exec("drop index fucai_issue");
        db.exec("create index fucai_qs on fucai (qs)");
        // A non-digit number, a 1048576-character number, a bad issue, an issue the check reports
        // as NULL, and a second 2025002.
        const std::vector<std::pair<QString, QString>> rows{{"2025005", "abc"},
                                                            {"2025006", QString(1 << 20, QLatin1Char('5'))},
                                                            {"x", "123"},
                                                            {QString(), "123"},
                                                            {"2025002", "222"}};
        for (const auto& [issue, number] : rows) {
            Statement insert(db, "insert into fucai (qs, AllNumber) values (?, ?)");
            insert.bind(1, issue).bind(2, number);
            insert.step();
            // last_insert_rowid gives each row's id, which the messages use to name rows that have
            // no usable issue.
            Statement id(db, "select last_insert_rowid()");
            id.step();
            ids << id.integer64(0);
        }
        // The tests run against a store opened on the spoiled file.
        store = std::make_unique<DrawStore>(dbPath());
    }
    // Picks the check window's row that names the table row `id`.
    static void pick(HistoryCheckWindow& window, qint64 id)
    {
        const QString name = QStringLiteral("数据表第%1行").arg(id);
        auto* table = window.findChild<QTableWidget*>("problemTable");
        // A row matches by its name in column 1, or by that name in full-width brackets inside the
        // explanation, as for the duplicated issue's rows, whose column 1 is the issue.
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 1)->text() == name || table->item(row, 2)->text().contains("（" + name + "）"))
                return table->selectRow(row);
        // With no match the test fails but carries on, and no row is selected.
        ADD_FAILURE() << name.toStdString();
    }
    QList<qint64> ids; // of the rows above, in order
};

TEST_F(StoredValuesWindowTest, TheWindowOpensWithOneMessageAndShowsOnlyTheDraws)
{
    show();
    // Exactly one message at start-up; on failure every message is printed, separated.
    ASSERT_EQ(dialogs.messages().size(), 1) << dialogs.messages().join("\n---\n").toStdString();
    const QString said = dialogs.messages().first();
    for (const QString& named : {QStringLiteral("数据文件中有4行记录不是有效的开奖数据"),
                                 QStringLiteral("第2025005期：开奖号码“abc”不是3位数字"),
                                 QStringLiteral("第2025006期：开奖号码过长（1048576字节）"),
                                 QStringLiteral("数据表第%1行：期号应为五位或七位数字（“x”）").arg(ids[2]),
                                 QStringLiteral("数据表第%1行：期号为空值(NULL)").arg(ids[3]),
                                 QStringLiteral("有1个期号各存了不止一行：2025002。"), QStringLiteral("数据检查")})
        EXPECT_TRUE(said.contains(named)) << named.toStdString() << "\n" << said.toStdString();
    // Under 2000 characters although one number is a megabyte long, so no value is quoted whole.
    EXPECT_LT(said.size(), 2000);
    // Only draws reach the grid: both 2025002 rows, none of the four invalid ones.
    EXPECT_EQ(gridIssues(), (QStringList{"2025001", "2025002", "2025002", "2025003", "2025004"}));
    EXPECT_EQ(child<QComboBox>("ComboBox15")->currentText(), "2025004");
    // The proposal follows 2025004, because the row stored under 2025005 is not a draw.
    EXPECT_EQ(child<QLineEdit>("Edit3")->text(), "2025005");
    // Told once: showing the window again says nothing more.
    window->hide();
    window->show();
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(StoredValuesWindowTest, TheCheckListsTheRowsAndRepairsThemByTheirId)
{
    show();
    // Start-up's message is cleared so that later messages come only from the check.
    dialogs.clear();
    openCheck([this](HistoryCheckWindow& window) {
        const QStringList listed = rows(window);
        for (const qint64 id : ids.mid(0, 4))
            EXPECT_TRUE(listed.contains(QStringLiteral("无效记录 数据表第%1行").arg(id))) << id;
        EXPECT_EQ(listed.count("期号重复 2025002"), 2); // each of its rows, to delete the wrong one
        EXPECT_TRUE(window.findChild<QLabel*>("summaryLabel")->text().contains("无效记录 4 行"));

        // A number given to a row whose issue is sound makes it a draw.
        pick(window, ids[0]);
        // ids[0] is the 2025005 row holding abc; its issue is sound, so a valid number makes it a
        // draw.
        window.findChild<QLineEdit*>("numberEdit")->setText("457");
        dialogs.answers.push_back(true);
        clickIn(window, "changeNumberButton");
        EXPECT_EQ(dialogs.messages().last(),
                  QStringLiteral("修改成功，数据表第%1行的开奖号码已改为 457。").arg(ids[0]));
        // A row without an issue can only go.
        pick(window, ids[2]);
        window.findChild<QLineEdit*>("numberEdit")->setText("457");
        dialogs.answers.push_back(true);
        // ids[2] has issue x, so the number is refused and the message offers only deletion.
        clickIn(window, "changeNumberButton");
        EXPECT_TRUE(dialogs.messages().last().contains("只能删除这一行")) << dialogs.messages().last().toStdString();
        // Deletes the bad-issue row, the NULL-issue row, the megabyte number and the second
        // 2025002, which is picked through its explanation.
        for (const qint64 id : {ids[2], ids[3], ids[1], ids[4]}) {
            pick(window, id);
            dialogs.answers.push_back(true);
            clickIn(window, "deleteRowButton");
            EXPECT_EQ(dialogs.messages().last(), QStringLiteral("删除成功，数据表第%1行已删除。").arg(id));
        }
        EXPECT_EQ(rows(window), QStringList{}) << rows(window).join(", ").toStdString();
    });
    // 2025002 appears once, and the former abc row now shows as draw 2025005.
    EXPECT_EQ(gridIssues(), (QStringList{"2025001", "2025002", "2025003", "2025004", "2025005"}));
    EXPECT_EQ(store->numberOfIssue("2025005"), "457");
    // With its issue stored once again, the file keeps it so.
    EXPECT_FALSE(enterDraw(*store, "2025002", "111").stored());
    Database db(dbPath(), DrawStore::kKey);
    // The unique index is back once no issue is stored twice.
    EXPECT_TRUE(hasUniqueIssueIndex(db, "fucai"));
}

} // namespace
