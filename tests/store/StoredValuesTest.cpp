// Files of our schema whose rows hold what the entry could never have made:
// such a row is no draw to any read, is found with its reason and repaired
// by its row id, and no value of it is handed out whole.
#include "core/ConversionError.h"
#include "core/StoredRow.h"
#include "store/Database.h"
#include "store/DrawSchema.h"
#include "store/DrawStore.h"
#include "tests/support/TestDir.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>

namespace {

// A value as the test writes it into a row: SQL text with its binding.
struct Raw
{
    QString sql = QStringLiteral("?"); // "?" binds `text`; else an SQL literal such as x'31' or 123
    QString text;                      // a null QString binds NULL
};

Raw text(const QString& value)
{
    return {QStringLiteral("?"), value};
}
Raw literal(const QString& sql)
{
    return {sql, QString()};
}
const Raw kNull{};

// Inserts a row of the issue and number as they stand, every derived column
// empty; returns its row id.
qint64 insertRaw(const QString& path, const Raw& issue, const Raw& number, const QString& table = "fucai")
{
    Database db(path, DrawStore::kKey);
    Statement insert(
        db, QStringLiteral("insert into %1 (qs, AllNumber) values (%2, %3)").arg(table, issue.sql, number.sql));
    int next = 1;
    for (const Raw* value : {&issue, &number})
        if (value->sql == QLatin1String("?"))
            insert.bind(next++, value->text);
    insert.step();
    Statement id(db, "select last_insert_rowid()");
    return id.step() ? id.integer64(0) : -1;
}

struct HostileRow
{
    const char* name;
    Raw issue;
    Raw number;
    QString said; // the reason named for the row; empty for a row that is a draw
};

const QString kLong = QString(1 << 20, QLatin1Char('7')); // a megabyte of digits

const std::vector<HostileRow>& hostileRows()
{
    static const std::vector<HostileRow> rows{
        {"letters", text("2025010"), text("abc"), "第2025010期：开奖号码“abc”不是3位数字"},
        {"four digits", text("2025011"), text("1234"), "第2025011期：开奖号码“1234”不是3位数字"},
        {"two digits", text("2025012"), text("78"), "第2025012期：开奖号码“78”不是3位数字"},
        {"null number", text("2025013"), kNull, "第2025013期：开奖号码为空值(NULL)"},
        {"empty number", text("2025014"), text(""), "第2025014期：开奖号码为空"},
        {"full-width digits", text("2025015"), text("１２３"), "第2025015期：开奖号码“１２３”不是3位数字"},
        {"number as bytes", text("2025016"), literal("x'313233'"), "第2025016期：开奖号码是二进制数据（3字节）"},
        {"number of a megabyte", text("2025017"), text(kLong), "第2025017期：开奖号码过长（1048576字节）"},
        {"number with a blank", text("2025018"), text("12 "), "第2025018期：开奖号码“12 ”不是3位数字"},
        {"null issue", kNull, text("123"), "：期号为空值(NULL)"},
        {"empty issue", text(""), text("123"), "：期号为空"},
        {"letter issue", text("x"), text("123"), "：期号应为五位或七位数字（“x”）"},
        {"issue with a blank", text("2025019 "), text("123"), "：期号应为五位或七位数字（“2025019 ”）"},
        {"issue of a megabyte", text(kLong), text("123"), "：期号过长（1048576字节）"},
        {"issue as bytes", literal("x'32303235303230'"), text("123"), "：期号是二进制数据（7字节）"},
        {"number with a NUL", text("2025022"), literal("'123'||char(0)||'4'"),
         "第2025022期：开奖号码含有空字符或无效字符"},
        {"issue with a NUL", literal("'2025023'||char(0)"), text("123"), "：期号含有空字符或无效字符"},
        {"both wrong", text("y"), kNull, "：期号应为五位或七位数字（“y”），开奖号码为空值(NULL)"},
        // Of a draw's shape, however it was written. A day or year no draw
        // has is 数据检查's to name: what may exist depends on the clock.
        {"day 400", text("2025400"), text("123"), QString()},
        {"day 000", text("25000"), text("123"), QString()},
        {"year 1925", text("1925063"), text("123"), QString()},
        {"number written as an integer", text("2025020"), literal("123"), QString()},
        {"five-digit issue", text("25021"), text("007"), QString()},
        {"year after the clock's", text("2090001"), text("321"), QString()},
    };
    return rows;
}

class StoredValuesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DrawStore::createEmpty(path));
        DrawStore store(path);
        for (const auto& [issue, number] : good)
            ASSERT_TRUE(store.appendNew(issue, number));
    }
    // The hostile rows by row id.
    std::map<qint64, const HostileRow*> insertHostileRows()
    {
        std::map<qint64, const HostileRow*> ids;
        for (const HostileRow& row : hostileRows())
            ids[insertRaw(path, row.issue, row.number)] = &row;
        return ids;
    }

    TestDir dir;
    QString path = dir.file(DrawStore::kFileName);
    const std::vector<std::pair<QString, QString>> good{{"2025001", "123"}, {"2025002", "456"}};
};

