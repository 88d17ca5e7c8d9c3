/*
 * Drives the main window's data commands (the N35, N36, N1 and N12 actions and the SpeedButton15
 * delete button) against the fixture's store and fake dialogs, and checks the store, the grid and
 * the exact dialog texts. dialogs.answers supplies the replies given to confirmation prompts, so
 * each test sets it before triggering, and dialogs.clear() drops earlier dialogs so only the next
 * action's are compared. Backups are written to DrawStore::kBackupName in the test directory,
 * which the restore tests also tamper with.
 */
#include "tests/ui/MainWindowFixture.h"

#include "store/Database.h"
#include "tests/support/ForeignLog.h"

namespace {

using DataCommandsTest = MainWindowTest;

TEST_F(DataCommandsTest, DeleteAllAsksFirst)
{
    seed(5);
    show();
    dialogs.clear();
    // Declining the confirmation must leave all five draws.
    dialogs.answers = {false};
    action("N35")->trigger();
    EXPECT_EQ(store->count(), 5);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "提示");
    EXPECT_EQ(dialogs.shown[0].text, "准备删除全部历史期数记录，是否继续！");

    dialogs.answers = {true};
    action("N35")->trigger();
    EXPECT_EQ(store->count(), 0);
    EXPECT_TRUE(gridIssues().isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList{"删除成功，历史数据已经全部清空！"});
}

TEST_F(DataCommandsTest, DeleteSelectedRemovesTheCurrentRowsIssue)
{
    const QStringList issues = seed(5);
    show();
    auto* grid = child<QTableView>("DBGridEh1");
    // Grid row 2 holds issues[2], so the confirmation must name that issue.
    grid->setCurrentIndex(grid->model()->index(2, 0));
    dialogs.clear();
    dialogs.answers = {true};
    click("SpeedButton15");
    EXPECT_FALSE(store->issueExists(issues[2]));
    EXPECT_EQ(store->count(), 4);
    EXPECT_FALSE(gridIssues().contains(issues[2]));
    ASSERT_EQ(dialogs.texts(FakeDialogs::Kind::OkCancel).size(), 1);
    EXPECT_TRUE(dialogs.texts(FakeDialogs::Kind::OkCancel)[0].startsWith("准备删除所选记录数据（第" + issues[2] + "期，开奖号码"))
        << dialogs.texts(FakeDialogs::Kind::OkCancel)[0].toStdString();
    EXPECT_EQ(dialogs.messages(), QStringList{"删除成功，所选记录已被删除！"});
}

// Deleting the newest draw: no selector ends at it and the entry proposes it again.
TEST_F(DataCommandsTest, DeletingTheNewestRefreshesSelectorsAndTheProposedIssue)
{
    const QStringList issues = seed(5);
    show();
    auto* grid = child<QTableView>("DBGridEh1");
    // The newest draw is the grid's last row, checked before it is deleted.
    const int newest = grid->model()->rowCount() - 1;
    ASSERT_EQ(grid->model()->index(newest, 0).data().toString(), issues.last());
    grid->setCurrentIndex(grid->model()->index(newest, 0));
    dialogs.answers = {true};
    click("SpeedButton15");
    ASSERT_FALSE(store->issueExists(issues.last()));
    // Each of the three end selectors moves back to issues[3], the new newest, and no longer lists
    // the deleted issue.
    for (const char* name : {"ComboBox15", "ComboBox18", "ComboBox26"}) {
        auto* end = child<QComboBox>(name);
        EXPECT_EQ(end->currentText(), issues[3]) << name;
        EXPECT_EQ(end->findText(issues.last()), -1) << name;
    }
    // The entry field proposes the deleted issue again, since it follows the new newest.
    EXPECT_EQ(child<QLineEdit>("Edit3")->text(), issues.last());
}

TEST_F(DataCommandsTest, DeleteSelectedWithEmptyGridDeletesNothing)
{
    seed(1);
    show(); // one draw: the grid shows no rows
    dialogs.clear();
    dialogs.answers = {true};
    action("N36")->trigger();
    EXPECT_EQ(store->count(), 1);
    // With no row to select, the command asks for a selection and reports no success.
    EXPECT_EQ(dialogs.messages(), QStringList{"请先在表格中选中要删除的一期！"}) << "no success reported";
}

TEST_F(DataCommandsTest, BackupTwiceAndRestoreGiveTheLatestBackup)
{
    seed(3);
    show();
    const QString backup = dir.file(DrawStore::kBackupName);
    dialogs.clear();
    dialogs.answers = {true};
    action("N1")->trigger();
    EXPECT_EQ(dialogs.messages(), QStringList{"数据备份成功，已经将所有数据备份至" + backup});

    // Two more draws make the second backup differ from the first.
    seed(2, "2025100");
    dialogs.answers = {true};
    action("N1")->trigger(); // replaces the first backup
    // Snapshot of the history at the second backup, which restore must reproduce exactly.
    const QStringList backedUp = store->issueList();
    seed(4, "2025200");
    // The live history now differs from the backup both ways: four extra draws and one missing.
    store->deleteIssue(backedUp.first());

    dialogs.clear();
    dialogs.answers = {true};
    action("N12")->trigger();
    EXPECT_EQ(dialogs.messages(), QStringList{"数据恢复成功，已经将所有数据重新恢复！"});
    EXPECT_EQ(store->issueList(), backedUp);
    EXPECT_EQ(gridIssues(), backedUp) << "the grid follows the restored history";
}

