/*
 * Tests start-up: Chinese texts for the clock and Qt's standard buttons, how many draws the main
 * window shows and which issue it proposes next, options read before showing, how failures are
 * reported, closing, and how openDrawStore treats a missing, foreign, damaged or unfamiliar data
 * file. Window tests use MainWindowTest and seed draws and set options before show(). Store tests
 * make their own TestDir and FakeDialogs, since no window exists, and read each refusal from
 * dialogs.messages().
 */
#include "ui/main/StartUp.h"

#include "store/Database.h"
#include "tests/support/ForeignLog.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/main/splash.h"

#include "ui/main/Clock.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QHeaderView>
#include <QPointer>
#include <QTabWidget>

namespace {

using StartUpTest = MainWindowTest;

TEST(StartUpTexts, ClockAndQtsOwnButtonsAreChinese)
{
    // Date, weekday and 24-hour time; the second case shows zero padding, 7:03:09 becoming
    // 07:03:09.
    EXPECT_EQ(clockText(QDateTime(QDate(2026, 12, 10), QTime(19, 18, 21))), "2026-12-10 星期四 19:18:21");
    EXPECT_EQ(clockText(QDateTime(QDate(2025, 1, 5), QTime(7, 3, 9))), "2025-01-05 星期日 07:03:09");

    int argc = 0;
    QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr) << argc;
    // Prepared on the test's own application, so the button box built after it shows the Chinese
    // texts.
    prepareApplication(*app);
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No);
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), "确定");
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "取消");
    // Yes and No may carry a mnemonic suffix, removed before comparing.
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove("(&Y)"), "是");
    EXPECT_EQ(box.button(QDialogButtonBox::No)->text().remove("(&N)"), "否");
}

// The three pages' range selectors, start and end, checked together.
const char* const kStartSelectors[] = {"ComboBox14", "ComboBox17", "ComboBox25"};
const char* const kEndSelectors[] = {"ComboBox15", "ComboBox18", "ComboBox26"};

TEST_F(StartUpTest, HundredDrawsShowTheNewestForty)
{
    const QStringList issues = seed(100);
    show();
    for (const char* name : kStartSelectors) {
        // 99 issues, all but the newest, with issues[60] selected, so 100 − 60 = 40 draws are
        // shown.
        EXPECT_EQ(child<QComboBox>(name)->count(), 99) << name;
        EXPECT_EQ(child<QComboBox>(name)->currentText(), issues[60]) << name;
    }
    for (const char* name : kEndSelectors) {
        // End selectors begin at the second issue and select the newest.
        EXPECT_EQ(child<QComboBox>(name)->itemText(0), issues[1]) << name;
        EXPECT_EQ(child<QComboBox>(name)->currentText(), issues[99]) << name;
    }
    EXPECT_EQ(gridIssues(), issues.mid(60));
    // The proposal follows the newest seeded issue, 2025100 + 1.
    EXPECT_EQ(child<QLineEdit>("Edit3")->text(), "2025101");
    EXPECT_EQ(window->windowTitle(), "Quorvane V1.9 中国福利彩票3D");
    EXPECT_EQ(window->ActiveTable(), "fucai");
    EXPECT_TRUE(window->AnnounceEntry);
    EXPECT_EQ(child<QTabWidget>("PageControl3")->currentIndex(), 0);
    EXPECT_FALSE(window->statusPanelText(3).isEmpty());
}

TEST_F(StartUpTest, FewerDrawsThanTheDefaultCountShowThemAll)
{
    // 30 is under the default forty, so the start selectors sit on the first issue and all 30
    // show.
    const QStringList issues = seed(30);
    show();
    for (const char* name : kStartSelectors)
        EXPECT_EQ(child<QComboBox>(name)->currentText(), issues.first()) << name;
    EXPECT_EQ(gridIssues(), issues);
}

