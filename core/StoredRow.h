#pragma once

// A stored row that holds no draw the entry could have made (a file written
// elsewhere): what it holds, why it is no draw, and how a message names it.

#include <QString>
#include <QStringList>
#include <vector>

// One stored value as read: its kind, its length and only its start, so a
// value of any size costs what a real one does.
struct StoredValue
{
    enum class Kind
    {
        Null,
        Integer,
        Real,
        Text,
        Blob
    };
    Kind kind = Kind::Null;
    qint64 length = 0; // in bytes
    QString start;     // at most kStoredValueStart characters
    bool operator==(const StoredValue&) const = default;
};
// The characters of a stored value that are read, and the bytes of a text
// still read whole; more than any real value has.
constexpr int kStoredValueStart = 24;

struct UnusableRow
{
    qint64 rowId = 0;
    StoredValue issue;
    StoredValue number;
    bool operator==(const UnusableRow&) const = default;
};

// At most a message's worth of them, and how many there are.
struct UnusableRows
{
    std::vector<UnusableRow> rows;
    qint64 total = 0;
};

// Issues stored more than once, at most a message's worth, and how many.
struct DuplicatedIssues
{
    QStringList issues;
    qint64 total = 0;
};

// Why the issue is not of a draw's shape, five or seven digits; empty when it
// is. Whether a draw of that day and year can exist is 数据检查's question
// (impossibleIssue): it depends on the clock, and a clock that is wrong must
// not hide stored draws.
QString storedIssueProblem(const StoredValue& issue);
// Why the number is no draw's; empty when it is three digits.
QString storedNumberProblem(const StoredValue& number);
// The row as a message names it: 第2025001期 when its issue is of a draw's
// shape, else by its place in the table (数据表第17行).
QString unusableRowName(const UnusableRow& row);
// "<name>：<why>", the reasons of issue and number together.
QString unusableRowText(const UnusableRow& row);

// The message the main window shows once as it opens a history with such
// rows or with issues stored twice; empty when there is neither.
QString storedProblemsText(const UnusableRows& unusable, const DuplicatedIssues& duplicates);
// Rows named in that message before "……等N行".
constexpr int kNamedRows = 10;
