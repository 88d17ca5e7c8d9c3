/*
 * Reads and writes the current game's draw table through one encrypted Database connection, which
 * the constructor opens through connect. Every read goes through selectRows or drawRows: it names
 * each column and bounds its value, and it keeps to rows whose issue and number the entry could
 * have made. Writes bind each value by its place in drawColumns() order, which the Column enum
 * mirrors. A draw's derived columns depend on the previous issue's number, so appendNew,
 * changeNumber, rederiveAll and unifyIssueWidth each derive the rows they affect again inside one
 * transaction. revision folds SQLite's data_version, this connection's change count and a
 * reconnect counter into one value, so callers can tell when the stored draws changed.
 */
#include "store/DrawStore.h"

#include "core/ConversionError.h"
#include "core/HistoryCheck.h"
#include "core/IssueArithmetic.h"
#include "core/StoredRow.h"
#include "store/Database.h"
#include "store/DrawHistory.h"
#include "store/DrawRow.h"
#include "store/DrawSchema.h"
#include "store/FileReplace.h"
#include "store/RangeBinding.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>

const QString DrawStore::kKey = QStringLiteral("qemxoda");
const QString DrawStore::kFileName = QStringLiteral("db1.mdb");
const QString DrawStore::kBackupName = QStringLiteral("备份数据.mdb");

namespace {

// Column positions in drawColumns() order.
enum Column
{
    Qs = 0,
    // The hit columns fill positions 1 to 30, between FirstHit and Asum. The enum then runs on to
    // LargeString at 40, so ColumnCount is 41.
    FirstHit = 1,
    Asum = 31,
    Ascale,
    Alarge,
    AcValue,
    SameToLast,
    Kuadu,
    Zhishu,
    AllNumber,
    SingleString,
    LargeString,
    ColumnCount
};

// Binds the record's field for `column` to placeholder `position`. Inserts pass 1 + column, while
// updateDerived passes the column itself, because its SET list starts at FirstHit. Any column not
// named in the switch is a hit: column 5, for example, binds hits[4].
void bindColumn(Statement& statement, int position, const DrawRecord& record, int column)
{
    switch (column) {
    case Qs:
        statement.bind(position, record.qs);
        return;
    case Asum:
        statement.bind(position, record.asum);
        return;
    case Ascale:
        statement.bind(position, record.ascale);
        return;
    case Alarge:
        statement.bind(position, record.alarge);
        return;
    case AcValue:
        statement.bind(position, record.acValue);
        return;
    case SameToLast:
        statement.bind(position, record.sameToLast);
        return;
    case Kuadu:
        statement.bind(position, record.kuadu);
        return;
    case Zhishu:
        statement.bind(position, record.zhishu);
        return;
    case AllNumber:
        statement.bind(position, record.allNumber);
        return;
    case SingleString:
        statement.bind(position, record.singleString);
        return;
    case LargeString:
        statement.bind(position, record.largeString);
        return;
    default:
        statement.bind(position, record.hits[size_t(column - FirstHit)]);
    }
}

// Built once and reused, in the same order the insert's placeholders are bound. Writes need no
// bounding, unlike readColumnList.
const QString& columnList()
{
    static const QString list = drawColumns().join(QStringLiteral(", "));
    return list;
}

// True only for Asum, AcValue, SameToLast, Kuadu and Zhishu. Ascale and Alarge lie in that span
// but are read as text by readRecord.
bool isIntegerColumn(int column)
{
    return column >= Asum && column <= Zhishu && column != Ascale && column != Alarge;
}

// Columns are named rather than taken by "*", so a file whose columns were
// laid out in another order still reads correctly or fails loudly. Each is
// read bounded: a text only as far as any real value reaches, an integer
// column's text or blob as -1 (a value no derivation gives), never converted.
const QString& readColumnList()
{
    static const QString list = [] {
        QStringList columns;
        for (int column = 0; column < ColumnCount; ++column) {
            const QString& name = drawColumns()[column];
            // For example, Asum becomes "case when typeof(Asum) in ('text','blob') then -1 else
            // Asum end", and the text column AllNumber becomes
            // "substr(AllNumber,1,kStoredValueStart)".
            columns << (isIntegerColumn(column)
                            ? QStringLiteral("case when typeof(%1) in ('text','blob') then -1 else %1 end").arg(name)
                            : QStringLiteral("substr(%1,1,%2)").arg(name).arg(kStoredValueStart));
        }
        return columns.join(QStringLiteral(", "));
    }();
    return list;
}

// `where` is pasted in as written, so callers pass only drawRows, ordering and limit clauses and
// placeholders. Values are always bound afterwards.
QString selectRows(const QString& table, const QString& where)
{
    return QStringLiteral("select %1 from %2 where %3").arg(readColumnList(), table, where);
}

// Result positions follow readColumnList, which follows drawColumns(), so the Column values index
// the row directly. An integer column holding text arrives here as -1.
DrawRecord readRecord(const Statement& row)
{
    DrawRecord record;
    record.qs = row.text(Qs);
    for (int i = 0; i < kHitColumnCount; ++i)
        record.hits[i] = row.text(FirstHit + i);
    record.asum = row.integer(Asum);
    record.ascale = row.text(Ascale);
    record.alarge = row.text(Alarge);
    record.acValue = row.integer(AcValue);
    record.sameToLast = row.integer(SameToLast);
    record.kuadu = row.integer(Kuadu);
    record.zhishu = row.integer(Zhishu);
    record.allNumber = row.text(AllNumber);
    record.singleString = row.text(SingleString);
    record.largeString = row.text(LargeString);
    return record;
}

} // namespace

