// The rows no read of draws hands out (drawRowCondition), found and repaired
// by their row id: each value is looked at through its kind, its length and
// its start only.
#include "core/ConversionError.h"
#include "core/IssueArithmetic.h"
#include "store/Database.h"
#include "store/DrawRow.h"
#include "store/DrawSchema.h"
#include "store/DrawStore.h"

#include <algorithm>

namespace {

StoredValue::Kind kindOf(const QString& type)
{
    if (type == QLatin1String("integer"))
        return StoredValue::Kind::Integer;
    if (type == QLatin1String("real"))
        return StoredValue::Kind::Real;
    if (type == QLatin1String("text"))
        return StoredValue::Kind::Text;
    if (type == QLatin1String("blob"))
        return StoredValue::Kind::Blob;
    return StoredValue::Kind::Null;
}

// The three columns "typeof(c), its length in bytes, substr(c,1,N)".
QString valueColumns(const QString& column)
{
    return QStringLiteral("typeof(%1), length(cast(%1 as blob)), substr(%1,1,%2)").arg(column).arg(kStoredValueStart);
}

StoredValue readValue(const Statement& row, int first)
{
    StoredValue value;
    value.kind = kindOf(row.text(first));
    value.length = row.integer64(first + 1);
    if (value.kind != StoredValue::Kind::Null)
        value.start = row.text(first + 2);
    return value;
}

} // namespace

UnusableRows DrawStore::unusableRows(int limit) const
{
    // First only the row ids, in the order of the read index, which holds
    // both columns: one pass over it, and each value read once by the engine.
    UnusableRows found;
    std::vector<qint64> ids;
    {
        Statement query(db(),
                        QStringLiteral("select rowid from %1 where not coalesce(%2, 0)").arg(table(), drawRows()));
        while (query.step()) {
            if (ids.size() < size_t(std::max(0, limit)))
                ids.push_back(query.integer64(0));
            ++found.total;
        }
    }
    Statement row(db(),
                  QStringLiteral("select %1, %2 from %3 where rowid=?")
                      .arg(valueColumns(QStringLiteral("qs")), valueColumns(QStringLiteral("AllNumber")), table()));
    qint64 longest = 0;
    for (const qint64 id : ids) {
        row.reset();
        row.bindInt64(1, id);
        if (row.step()) {
            found.rows.push_back({id, readValue(row, 0), readValue(row, 3)});
            longest = std::max({longest, found.rows.back().issue.length, found.rows.back().number.length});
        }
    }
    keepLongValuesCached(longest);
    return found;
}

// Every read of draws that passes a row holding a value of many megabytes
// has the engine decrypt its pages again (it is in the table and in the read
// index); kept in the page cache they are decrypted once.
void DrawStore::keepLongValuesCached(qint64 longest) const
{
    constexpr qint64 kDefaultCacheBytes = 2000 * 4096;
    if (longest * 2 < kDefaultCacheBytes)
        return;
    const qint64 kibibytes = (longest * 2 + kDefaultCacheBytes) / 1024;
    db().exec(QStringLiteral("pragma cache_size=-%1").arg(kibibytes));
}

DuplicatedIssues DrawStore::duplicatedIssues(int limit) const
{
    DuplicatedIssues found;
    if (hasUniqueIssueIndex(db(), table()))
        return found;
    Statement query(db(), QStringLiteral("select qs from %1 where %2 group by qs having count(*)>1 order by qs")
                              .arg(table(), drawRows()));
    while (query.step()) {
        if (found.issues.size() < std::max(0, limit))
            found.issues << query.text(0);
        ++found.total;
    }
    return found;
}

std::vector<std::pair<qint64, QString>> DrawStore::rowsOfIssue(const QString& issue) const
{
    Statement query(db(), QStringLiteral("select rowid, substr(AllNumber,1,%1) from %2 where qs=? order by rowid")
                              .arg(kStoredValueStart)
                              .arg(table()));
    query.bind(1, issue);
    std::vector<std::pair<qint64, QString>> rows;
    while (query.step())
        rows.emplace_back(query.integer64(0), query.text(1));
    return rows;
}

bool DrawStore::deleteRow(qint64 rowId)
{
    {
        Statement remove(db(), QStringLiteral("delete from %1 where rowid=?").arg(table()));
        remove.bindInt64(1, rowId);
        remove.step();
    }
    if (db().changes() == 0)
        return false;
    completeSchema(db());
    return true;
}

void DrawStore::changeRowNumber(qint64 rowId, const QString& number)
{
    if (!isDrawNumber(number))
        throw ConversionError(number);
    Transaction transaction(db());
    StoredValue stored;
    {
        Statement row(db(), QStringLiteral("select %1 from %2 where rowid=?").arg(valueColumns("qs"), table()));
        row.bindInt64(1, rowId);
        if (!row.step())
            throw DatabaseError(QStringLiteral("数据表第%1行已不存在").arg(rowId));
        stored = readValue(row, 0);
    }
    if (const QString why = storedIssueProblem(stored); !why.isEmpty())
        throw DatabaseError(QStringLiteral("数据表第%1行不能修改号码：%2，只能删除这一行").arg(rowId).arg(why));
    const QString issue = stored.start;
    const QString previous = previousIssue(issue);
    updateDerived(deriveDrawRecord(issue, number, previous.isEmpty() ? QString() : numberOfIssue(previous)), rowId);
    // The next draw counted its same digits against the old number.
    const QString next = nextIssue(issue);
    if (const std::optional<DrawRecord> following = oneIssue(next); following && isDrawNumber(following->allNumber))
        updateDerived(deriveDrawRecord(next, following->allNumber, number));
    transaction.commit();
}