TEST_F(StoredValuesTest, EveryRowThatHoldsNoDrawIsNamedWithItsReasonAndNoReadHandsItOut)
{
    const std::map<qint64, const HostileRow*> ids = insertHostileRows();
    DrawStore store(path);
    const UnusableRows found = store.unusableRows(1000);
    std::map<qint64, QString> named;
    for (const UnusableRow& row : found.rows) {
        named[row.rowId] = unusableRowText(row);
        // Only the start of a value is read, whatever its size.
        EXPECT_LE(row.issue.start.size(), kStoredValueStart);
        EXPECT_LE(row.number.start.size(), kStoredValueStart);
    }
    EXPECT_EQ(found.total, qint64(found.rows.size()));

    QStringList draws{"2025001", "2025002"};
    for (const auto& [id, row] : ids) {
        SCOPED_TRACE(row->name);
        if (row->said.isEmpty()) {
            EXPECT_FALSE(named.count(id)) << named[id].toStdString();
            draws << row->issue.text;
            continue;
        }
        ASSERT_TRUE(named.count(id));
        EXPECT_TRUE(named[id].endsWith(row->said)) << named[id].toStdString();
        // A row whose issue is no issue is named by its place.
        EXPECT_TRUE(named[id].startsWith(row->said.startsWith("第") ? "第" : QStringLiteral("数据表第%1行").arg(id)))
            << named[id].toStdString();
    }
    draws.sort();

    // Every read of draws sees the draws and nothing else.
    EXPECT_EQ(store.issueList(), draws);
    EXPECT_EQ(store.packedIssueList().size(), draws.size());
    EXPECT_EQ(store.count(), draws.size());
    EXPECT_EQ(store.rangeCount("", "9999999"), draws.size());
    EXPECT_EQ(store.issueWidth(), 7);
    QStringList read;
    for (const DrawRecord& record : store.allRecords())
        read << record.qs;
    EXPECT_EQ(read, draws);
    read.clear();
    for (const DrawRecord& record : store.rangePage("", "9999999", false, 0, 1000))
        read << record.qs;
    EXPECT_EQ(read, draws);
    EXPECT_EQ(store.range("", "9999999").size(), size_t(draws.size()));
    EXPECT_EQ(store.rangePoints("", "9999999").size(), size_t(draws.size()));
    EXPECT_EQ(store.latestPoints(100).size(), size_t(draws.size()));
    EXPECT_EQ(store.issueNumbers("", "9999999").size(), size_t(draws.size()));
    EXPECT_EQ(store.issueSpans("", "9999999").size(), size_t(draws.size()));
    EXPECT_EQ(store.numbersInRange("", "9999999").size(), size_t(draws.size()));
    const std::vector<short> values = store.rangeNumberValues("", "9999999");
    EXPECT_EQ(values.size(), size_t(draws.size()));
    EXPECT_EQ(std::count(values.begin(), values.end(), short(-1)), 0);
    EXPECT_EQ(store.numberValuesBefore("2025999", 100).size(), 5u); // 1925063 to 2025400
    // Each of the four draws with a hit marker counts once: the others left the markers empty.
    const auto hits = store.hitCounts("", "", "qs", 3, "fucai");
    EXPECT_EQ(std::accumulate(hits.begin(), hits.end(), 0), 2 * 3);
    EXPECT_EQ(store.numberOfIssue("2025010"), QString());
    EXPECT_EQ(store.numberOfIssue("2025020"), "123");
    EXPECT_EQ(store.latestNumber(), "007"); // 25021 is last in text order
}

// What a draw entered after a row that holds no number counts against.
TEST_F(StoredValuesTest, ADrawAfterARowWithoutANumberComparesWithNothing)
{
    insertRaw(path, text("2025003"), text("a"));
    insertRaw(path, text("2025005"), text("1a3"));
    DrawStore store(path);
    const std::optional<DrawRecord> entered = store.appendNew("2025004", "123");
    ASSERT_TRUE(entered);
    EXPECT_EQ(*entered, deriveDrawRecord("2025004", "123", QString()));
    EXPECT_EQ(store.appendDraws({{"2025006", "124"}}).added, 1);
    EXPECT_EQ(*store.oneIssue("2025006"), deriveDrawRecord("2025006", "124", QString()));
    EXPECT_EQ(store.unusableRows(10).total, 2);
}

