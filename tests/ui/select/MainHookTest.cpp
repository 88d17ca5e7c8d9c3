#include "tests/ui/MainWindowFixture.h"
#include "ui/select/Print.h"
#include "ui/select/select.h"
#include "ui/select/SelectHistory.h"

namespace {

using SelectOpeningTest = MainWindowTest;

// Closed and opened again, the selection window holds the player's work;
// leaving the program with generated bets not yet exported asks first, and
// says how many would be lost.
TEST_F(SelectOpeningTest, ReopeningKeepsTheWorkAndExitAsksForUnexportedBets)
{
    show();
    TFrm_Print print(dialogs);
    TFrm_SelectHistory history(*store, dialogs);
    window->setPrintWindow(&print);
    window->setSelectHistoryWindow(&history);
    dialogs.clear();
    int randomBets = 0;
    dialogs.modalHandlers.push_back([](QDialog* select) {
        select->findChild<QLineEdit*>("Edit8")->setText("9");
        QTest::mouseClick(select->findChild<QWidget*>("SpeedButton15"), Qt::LeftButton);
        return 0;
    });
    dialogs.modalHandlers.push_back([&randomBets](QDialog* select) {
        EXPECT_EQ(select->findChild<QLineEdit*>("Edit8")->text(), "9");
        EXPECT_EQ(select->findChild<QLineEdit*>("Edit1")->text(), "0123456789");
        QTest::mouseClick(select->findChild<QWidget*>("SpeedButton3"), Qt::LeftButton);
        randomBets = qobject_cast<TFrm_Select*>(select)->unexportedBets();
        return 0;
    });
    action("N8")->trigger();
    action("N8")->trigger();
    ASSERT_GT(randomBets, 0);
    EXPECT_EQ(dialogs.texts(FakeDialogs::Kind::Modal), QStringList({"辅助选择号码", "辅助选择号码"}));

    dialogs.clear();
    dialogs.answers = {false};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.texts(FakeDialogs::Kind::YesNo), QStringList{TFrmMain::kAskExitWithBets.arg(randomBets)});

    // Exported through the long-lived print window, the bets are no longer at stake.
    dialogs.clear();
    dialogs.modalHandlers.push_back([](QDialog* select) {
        QTest::mouseClick(select->findChild<QWidget*>("SpeedButton13"), Qt::LeftButton);
        return 0;
    });
    action("N8")->trigger();
    EXPECT_EQ(dialogs.texts(FakeDialogs::Kind::Modal), QStringList({"辅助选择号码", "打印投注"}));
    dialogs.answers = {false};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.texts(FakeDialogs::Kind::YesNo), QStringList{TFrmMain::kAskExit});
}

} // namespace