TEST_F(StartUpTest, OneDrawGivesEmptyListsShowsItAndProposesTheNextIssue)
{
    // A five-digit issue keeps its width and leading zero: 08123 gives 08124.
    seed(1, "08123");
    show();
    for (const char* name : kStartSelectors)
        EXPECT_EQ(child<QComboBox>(name)->count(), 0) << name;
    for (const char* name : kEndSelectors)
        EXPECT_EQ(child<QComboBox>(name)->count(), 0) << name;
    EXPECT_EQ(gridIssues(), QStringList{"08123"});
    EXPECT_EQ(child<QLineEdit>("Edit3")->text(), "08124");
    // Too few draws for a chart: start-up leaves the charts empty, silently.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(StartUpTest, EmptyHistoryOpensWithEmptyPanel)
{
    show();
    EXPECT_TRUE(gridIssues().isEmpty());
    EXPECT_EQ(child<QLineEdit>("Edit3")->text(), "");
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(StartUpTest, OptionsChooseGameCountAndWidth)
{
    // Ticai is seeded and the game switched back, so only the kind option can make the window open
    // on ticai.
    store->setGame(Game::Ticai);
    const QStringList ticai = seed(20);
    setOption(Options::kKindSection, Options::kKindKey, "2");
    setOption(Options::kStartSection, Options::kShowCountKey, "5");
    setOption(Options::kWidthSection, Options::kWidthKey, "21");
    store->setGame(Game::Fucai);
    show();
    EXPECT_EQ(window->windowTitle(), "Quorvane V1.9 中国体育彩票排列3");
    EXPECT_EQ(window->ActiveTable(), "ticai");
    EXPECT_EQ(window->DefaultShowCount, "5");
    // Show count 5 of 20 draws leaves the last five, ticai.mid(15).
    EXPECT_EQ(gridIssues(), ticai.mid(15));
    auto* grid = child<QTableView>("DBGridEh1");
    EXPECT_EQ(grid->columnWidth(1), 21);
    EXPECT_EQ(grid->columnWidth(30), 21);
}

TEST_F(StartUpTest, ShowingClosesTheSplashEvenWhenItFails)
{
    // An unreadable width makes showing fail, so the splash must close on the failing path too.
    setOption(Options::kWidthSection, Options::kWidthKey, "wide");
    auto* splash = new TFrm_Splash;
    splash->show();
    QPointer<TFrm_Splash> watched(splash);
    show(splash);
    EXPECT_EQ(dialogs.texts(FakeDialogs::Kind::Critical).size(), 1);
    // deleteLater takes effect only when deferred deletes are delivered, so they are sent before
    // the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST_F(StartUpTest, UnreadableOptionValueIsReported)
{
    seed(3);
    setOption(Options::kStartSection, Options::kShowCountKey, "abc");
    show();
    ASSERT_EQ(dialogs.texts(FakeDialogs::Kind::Critical).size(), 1);
    EXPECT_TRUE(dialogs.texts(FakeDialogs::Kind::Critical).first().contains("abc"));
}

TEST_F(StartUpTest, ClosingAskedAndNoKeepsTheWindow)
{
    seed(3);
    show();
    const QString proposed = child<QLineEdit>("Edit3")->text();
    // No at the close question keeps the window visible and the proposed issue untouched.
    dialogs.answers = {false};
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.texts(FakeDialogs::Kind::YesNo), QStringList{"是否退出系统？"});
    EXPECT_EQ(child<QLineEdit>("Edit3")->text(), proposed);
    dialogs.answers = {true};
    // The menu's exit asks the same question; yes hides the window.
    action("N48")->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST(StartUpStore, MissingWrongKeyOrDamagedFileGivesTheStartUpMessage)
{
    TestDir dir;
    FakeDialogs dialogs;
    // The failed attempt does not create the file.
    EXPECT_EQ(openDrawStore(dir.path(), dialogs), nullptr); // missing
    EXPECT_FALSE(QFile::exists(dir.file(DrawStore::kFileName)));

    {
        Database other(dir.file(DrawStore::kFileName), "another key", Database::Mode::CreateIfMissing);
        other.exec("create table fucai (qs text)");
    }
    EXPECT_EQ(openDrawStore(dir.path(), dialogs), nullptr); // another key

    // 8192 bytes of 'x' are no database; the refusal must leave them unchanged.
    dir.write(DrawStore::kFileName, QByteArray(8192, 'x'));
    EXPECT_EQ(openDrawStore(dir.path(), dialogs), nullptr); // damaged
    EXPECT_EQ(dir.read(DrawStore::kFileName), QByteArray(8192, 'x')); // left as it was

    QFile::remove(dir.file(DrawStore::kFileName));
    ASSERT_TRUE(DrawStore::createEmpty(dir.file(DrawStore::kFileName)));
    {
        Database foreign(dir.file(DrawStore::kFileName), DrawStore::kKey);
        // A trigger is an object the store never creates, so the file is refused and the trigger
        // named.
        foreign.exec("create trigger t1 after insert on fucai begin delete from ticai; end");
    }
    EXPECT_EQ(openDrawStore(dir.path(), dialogs), nullptr); // holds what we never make

    // The start-up message, then what was wrong with the file, naming it.
    const QStringList said = dialogs.messages();
    // Four refusals give four messages, each opening with the start-up message and a blank line.
    ASSERT_EQ(said.size(), 4);
    for (const QString& text : said)
        EXPECT_TRUE(text.startsWith(TFrmMain::kStoreMissing + "\n\n")) << text.toStdString();
    EXPECT_TRUE(said[0].contains("无法打开数据文件")) << said[0].toStdString();
    EXPECT_TRUE(said[2].contains("数据文件已损坏")) << said[2].toStdString();
    EXPECT_TRUE(said[3].contains("数据文件含有本程序不会建立的对象：触发器 t1")) << said[3].toStdString();
    // A fresh empty file then opens, so the refusals came from the files' contents.
    QFile::remove(dir.file(DrawStore::kFileName));
    ASSERT_TRUE(DrawStore::createEmpty(dir.file(DrawStore::kFileName)));
    EXPECT_NE(openDrawStore(dir.path(), dialogs), nullptr);
}

// Another file's log beside the history is set aside, said in one message
// naming where it went, and the history opens as it was.
TEST(StartUpStore, ALogOfAnotherFileIsSetAsideWithOneMessage)
{
    TestDir dir;
    FakeDialogs dialogs;
    const QString path = dir.file(DrawStore::kFileName);
    ASSERT_TRUE(DrawStore::createEmpty(path));
    // One draw is written through a temporary store; then a log made for other.mdb is put in the
    // history's -wal place.
    DrawStore(path).appendDraws({{"2025001", "123"}});
    dir.write(DrawStore::kFileName + "-wal", foreignLog(dir.file("other.mdb")));

    const std::unique_ptr<DrawStore> store = openDrawStore(dir.path(), dialogs);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->issueList(), QStringList{"2025001"});
    // Exactly one set-aside log exists, with a suffix saying it does not belong to this file.
    const QStringList aside = QDir(dir.path()).entryList({DrawStore::kFileName + "-wal.不属于本文件-*"});
    ASSERT_EQ(aside.size(), 1);
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The message gives the set-aside log's full path.
    EXPECT_TRUE(dialogs.messages().first().contains(dir.file(aside.first())))
        << dialogs.messages().first().toStdString();
}

} // namespace