TEST_F(StoredValuesTest, DerivedValuesAreReadOnlyAsFarAsARealOneReaches)
{
    {
        Database db(path, DrawStore::kKey);
        Statement spoil(db, "update fucai set A11=?, Ascale=?, Asum='abc', LargeString=? where qs='2025001'");
        spoil.bind(1, kLong).bind(2, kLong).bind(3, kLong);
        spoil.step();
    }
    DrawStore store(path);
    const DrawRecord stored = *store.oneIssue("2025001");
    EXPECT_EQ(stored.hits[1].size(), kStoredValueStart);
    EXPECT_EQ(stored.ascale.size(), kStoredValueStart);
    EXPECT_EQ(stored.largeString.size(), kStoredValueStart);
    EXPECT_EQ(stored.asum, -1); // text in a number column: a value no number derives
    // Still a draw (its issue and number are sound), and 数据检查 lists every column that disagrees.
    EXPECT_EQ(store.issueList(), (QStringList{"2025001", "2025002"}));
    EXPECT_EQ(checkHistory(store.allRecords(), Game::Fucai).stale, QStringList{"2025001"});
    EXPECT_EQ(store.rederiveAll(), 1);
    EXPECT_EQ(*store.oneIssue("2025001"), deriveDrawRecord("2025001", "123", QString()));
}

TEST_F(StoredValuesTest, ARowIsRepairedOrDeletedByItsId)
{
    const qint64 noNumber = insertRaw(path, text("2025003"), text("abc"));
    const qint64 noIssue = insertRaw(path, text("x"), text("123"));
    DrawStore store(path);
    ASSERT_TRUE(store.appendNew("2025004", "789"));

    EXPECT_THROW(store.changeRowNumber(noNumber, "12"), ConversionError);
    EXPECT_THROW(store.changeRowNumber(noIssue, "123"), DatabaseError); // only deleting helps
    EXPECT_THROW(store.changeRowNumber(9999, "123"), DatabaseError);
    store.changeRowNumber(noNumber, "457");
    EXPECT_EQ(*store.oneIssue("2025003"), deriveDrawRecord("2025003", "457", "456"));
    // The next draw counted its same digits against the stored "abc".
    EXPECT_EQ(*store.oneIssue("2025004"), deriveDrawRecord("2025004", "789", "457"));

    EXPECT_FALSE(store.deleteRow(9999));
    EXPECT_TRUE(store.deleteRow(noIssue));
    EXPECT_EQ(store.unusableRows(10).total, 0);
    EXPECT_EQ(store.issueList(), (QStringList{"2025001", "2025002", "2025003", "2025004"}));
}

// A file of an earlier version holding an issue twice: both rows are named,
// and the issue's uniqueness returns as soon as one of them is deleted.
TEST_F(StoredValuesTest, IssuesStoredTwiceAreNamedAndUniquenessReturnsOnceTheyAreGone)
{
    {
        Database db(path, DrawStore::kKey);
        db.exec("drop index fucai_issue");
        db.exec("create index fucai_qs on fucai (qs)");
    }
    const qint64 second = insertRaw(path, text("2025001"), text("124"));
    insertRaw(path, text("2025002"), text("457"));
    DrawStore store(path);
    const DuplicatedIssues twice = store.duplicatedIssues(1);
    EXPECT_EQ(twice.issues, QStringList{"2025001"});
    EXPECT_EQ(twice.total, 2);
    EXPECT_EQ(store.rowsOfIssue("2025001").size(), 2u);

    ASSERT_TRUE(store.deleteRow(second));
    Database db(path, DrawStore::kKey);
    EXPECT_FALSE(hasUniqueIssueIndex(db, "fucai")); // 2025002 is still stored twice
    EXPECT_EQ(store.deleteIssue("2025002"), 2);
    EXPECT_TRUE(hasUniqueIssueIndex(db, "fucai"));
    EXPECT_EQ(store.duplicatedIssues(10).total, 0);
    EXPECT_EQ(foreignSchema(db), QString());
    EXPECT_THROW(insertRaw(path, text("2025001"), text("125")), DatabaseError);
}

TEST(StoredProblemsText, NamesTheRowsInOneMessageAndCountsTheRest)
{
    UnusableRows unusable;
    for (int i = 0; i < kNamedRows + 2; ++i)
        unusable.rows.push_back({i + 1, {StoredValue::Kind::Null, 0, {}}, {StoredValue::Kind::Text, 3, "123"}});
    unusable.total = 5000;
    const QString text = storedProblemsText(unusable, {{"2025001"}, 1});
    EXPECT_TRUE(text.startsWith("数据文件中有5000行记录不是有效的开奖数据")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("数据表第%1行：期号为空值(NULL)").arg(kNamedRows)));
    EXPECT_FALSE(text.contains(QStringLiteral("数据表第%1行").arg(kNamedRows + 1)));
    EXPECT_TRUE(text.contains("……等5000行"));
    EXPECT_TRUE(text.contains("有1个期号各存了不止一行：2025001。"));
    EXPECT_EQ(storedProblemsText({}, {}), QString());
}