// connect throws on any failure, so a constructed store always starts with a connection.
DrawStore::DrawStore(const QString& path) : m_path(path)
{
    connect();
}

DrawStore::~DrawStore() = default;

// The schema is checked before completeSchema writes anything, so a foreign file is refused
// untouched. m_db is replaced only after both steps succeed, so when they throw, any earlier
// connection stays. m_logSetAside is taken before the checks, so it is recorded even when they
// throw. The counter moves because a fresh connection's change count starts anew.
void DrawStore::connect()
{
    auto db = std::make_unique<Database>(m_path, kKey, Database::Mode::OpenExisting, requireLogKeepsDraws);
    m_logSetAside = db->logSetAside();
    requireOwnSchema(*db);
    completeSchema(*db);
    m_db = std::move(db);
    ++m_replacements;
}

// The high 32 bits hold data_version, which moves on other connections' commits. The low 32 bits
// hold this connection's changes plus reconnects, wrapped to 32 bits. Example: data_version 3, 10
// changes and 1 replacement give (3 << 32) | 11.
quint64 DrawStore::revision() const
{
    Statement version(db(), QStringLiteral("pragma data_version"));
    const quint64 others = version.step() ? quint64(version.integer(0)) : 0;
    return (others << 32) | quint32(quint32(db().totalChanges()) + m_replacements);
}

// Every read and write goes through here, so a missing connection surfaces as this message with
// the path rather than as a null dereference.
Database& DrawStore::db() const
{
    if (!m_db)
        throw DatabaseError(QStringLiteral("数据库未连接，请重新启动程序 (%1)").arg(m_path));
    return *m_db;
}

QString DrawStore::drawRows() const
{
    return drawRowCondition();
}

QStringList DrawStore::issueList() const
{
    // Text order, not numeric: "08123" sorts before "2025217" because '0' < '2'.
    Statement query(db(), QStringLiteral("select qs from %1 where %2 order by qs").arg(table(), drawRows()));
    QStringList issues;
    while (query.step())
        issues << query.text(0);
    return issues;
}

// The most common length wins, and on a tie the shorter length wins, through the second sort key.
// With ten issues of width 5 and ten of width 7 the answer is 5. An empty history returns no row,
// hence 0.
int DrawStore::issueWidth() const
{
    Statement query(db(), QStringLiteral("select length(qs), count(*) from %1 where %2 group by length(qs) "
                                         "order by count(*) desc, length(qs) limit 1")
                              .arg(table(), drawRows()));
    return query.step() ? query.integer(0) : 0;
}

IssueList DrawStore::packedIssueList() const
{
    IssueList issues;
    Statement query(db(), QStringLiteral("select qs from %1 where %2 order by qs").arg(table(), drawRows()));
    while (query.step())
        issues.append(query.text(0));
    issues.squeeze();
    return issues;
}