TEST_F(DataCommandsTest, RestoreAsksWithWhatItRemovesAndRefusesDuringAWrite)
{
    seed(3);
    show();
    dialogs.answers = {true};
    action("N1")->trigger();
    // Two draws after the backup, 2025004 and 2025005, are the ones the prompt says restore would
    // lose.
    const QStringList later = seed(2, "2025004");

    dialogs.clear();
    dialogs.answers = {false};
    action("N12")->trigger();
    EXPECT_EQ(dialogs.texts(FakeDialogs::Kind::OkCancel),
              QStringList{"福彩3D：备份有3期，当前有5期；恢复后将失去备份之后的2期：第2025004期至第2025005期。\n"
                          "体彩排列3：备份有0期，当前有0期。\n是否继续？"});
    EXPECT_EQ(store->count(), 5); // declined: nothing replaced

    // Another program holds the write lock (an import): refused before asking.
    {
        // A second connection with an open transaction holds the write lock until the end of this
        // block.
        Database import(store->path(), DrawStore::kKey);
        Transaction writing(import);
        dialogs.clear();
        action("N12")->trigger();
        // The restore is refused before any confirmation is shown.
        EXPECT_TRUE(dialogs.texts(FakeDialogs::Kind::OkCancel).isEmpty());
        EXPECT_EQ(dialogs.messages(), QStringList{"数据恢复失败！\n" + DrawStore::kRestoreWhileWriting});
    }
    EXPECT_EQ(store->count(), 5);

    dialogs.clear();
    dialogs.answers = {true};
    action("N12")->trigger();
    EXPECT_EQ(dialogs.messages(), QStringList{"数据恢复成功，已经将所有数据重新恢复！"});
    // Once the lock is released the restore goes through and drops the two later draws.
    EXPECT_EQ(store->count(), 3);
    EXPECT_FALSE(store->issueExists(later.first()));
}

// 数据恢复 opens the backup as the start opens the history: another file's
// log beside it is set aside with one message, and the backup is restored whole.
TEST_F(DataCommandsTest, RestoreSetsAsideALogOfAnotherFileBesideTheBackup)
{
    const QStringList issues = seed(3);
    show();
    dialogs.answers = {true};
    action("N1")->trigger();
    seed(2, "2025004");
    const QString backup = dir.file(DrawStore::kBackupName);
    // Writes, beside the backup, a log file named after it with -wal appended, but made for a
    // different database file.
    dir.write(DrawStore::kBackupName + "-wal", foreignLog(dir.file("other.mdb")));

    dialogs.clear();
    dialogs.answers = {true};
    action("N12")->trigger();
    // The foreign log is renamed with the 不属于本文件 marker, and exactly one such file must exist.
    const QStringList aside = QDir(dir.path()).entryList({DrawStore::kBackupName + "-wal.不属于本文件-*"});
    ASSERT_EQ(aside.size(), 1);
    ASSERT_EQ(dialogs.messages().size(), 2) << dialogs.messages().join("\n").toStdString();
    // The first message names the set-aside file; the second reports the restore.
    EXPECT_TRUE(dialogs.messages()[0].contains(dir.file(aside.first()))) << dialogs.messages()[0].toStdString();
    EXPECT_EQ(dialogs.messages()[1], "数据恢复成功，已经将所有数据重新恢复！");
    EXPECT_EQ(store->issueList(), issues);
}

TEST_F(DataCommandsTest, RestoreWithoutBackupKeepsTheLiveFile)
{
    const QStringList issues = seed(4);
    show();
    dialogs.clear();
    dialogs.answers = {true};
    action("N12")->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith("数据恢复失败！"));
    EXPECT_EQ(store->issueList(), issues);

    // 4096 bytes of 'z' stand for a damaged backup; restore must fail and keep the live history.
    dir.write(DrawStore::kBackupName, QByteArray(4096, 'z')); // damaged backup
    dialogs.answers = {true};
    action("N12")->trigger();
    EXPECT_TRUE(dialogs.messages().last().startsWith("数据恢复失败！"));
    EXPECT_EQ(store->issueList(), issues);
    // After a failed restore the store still accepts new draws.
    enter("2025005", "123"); // still connected and writable
    EXPECT_TRUE(store->issueExists("2025005"));
}

TEST_F(DataCommandsTest, CancelledBackupWritesNothing)
{
    seed(2);
    show();
    dialogs.answers = {false};
    action("N1")->trigger();
    // A declined backup creates no backup file.
    EXPECT_FALSE(QFile::exists(dir.file(DrawStore::kBackupName)));
    dialogs.answers = {false};
    action("N12")->trigger();
    EXPECT_EQ(store->count(), 2);
}

} // namespace
