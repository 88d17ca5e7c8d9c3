/*
 * Turns what the store read of unusable rows and duplicated issues into the words of one message.
 * notPlainText first checks that a value is a short, whole UTF-8 text; storedIssueProblem and
 * storedNumberProblem then check its shape, and an empty result means no problem. unusableRowText
 * names a row and joins its reasons, and storedProblemsText builds the message from up to
 * kNamedRows rows and issues, giving the total when more exist.
 */
#include "core/StoredRow.h"

#include "core/DrawRecord.h"
#include "core/IssueArithmetic.h"

namespace {

// Why the value cannot be the text the entry stores; empty when it can.
QString notPlainText(const StoredValue& value, const QString& what)
{
    switch (value.kind) {
    case StoredValue::Kind::Null:
        return QStringLiteral("%1为空值(NULL)").arg(what);
    case StoredValue::Kind::Blob:
        return QStringLiteral("%1是二进制数据（%2字节）").arg(what).arg(value.length);
    case StoredValue::Kind::Integer:
    case StoredValue::Kind::Real:
        return QStringLiteral("%1“%2”存为数值而不是文字").arg(what, value.start);
    case StoredValue::Kind::Text:
        break;
    }
    if (value.length == 0)
        return QStringLiteral("%1为空").arg(what);
    // A text over kStoredValueStart bytes was not read whole, so its start cannot stand for it.
    if (value.length > kStoredValueStart)
        return QStringLiteral("%1过长（%2字节）").arg(what).arg(value.length);
    // A NUL ends the text as the engine's functions see it, or bytes that are no UTF-8.
    if (value.start.toUtf8().size() != value.length)
        return QStringLiteral("%1含有空字符或无效字符").arg(what);
    return {};
}

} // namespace

QString storedIssueProblem(const StoredValue& issue)
{
    if (QString why = notPlainText(issue, QStringLiteral("期号")); !why.isEmpty())
        return why;
    // The length is checked here too, so a text of six or eight characters is refused whatever
    // isIssueText says.
    if (isIssueText(issue.start) && (issue.start.size() == 5 || issue.start.size() == 7))
        return {};
    return QStringLiteral("期号应为五位或七位数字（“%1”）").arg(issue.start);
}

QString storedNumberProblem(const StoredValue& number)
{
    if (QString why = notPlainText(number, QStringLiteral("开奖号码")); !why.isEmpty())
        return why;
    return isDrawNumber(number.start) ? QString() : QStringLiteral("开奖号码“%1”不是3位数字").arg(number.start);
}

QString unusableRowName(const UnusableRow& row)
{
    // The issue names the row only when it has no problem; otherwise the row id does, as the issue
    // itself is what is wrong.
    return storedIssueProblem(row.issue).isEmpty() ? QStringLiteral("第%1期").arg(row.issue.start)
                                                   : QStringLiteral("数据表第%1行").arg(row.rowId);
}

QString unusableRowText(const UnusableRow& row)
{
    QStringList why;
    // Both checks run, so a row wrong in both issue and number gives both reasons, the issue's
    // first.
    for (const QString& problem : {storedIssueProblem(row.issue), storedNumberProblem(row.number)})
        if (!problem.isEmpty())
            why << problem;
    // The store found the row unusable by the same rules; a reason is never missing.
    if (why.isEmpty())
        why << QStringLiteral("不是有效的开奖记录");
    return unusableRowName(row) + QStringLiteral("：") + why.join(QStringLiteral("，"));
}

QString storedProblemsText(const UnusableRows& unusable, const DuplicatedIssues& duplicates)
{
    QStringList parts;
    if (unusable.total > 0) {
        QStringList lines{
            QStringLiteral("数据文件中有%1行记录不是有效的开奖数据，已不在开奖数据表中显示：").arg(unusable.total)};
        for (size_t i = 0; i < unusable.rows.size() && i < size_t(kNamedRows); ++i)
            lines << unusableRowText(unusable.rows[i]);
        // With 25 unusable rows and 10 read, ten rows are listed and then the total, 25; with 3
        // read of 3, no total follows.
        if (unusable.total > qint64(std::min<size_t>(unusable.rows.size(), kNamedRows)))
            lines << QStringLiteral("……等%1行").arg(unusable.total);
        parts << lines.join(QLatin1Char('\n'));
    }
    if (duplicates.total > 0) {
        QString line = QStringLiteral("有%1个期号各存了不止一行：").arg(duplicates.total) +
                       duplicates.issues.mid(0, kNamedRows).join(QStringLiteral("、"));
        if (duplicates.total > std::min<qint64>(duplicates.issues.size(), kNamedRows))
            line += QStringLiteral("……等%1个").arg(duplicates.total);
        parts << line + QStringLiteral("。删除多余的行之后，每个期号只能存一行。");
    }
    if (parts.isEmpty())
        return {};
    return parts.join(QStringLiteral("\n\n")) +
           QStringLiteral("\n\n请在“数据管理”菜单中打开“数据检查”，修改号码或删除这些行。");
}