std::vector<DrawRecord> DrawStore::range(const QString& start, const QString& end, bool descending) const
{
    Statement query(db(), selectRows(table(), QStringLiteral("qs>=? and qs<=? and %1 order by qs").arg(drawRows())) +
                              (descending ? QStringLiteral(" desc") : QString()));
    // An empty start binds '' rather than NULL: every issue is >= ''.
    bindIssueRange(query, start, end);
    std::vector<DrawRecord> records;
    while (query.step())
        records.push_back(readRecord(query));
    return records;
}

int DrawStore::rangeCount(const QString& start, const QString& end) const
{
    Statement query(db(),
                    QStringLiteral("select count(*) from %1 where qs>=? and qs<=? and %2").arg(table(), drawRows()));
    bindIssueRange(query, start, end);
    return query.step() ? query.integer(0) : 0;
}

// bindIssueRange fills placeholders 1 and 2 and returns the statement, so limit and offset take 3
// and 4. Offset 100 with limit 50 gives the 101st to 150th rows in the chosen order. A negative
// limit reserves nothing.
std::vector<DrawRecord> DrawStore::rangePage(const QString& start, const QString& end, bool descending, int offset,
                                             int limit) const
{
    Statement query(db(), selectRows(table(), QStringLiteral("qs>=? and qs<=? and %1 order by qs%2 limit ? offset ?")
                                                  .arg(drawRows(), descending ? QStringLiteral(" desc") : QString())));
    bindIssueRange(query, start, end).bind(3, limit).bind(4, offset);
    std::vector<DrawRecord> records;
    records.reserve(std::max(0, limit));
    while (query.step())
        records.push_back(readRecord(query));
    return records;
}

std::vector<DrawPoint> DrawStore::rangePoints(const QString& start, const QString& end) const
{
    Statement query(db(), QStringLiteral("select qs, AllNumber, Asum from %1 where qs>=? and qs<=? and %2 order by qs")
                              .arg(table(), drawRows()));
    bindIssueRange(query, start, end);
    std::vector<DrawPoint> points;
    while (query.step())
        points.push_back({query.text(0), query.text(1), query.integer(2)});
    return points;
}

// The newest rows are taken first, so the limit cuts the old end, then they are reversed. With
// issues 1 to 10 and count 3 the result is 8, 9, 10. A negative count becomes 0 and yields
// nothing.
std::vector<DrawPoint> DrawStore::latestPoints(int count) const
{
    Statement query(db(), QStringLiteral("select qs, AllNumber, Asum from %1 where %2 order by qs desc limit ?")
                              .arg(table(), drawRows()));
    query.bind(1, std::max(0, count));
    std::vector<DrawPoint> points;
    while (query.step())
        points.push_back({query.text(0), query.text(1), query.integer(2)});
    std::reverse(points.begin(), points.end());
    return points;
}

// Unlike the range reads this applies no drawRows condition, so a row with a malformed number is
// still returned. changeNumber therefore checks isDrawNumber on the result itself.
std::optional<DrawRecord> DrawStore::oneIssue(const QString& issue) const
{
    Statement query(db(), selectRows(table(), QStringLiteral("qs=?")));
    query.bind(1, issue);
    if (!query.step())
        return std::nullopt;
    return readRecord(query);
}

// Matches rows of any form, so appendNew also refuses an issue held only by an unusable row.
bool DrawStore::issueExists(const QString& issue) const
{
    Statement query(db(), QStringLiteral("select qs from %1 where qs=?").arg(table()));
    query.bind(1, issue);
    return query.step();
}

int DrawStore::count() const
{
    Statement query(db(), QStringLiteral("select count(*) from %1 where %2").arg(table(), drawRows()));
    return query.step() ? query.integer(0) : 0;
}

// Sums (number + 1) × (last four issue digits + 7) over all rows, modulo 1000000007, which keeps
// the result within an int. Example: issue 2025217 with number 042 adds 43 × 5224 = 224632. An
// empty table gives 0 through coalesce.
DrawStore::Digest DrawStore::digest(const QString& last) const
{
    const QString sum = QStringLiteral(
        "select count(*), coalesce(sum((cast(AllNumber as integer) + 1) * (cast(substr(qs, -4) as integer) + 7)), 0) "
        "% 1000000007 from %1")
                            .arg(table());
    Statement query(db(), last.isEmpty() ? sum : sum + QStringLiteral(" where qs<=?"));
    if (!last.isEmpty())
        query.bind(1, last);
    if (!query.step())
        return {};
    return {query.integer(0), query.integer(1)};
}