// Random rows, sound and hostile, added, repaired and deleted in random
// order: after every step the reads hold exactly the rows the rules accept,
// the others are all counted, and the issue index is unique only while no
// issue is stored twice.
TEST_F(StoredValuesTest, ReadsKeepToTheRulesOverRandomRepairs)
{
    {
        Database db(path, DrawStore::kKey);
        db.exec("drop index fucai_issue");
        db.exec("create index fucai_qs on fucai (qs)");
    }
    insertRaw(path, text("2025001"), text("999")); // so the history opens without uniqueness
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    auto pick = [&random](const std::vector<Raw>& pool) { return pool[random() % pool.size()]; };
    std::vector<Raw> issues{
        kNull, text(""), text("x"), text("2025400"), text("1925001"), text("2025001 "), literal("x'3235303031'")};
    for (int day = 1; day <= 6; ++day)
        issues.push_back(text(QStringLiteral("202500%1").arg(day)));
    issues.push_back(text("25007"));
    const std::vector<Raw> numbers{kNull,       text(""),    text("abc"), text("1234"),  text("07"),
                                   text("123"), text("456"), text("000"), literal("99"), literal("x'313233'")};

    // The rows as they stand: row id -> issue and number as StoredValues.
    std::map<qint64, std::pair<StoredValue, StoredValue>> rows;
    DrawStore store(path);
    auto stored = [&](qint64 id) {
        Database db(path, DrawStore::kKey);
        Statement row(db, "select typeof(qs), length(qs), qs, typeof(AllNumber), length(AllNumber), AllNumber "
                          "from fucai where rowid=?");
        row.bindInt64(1, id);
        EXPECT_TRUE(row.step());
        auto value = [&row](int first) {
            static const QStringList kinds{"null", "integer", "real", "text", "blob"};
            return StoredValue{StoredValue::Kind(kinds.indexOf(row.text(first))), row.integer64(first + 1),
                               row.isNull(first + 2) ? QString() : row.text(first + 2)};
        };
        return std::pair{value(0), value(3)};
    };
    {
        Database db(path, DrawStore::kKey);
        Statement all(db, "select rowid from fucai");
        std::vector<qint64> ids;
        while (all.step())
            ids.push_back(all.integer64(0));
        for (qint64 id : ids)
            rows[id] = stored(id);
    }
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        const int action = int(random() % 4);
        bool deleted = false;
        if (action <= 1 || rows.empty()) {
            try {
                const qint64 id = insertRaw(path, pick(issues), pick(numbers));
                rows[id] = stored(id);
            } catch (const DatabaseError&) {
                // the unique index is back and the issue is stored
            }
        } else {
            auto row = rows.begin();
            std::advance(row, random() % rows.size());
            if (action == 2) {
                ASSERT_TRUE(store.deleteRow(row->first));
                rows.erase(row);
                deleted = true;
            } else {
                const bool usable = storedIssueProblem(row->second.first).isEmpty();
                try {
                    store.changeRowNumber(row->first, "321");
                    EXPECT_TRUE(usable);
                } catch (const DatabaseError&) {
                    EXPECT_FALSE(usable);
                }
                for (auto& [id, values] : rows)
                    values = stored(id);
            }
        }
        QStringList draws;
        qint64 unusable = 0;
        QSet<QString> seen;
        bool twice = false;
        for (const auto& [id, values] : rows) {
            const auto& [issue, number] = values;
            if (storedIssueProblem(issue).isEmpty() && storedNumberProblem(number).isEmpty())
                draws << issue.start;
            else
                ++unusable;
            // The index allows any number of rows without an issue.
            const QString key = QString::number(int(issue.kind)) + issue.start;
            twice = twice || (issue.kind != StoredValue::Kind::Null && seen.contains(key));
            seen.insert(key);
        }
        draws.sort();
        EXPECT_EQ(store.issueList(), draws);
        EXPECT_EQ(store.rangeCount("", "9999999"), draws.size());
        EXPECT_EQ(store.unusableRows(0).total, unusable);
        Database db(path, DrawStore::kKey);
        if (hasUniqueIssueIndex(db, "fucai")) {
            EXPECT_FALSE(twice);
        } else if (deleted) {
            EXPECT_TRUE(twice); // a deletion that leaves every issue once restores the index
        }
    }
}

} // namespace
