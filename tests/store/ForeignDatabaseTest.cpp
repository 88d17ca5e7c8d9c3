// Databases made elsewhere with the program's key: only a file holding our
// schema and nothing else may become the history, whether opened at start or
// brought in by a restore. A log left beside a file by another copy of it
// never reaches it; the file's own log after a crash always does.
#include "store/Database.h"
#include "store/DrawSchema.h"
#include "store/DrawStore.h"
#include "tests/support/TestDir.h"

#include <QDir>
#include <QStringList>
#include <functional>
#include <optional>

namespace {

// A draw table as this program makes it, with one column's declaration changed.
QString drawTableSql(const QString& table, const QString& leaveOut, const QString& issueType = "TEXT")
{
    QStringList columns;
    for (const QString& name : drawColumns()) {
        if (name == leaveOut)
            continue;
        const bool integer = QStringList{"Asum", "ACValue", "SameToLast", "kuadu", "zhishu"}.contains(name);
        columns << name + " " + (name == "qs" ? issueType : integer ? "INTEGER" : "TEXT");
    }
    return QStringLiteral("create table %1 (%2)").arg(table, columns.join(", "));
}

// Replaces a draw table by one of another shape, its rows gone.
void reshape(Database& db, const QString& table, const QString& createSql)
{
    db.exec("drop table " + table);
    db.exec(createSql);
}

struct Foreign
{
    const char* name;
    std::function<void(Database&)> change; // applied to a file createEmpty made
    QString said;                          // part of the refusal; empty for a sound file
};

const std::vector<Foreign>& foreignFiles()
{
    static const std::vector<Foreign> files{
        {"trigger",
         [](Database& db) {
             db.exec("create trigger t1 after insert on fucai begin update fucai set AllNumber='000'; end");
         },
         "触发器 t1"},
        {"view", [](Database& db) { db.exec("create view v1 as select qs from fucai"); }, "视图 v1"},
        {"extra table", [](Database& db) { db.exec("create table notes (x)"); }, "数据表 notes"},
        {"index of another's", [](Database& db) { db.exec("create index fucai_x on fucai (AllNumber)"); },
         "索引 fucai_x"},
        {"our index name on other columns",
         [](Database& db) {
             db.exec("drop index fucai_analysis");
             db.exec("create index fucai_analysis on fucai (AllNumber)");
         },
         "索引 fucai_analysis"},
        {"extra column", [](Database& db) { db.exec("alter table fucai add column extra TEXT"); },
         "数据表 fucai 多出列 extra"},
        {"missing column", [](Database& db) { reshape(db, "ticai", drawTableSql("ticai", "AllNumber")); },
         "数据表 ticai 缺少列 AllNumber"},
        {"issue stored as a number",
         [](Database& db) { reshape(db, "fucai", drawTableSql("fucai", QString(), "INTEGER")); },
         "数据表 fucai 的列 qs 类型不同"},
        {"missing table", [](Database& db) { db.exec("drop table ticai"); }, "没有开奖数据表 ticai"},
        {"sound", [](Database&) {}, QString()},
        // A file of an earlier version: the plain issue index, no read index.
        {"sound, earlier version",
         [](Database& db) {
             for (const QString table : {"fucai", "ticai"}) {
                 db.exec(QStringLiteral("drop index %1_issue").arg(table));
                 db.exec(QStringLiteral("drop index %1_analysis").arg(table));
                 db.exec(QStringLiteral("create index %1_qs on %1 (qs)").arg(table));
             }
         },
         QString()},
    };
    return files;
}

// A history file holding draw 2024001 and then changed as `foreign` says.
void makeFile(const QString& path, const Foreign& foreign)
{
    ASSERT_TRUE(DrawStore::createEmpty(path));
    {
        DrawStore store(path);
        store.append(deriveDrawRecord("2024001", "123", QString()));
    }
    Database db(path, DrawStore::kKey);
    foreign.change(db);
}

QString refusal(const std::function<void()>& use)
{
    try {
        use();
    } catch (const DatabaseError& error) {
        return error.text();
    }
    return QString();
}

TEST(ForeignDatabaseTest, OnlyOurSchemaOpensAsTheHistory)
{
    for (const Foreign& foreign : foreignFiles()) {
        SCOPED_TRACE(foreign.name);
        TestDir dir;
        const QString path = dir.file(DrawStore::kFileName);
        makeFile(path, foreign);
        const QString said = refusal([&] { DrawStore store(path); });
        if (foreign.said.isEmpty()) {
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
            // The sound file is completed to today's schema and stays sound.
            DrawStore store(path);
            EXPECT_EQ(store.issueList(), QStringList{"2024001"});
            Database db(path, DrawStore::kKey);
            EXPECT_EQ(foreignSchema(db), QString());
        } else {
            EXPECT_TRUE(said.contains(foreign.said)) << said.toStdString();
            EXPECT_TRUE(said.contains(path)) << said.toStdString();
        }
    }
}

TEST(ForeignDatabaseTest, OnlyOurSchemaIsRestoredAndTheHistoryStaysAsItWas)
{
    for (const Foreign& foreign : foreignFiles()) {
        SCOPED_TRACE(foreign.name);
        TestDir dir;
        const QString live = dir.file(DrawStore::kFileName);
        const QString backup = dir.file(DrawStore::kBackupName);
        ASSERT_TRUE(DrawStore::createEmpty(live));
        DrawStore store(live);
        store.append(deriveDrawRecord("2024005", "555", QString()));
        makeFile(backup, foreign);

        const QString asked = refusal([&] { store.restoreLoss(backup); });
        const QString restored = refusal([&] { store.restoreFrom(backup); });
        if (foreign.said.isEmpty()) {
            EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
            EXPECT_TRUE(restored.isEmpty()) << restored.toStdString();
            EXPECT_EQ(store.issueList(), QStringList{"2024001"});
            continue;
        }
        for (const QString& said : {asked, restored}) {
            EXPECT_TRUE(said.contains(foreign.said)) << said.toStdString();
            EXPECT_TRUE(said.contains(QStringLiteral("数据未恢复"))) << said.toStdString();
        }
        EXPECT_EQ(store.issueList(), QStringList{"2024005"});
        // Nothing of the foreign file reached the live one: a new draw keeps its number.
        ASSERT_TRUE(store.appendNew("2024006", "678"));
        EXPECT_EQ(store.numberOfIssue("2024006"), QStringLiteral("678"));
        Database db(live, DrawStore::kKey);
        EXPECT_EQ(foreignSchema(db), QString());
    }
}

TEST(ForeignDatabaseTest, EveryConnectionDistrustsTheSchemasOwnSql)
{
    TestDir dir;
    const QString path = dir.file(DrawStore::kFileName);
    ASSERT_TRUE(DrawStore::createEmpty(path));
    Database db(path, DrawStore::kKey);
    Statement trusted(db, "pragma trusted_schema");
    // An engine older than the pragma answers nothing; one that knows it must say off.
    if (trusted.step()) {
        EXPECT_EQ(trusted.integer(0), 0);
    }
}

QString issueOf(int n)
{
    return QStringLiteral("20%1%2").arg(n / 300 + 10).arg(n % 300 + 1, 3, 10, QLatin1Char('0'));
}

QString numberOf(int n, int salt)
{
    return QStringLiteral("%1").arg((n * (7 + salt) + salt) % 1000, 3, 10, QLatin1Char('0'));
}

// Adds draws [from, to) to the history at `path`, made when missing.
void addDraws(const QString& path, int from, int to, int salt)
{
    if (!QFileInfo::exists(path)) {
        ASSERT_TRUE(DrawStore::createEmpty(path));
    }
    DrawStore store(path);
    std::vector<DrawStore::NewDraw> draws;
    for (int n = from; n < to; ++n)
        draws.push_back({issueOf(n), numberOf(n, salt)});
    ASSERT_EQ(store.appendDraws(draws).added, to - from);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What a kill -9 of a writer leaves: the file and its log as they stand
// while the connection that added draws [from, to) is still open.
struct Crashed
{
    QByteArray file;
    QByteArray log;
};

Crashed crashWhileOpen(const QString& path, int from, int to, int salt,
                       const std::function<void(DrawStore&)>& first = {})
{
    DrawStore store(path);
    if (first)
        first(store);
    std::vector<DrawStore::NewDraw> draws;
    for (int n = from; n < to; ++n)
        draws.push_back({issueOf(n), numberOf(n, salt)});
    store.appendDraws(draws);
    return {bytesOf(path), bytesOf(path + "-wal")};
}

// What a log left beside the history must come to: draws [0, count) of
// salt 0 but `missing`, and the log to set aside (none: it is replayed).
struct Left
{
    int count = 0;
    QString setAside;
    int missing = -1;
};

// The history holds exactly those draws, and is sound.
void expectHistory(const QString& path, const Left& left)
{
    {
        Database db(path, DrawStore::kKey);
        Statement check(db, "pragma integrity_check");
        ASSERT_TRUE(check.step());
        EXPECT_EQ(check.text(0), "ok");
    }
    const DrawStore store(path);
    EXPECT_EQ(store.count(), left.count - (left.missing >= 0 ? 1 : 0));
    for (int n = 0; n < left.count; ++n)
        ASSERT_EQ(store.numberOfIssue(issueOf(n)), n == left.missing ? QString() : numberOf(n, 0)) << n;
}

struct StrayLog
{
    const char* name;
    // Leaves a log beside `path`, a history of draws [0, 300).
    std::function<Left(const TestDir&, const QString& path)> leave;
};

const std::vector<StrayLog>& strayLogs()
{
    static const std::vector<StrayLog> logs{
        {"-wal of another file with the same key",
         [](const TestDir& dir, const QString& path) {
             const QString other = dir.file("other.mdb");
             addDraws(other, 0, 100, 5);
             writeBytes(path + "-wal", crashWhileOpen(other, 100, 150, 5).log);
             return Left{300, "-wal"};
         }},
        {"-wal of a copy that went its own way",
         [](const TestDir& dir, const QString& path) {
             const QString copy = dir.file("copy.mdb");
             QFile::copy(path, copy);
             addDraws(path, 300, 340, 0);
             // The copy has written as often as the file: only what it holds tells them apart.
             addDraws(copy, 300, 310, 9);
             addDraws(copy, 310, 320, 9);
             writeBytes(path + "-wal", crashWhileOpen(copy, 320, 330, 9).log);
             return Left{340, "-wal"};
         }},
        {"older -wal of the same file",
         [](const TestDir&, const QString& path) {
             const QByteArray older = crashWhileOpen(path, 300, 320, 0).log;
             addDraws(path, 320, 340, 0);
             writeBytes(path + "-wal", older);
             return Left{340, "-wal"};
         }},
        {"hot -journal of an older copy",
         [](const TestDir& dir, const QString& path) {
             const QString copy = dir.file("copy.mdb");
             QFile::copy(path, copy);
             addDraws(path, 300, 340, 0);
             // A write on the copy in the older journal mode, big enough to
             // reach the file before its commit; its journal is taken then.
             Database db(copy, DrawStore::kKey);
             db.exec("pragma journal_mode=delete");
             db.exec("pragma cache_size=2");
             Transaction write(db);
             for (int n = 1000; n < 3000; ++n) {
                 Statement insert(db, "insert into fucai (qs, AllNumber) values (?, ?)");
                 insert.bind(1, issueOf(n)).bind(2, QString(60, QLatin1Char('9')));
                 insert.step();
             }
             EXPECT_GT(bytesOf(copy + "-journal").size(), 8192);
             writeBytes(path + "-journal", bytesOf(copy + "-journal"));
             return Left{340, "-journal"};
         }},
        {"-wal of the file itself after a kill -9",
         [](const TestDir&, const QString& path) {
             const Crashed crashed = crashWhileOpen(path, 300, 340, 0);
             writeBytes(path, crashed.file);
             writeBytes(path + "-wal", crashed.log);
             return Left{340, {}};
         }},
        {"-wal after a kill -9 of a file an older version wrote, without identity or count",
         [](const TestDir&, const QString& path) {
             {
                 Database db(path, DrawStore::kKey);
                 db.exec("pragma application_id=0");
                 db.exec("pragma user_version=0");
             }
             const Crashed crashed = crashWhileOpen(path, 300, 340, 0);
             writeBytes(path, crashed.file);
             writeBytes(path + "-wal", crashed.log);
             return Left{340, {}};
         }},
        {"-wal of the file itself after a deletion, more draws and a kill -9",
         [](const TestDir&, const QString& path) {
             // What a deletion took away is in the file by the time later draws are in the log.
             const Crashed crashed =
                 crashWhileOpen(path, 300, 340, 0, [](DrawStore& store) { store.deleteIssue(issueOf(299)); });
             writeBytes(path, crashed.file);
             writeBytes(path + "-wal", crashed.log);
             return Left{340, {}, 299};
         }},
    };
    return logs;
}

// The opener asks the file's history, as the window, the import and 数据恢复 do.
TEST(ForeignDatabaseTest, ALogThatIsNotTheFilesIsSetAsideAndTheFilesOwnIsReplayed)
{
    for (const bool asBackup : {false, true}) {
        for (const StrayLog& log : strayLogs()) {
            SCOPED_TRACE(std::string(log.name) + (asBackup ? " beside the backup" : " beside the history"));
            TestDir dir;
            const QString live = dir.file(DrawStore::kFileName);
            const QString path = asBackup ? dir.file(DrawStore::kBackupName) : live;
            addDraws(path, 0, 300, 0);
            if (asBackup)
                addDraws(live, 0, 10, 4);
            const Left left = log.leave(dir, path);
            const QString& setAside = left.setAside;
            const QByteArray logBytes = bytesOf(path + setAside);

            QString said;
            try {
                if (asBackup) {
                    DrawStore store(live);
                    const DrawStore::RestoreLoss loss = store.restoreLoss(path);
                    EXPECT_EQ(loss.games.front().backupDraws, left.count - (left.missing >= 0 ? 1 : 0));
                    said = loss.logSetAside;
                } else {
                    said = DrawStore(path).logSetAside();
                }
            } catch (const DatabaseError& error) {
                ADD_FAILURE() << error.what();
                continue;
            }

            if (setAside.isEmpty()) {
                EXPECT_TRUE(said.isEmpty()) << said.toStdString();
            } else {
                // Said once, naming where the log went; it is there whole, and gone from beside the file.
                const QStringList aside =
                    QDir(dir.path()).entryList({QFileInfo(path).fileName() + setAside + ".不属于本文件-*"});
                EXPECT_EQ(aside.size(), 1) << said.toStdString();
                if (aside.size() == 1) {
                    EXPECT_TRUE(said.contains(dir.file(aside.front()))) << said.toStdString();
                    EXPECT_EQ(bytesOf(dir.file(aside.front())), logBytes);
                }
                EXPECT_FALSE(QFileInfo::exists(path + setAside));
            }
            try {
                expectHistory(path, left);
            } catch (const DatabaseError& error) {
                ADD_FAILURE() << error.what();
            }
            // The trial copies are gone.
            EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp-*"}), QStringList());
        }
    }
}

// A file that says it belongs to another program is refused before any log
// beside it is read; neither is changed.
TEST(ForeignDatabaseTest, AFileOfAnotherProgramsIdentityIsRefusedBeforeItsLogIsReplayed)
{
    TestDir dir;
    const QString path = dir.file(DrawStore::kFileName);
    addDraws(path, 0, 30, 0);
    {
        Database db(path, DrawStore::kKey);
        db.exec("pragma application_id=1234");
    }
    const Crashed crashed = crashWhileOpen(path, 30, 40, 0);
    writeBytes(path, crashed.file);
    writeBytes(path + "-wal", crashed.log);
    const auto before = folderContents(dir.path());
    const QString said = refusal([&] { DrawStore store(path); });
    EXPECT_TRUE(said.contains("不是本程序的数据文件")) << said.toStdString();
    EXPECT_EQ(folderContents(dir.path()), before);
}

// Every write is counted in the file and gives it our identity: a log's count
// below the file's own is how an older log of the same file is told.
TEST(ForeignDatabaseTest, WritesAreCountedAndMarkTheFileAsOurs)
{
    TestDir dir;
    const QString path = dir.file(DrawStore::kFileName);
    addDraws(path, 0, 10, 0);
    const auto header = [&](const char* field) {
        Database db(path, DrawStore::kKey);
        Statement read(db, QStringLiteral("pragma %1").arg(field));
        return read.step() ? read.integer(0) : -1;
    };
    EXPECT_EQ(header("application_id"), Database::kApplicationId);
    const int counted = header("user_version");
    EXPECT_GT(counted, 0);
    addDraws(path, 10, 20, 0);
    EXPECT_GT(header("user_version"), counted);
    // A restore of an earlier backup counts on from the higher count.
    const QString backup = dir.file(DrawStore::kBackupName);
    DrawStore(path).backupTo(backup);
    addDraws(path, 20, 30, 0);
    const int beforeRestore = header("user_version");
    DrawStore(path).restoreFrom(backup);
    EXPECT_GT(header("user_version"), beforeRestore);
}

} // namespace