QString DrawStore::latestNumber() const
{
    // Walks the issue index from its end: constant time at any history size.
    Statement query(
        db(), QStringLiteral("select AllNumber from %1 where %2 order by qs desc limit 1").arg(table(), drawRows()));
    return query.step() ? query.text(0) : QString();
}

// Rows with a malformed number are excluded, so such a previous draw returns an empty string. The
// caller then derives as if there were no previous draw.
QString DrawStore::numberOfIssue(const QString& issue) const
{
    Statement query(db(), QStringLiteral("select AllNumber from %1 where qs=? and %2").arg(table(), drawRows()));
    query.bind(1, issue);
    return query.step() ? query.text(0) : QString();
}

// "08123" and "2025217" pass as texts of 5 or 7 digits, while "8123" fails. The number "042"
// passes, but 42 stored as an integer fails the typeof test.
QString drawRowCondition()
{
    // The length in bytes (a NUL ends a text for glob, not for a read) comes
    // first: a value of any size is then read once by the engine, and only there.
    return QStringLiteral("(typeof(qs)='text' and length(cast(qs as blob)) in (5,7) and qs not glob '*[^0-9]*' "
                          "and typeof(AllNumber)='text' and length(cast(AllNumber as blob))=3 "
                          "and AllNumber not glob '*[^0-9]*')");
}

// One "?" per column, 41 in all, in columnList order, so bindDrawRecord's position 1 + column
// lines up.
QString drawInsertSql(const QString& table)
{
    QStringList marks;
    for (int i = 0; i < ColumnCount; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columnList(), marks.join(QStringLiteral(", ")));
}

void bindDrawRecord(Statement& insert, const DrawRecord& record)
{
    for (int column = 0; column < ColumnCount; ++column)
        bindColumn(insert, 1 + column, record, column);
}

// Unlike appendNew, writes the record exactly as given, with no derivation and no existence check.
void DrawStore::append(const DrawRecord& record)
{
    Transaction transaction(db());
    Statement insert(db(), drawInsertSql(table()));
    bindDrawRecord(insert, record);
    insert.step();
    transaction.commit();
}

// Returning before commit leaves nothing written. The check and the insert share the transaction.
std::optional<DrawRecord> DrawStore::appendNew(const QString& issue, const QString& number)
{
    Transaction transaction(db());
    if (issueExists(issue))
        return std::nullopt;
    // The previous draw is found by the previous issue, never by position: a
    // first issue of a new run, or one entered out of order, compares with nothing.
    const QString previous = previousIssue(issue);
    const DrawRecord record =
        deriveDrawRecord(issue, number, previous.isEmpty() ? QString() : numberOfIssue(previous));
    Statement insert(db(), drawInsertSql(table()));
    bindDrawRecord(insert, record);
    insert.step();
    transaction.commit();
    return record;
}

std::vector<DrawRecord> DrawStore::allRecords() const
{
    Statement query(db(), selectRows(table(), drawRows() + QStringLiteral(" order by qs")));
    std::vector<DrawRecord> records;
    while (query.step())
        records.push_back(readRecord(query));
    return records;
}

// The SET list covers columns 1 to 40, so each column number is its own placeholder, and the row
// selector takes placeholder 41. Without rowId, every row holding record.qs is updated.
void DrawStore::updateDerived(const DrawRecord& record, std::optional<qint64> rowId)
{
    QStringList sets;
    for (int column = FirstHit; column < ColumnCount; ++column)
        sets << drawColumns()[column] + QStringLiteral("=?");
    Statement update(db(), QStringLiteral("update %1 set %2 where %3")
                               .arg(table(), sets.join(QStringLiteral(", ")),
                                    rowId ? QStringLiteral("rowid=?") : QStringLiteral("qs=?")));
    for (int column = FirstHit; column < ColumnCount; ++column)
        bindColumn(update, column, record, column);
    if (rowId)
        update.bindInt64(ColumnCount, *rowId);
    else
        update.bind(ColumnCount, record.qs);
    update.step();
}

// Numbers are gathered once, issue to number, so rederived looks up previous draws in memory
// rather than querying per row. Only rows whose derivation differs are written and counted.
int DrawStore::rederiveAll()
{
    Transaction transaction(db());
    const std::vector<DrawRecord> records = allRecords();
    QHash<QString, QString> numbers;
    for (const DrawRecord& record : records)
        numbers.insert(record.qs, record.allNumber);
    const auto numberOf = [&numbers](const QString& issue) { return numbers.value(issue); };
    int changed = 0;
    for (const DrawRecord& record : records) {
        if (!isDrawNumber(record.allNumber))
            continue; // nothing to derive from; the check lists it
        const DrawRecord fresh = rederived(record, numberOf);
        if (fresh != record) {
            updateDerived(fresh);
            ++changed;
        }
    }
    transaction.commit();
    return changed;
}

// The previous and next issues are those previousIssue and nextIssue name. The row is derived
// against the previous number, then the next issue's row is derived against the new number. An
// issue that is not countable leaves next empty, and oneIssue then finds no row.
void DrawStore::changeNumber(const QString& issue, const QString& number)
{
    if (!isDrawNumber(number))
        throw ConversionError(number);
    if (!issueExists(issue))
        throw DatabaseError(QStringLiteral("期号 %1 不存在").arg(issue));
    Transaction transaction(db());
    // An issue that is no number has no neighbours to compare with.
    const bool countable = isCountableIssue(issue);
    const QString previous = countable ? previousIssue(issue) : QString();
    updateDerived(deriveDrawRecord(issue, number, previous.isEmpty() ? QString() : numberOfIssue(previous)));
    // The next draw counted its same digits against the old number.
    const QString next = countable ? nextIssue(issue) : QString();
    if (const std::optional<DrawRecord> following = oneIssue(next); following && isDrawNumber(following->allNumber))
        updateDerived(deriveDrawRecord(next, following->allNumber, number));
    transaction.commit();
}

// Both early returns leave before commit, so on a conflict nothing is renamed. Only renamed issues
// and their successors are derived again, from a number map built after all renames.
WidthRepair DrawStore::unifyIssueWidth()
{
    Transaction transaction(db());
    const WidthRepair repair = planWidthRepair(issueList(), issueWidth(), game());
    if (!repair.conflicts.isEmpty() || repair.renames.empty())
        return repair;
    Statement rename(db(), QStringLiteral("update %1 set qs=? where qs=?").arg(table()));
    QSet<QString> touched;
    for (const IssueRename& issue : repair.renames) {
        // One statement is reused for every rename, so it is reset before each new binding.
        rename.reset();
        rename.bind(1, issue.to).bind(2, issue.from);
        rename.step();
        touched.insert(issue.to);
        // The next draw counted its same digits against nothing while its
        // predecessor had the other width.
        if (isCountableIssue(issue.to))
            touched.insert(nextIssue(issue.to));
    }
    const std::vector<DrawRecord> records = allRecords();
    QHash<QString, QString> numbers;
    for (const DrawRecord& record : records)
        numbers.insert(record.qs, record.allNumber);
    const auto numberOf = [&numbers](const QString& issue) { return numbers.value(issue); };
    for (const DrawRecord& record : records) {
        if (!touched.contains(record.qs) || !isDrawNumber(record.allNumber))
            continue;
        if (const DrawRecord fresh = rederived(record, numberOf); fresh != record)
            updateDerived(fresh);
    }
    transaction.commit();
    return repair;
}

void DrawStore::deleteAll()
{
    // Runs outside any Transaction and leaves the schema as it is.
    db().exec(QStringLiteral("delete from %1").arg(table()));
}

int DrawStore::deleteIssue(const QString& issue)
{
    {
        Statement remove(db(), QStringLiteral("delete from %1 where qs=?").arg(table()));
        remove.bind(1, issue);
        remove.step();
    }
    const int removed = db().changes();
    // Removing the second row of an issue may let completeSchema add the unique issue index back.
    if (removed > 0)
        completeSchema(db());
    return removed;
}

std::vector<DrawnNumber> DrawStore::numbersInRange(const QString& from, const QString& to) const
{
    // The select lists the number first, but each DrawnNumber receives text(1), the issue, before
    // text(0), the number.
    Statement query(db(), QStringLiteral("select allNumber,qs from %1 where qs >= ? and qs <= ? and %2 order by qs")
                              .arg(table(), drawRows()));
    bindIssueRange(query, from, to);
    std::vector<DrawnNumber> numbers;
    while (query.step())
        numbers.push_back({query.text(1), query.text(0)});
    return numbers;
}
