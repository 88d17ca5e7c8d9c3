/*
 * Recognizes each field of a draw line or header by its characters alone: issues, dates, times,
 * weekdays, three-digit numbers, labels and column names. The checks narrow or compare the views
 * they are given, so a caller can try one cell against several shapes in turn. isDate strips a
 * bracketed weekday through withoutWeekday before testing its date forms, and numberOfCell reports
 * how a number was written through an optional out-parameter.
 */
#include "exchange/DrawFields.h"

#include <array>

using DrawFields::allDigits;

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}


// The field without one pair of brackets around it, ASCII or full-width.
QStringView unbracketed(QStringView field)
{
    // Each end is checked on its own, so a mixed pair such as "(六）" is unwrapped too.
    if (field.size() >= 2 && (field.front() == u'(' || field.front() == u'（') &&
        (field.back() == u')' || field.back() == u'）'))
        return field.mid(1, field.size() - 2);
    return field;
}

// The date part before a bracketed weekday: "2025-08-16(六)" -> "2025-08-16".
QStringView withoutWeekday(QStringView field)
{
    // The ASCII bracket is searched first, the full-width one only when there is none; a bracket
    // at index 0 leaves the field unchanged.
    const qsizetype open = field.indexOf(u'(') >= 0 ? field.indexOf(u'(') : field.indexOf(u'（');
    if (open > 0 && DrawFields::isWeekday(field.mid(open)))
        return field.left(open);
    return field;
}

// Digit groups of a date separated by one kind of separator: 4, then 1-2, then 1-2 digits.
bool isSeparatedDate(QStringView text, QChar separator)
{
    // The first separator must sit at index 4 and the day runs to the end, so a third separator
    // fails: "2025-8-16" gives month "8" and day "16".
    const qsizetype first = text.indexOf(separator);
    const qsizetype second = first < 0 ? -1 : text.indexOf(separator, first + 1);
    if (first != 4 || second < 0)
        return false;
    const QStringView month = text.mid(first + 1, second - first - 1);
    const QStringView day = text.mid(second + 1);
    return allDigits(text.left(4)) && allDigits(month) && month.size() <= 2 && allDigits(day) && day.size() <= 2;
}

} // namespace

namespace DrawFields {

bool allDigits(QStringView text)
{
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    return !text.isEmpty();
}

QStringView withoutLabel(QStringView cell)
{
    // 开奖号码 comes before 号码 so the longer label is stripped whole; only the first matching label is
    // removed.
    static const QStringView labels[] = {u"开奖号码", u"开奖日期", u"期号", u"号码"};
    for (QStringView label : labels)
        if (cell.startsWith(label)) {
            cell = cell.mid(label.size());
            if (cell.startsWith(u'：') || cell.startsWith(u':'))
                cell = cell.mid(1);
            return cell.trimmed();
        }
    return cell;
}

} // namespace DrawFields

QString DrawFields::issueOf(QStringView field)
{
    if (field.startsWith(u'第'))
        field = field.mid(1);
    if (field.endsWith(u'期'))
        field.chop(1);
    if ((field.size() == 5 || field.size() == 7) && allDigits(field))
        return field.toString();
    return {};
}

bool DrawFields::isDate(QStringView field)
{
    field = withoutWeekday(field);
    // Eight digits count as a date only with a century of 19 or 20: 20250816 does, 12345678 does
    // not.
    if (field.size() == 8 && allDigits(field))
        return field.startsWith(u"19") || field.startsWith(u"20");
    if (field.endsWith(u'日')) {
        const qsizetype year = field.indexOf(u'年');
        const qsizetype month = field.indexOf(u'月');
        if (year != 4 || month < year + 2 || month > year + 3)
            return false;
        // "2025年8月16日" has 年 at 4 and 月 at 6, so the day is the two characters between 月 and the
        // final 日: "16".
        const QStringView day = field.mid(month + 1, field.size() - month - 2);
        return allDigits(field.left(4)) && allDigits(field.mid(year + 1, month - year - 1)) && allDigits(day) &&
               day.size() <= 2;
    }
    return isSeparatedDate(field, u'-') || isSeparatedDate(field, u'/') || isSeparatedDate(field, u'.');
}

bool DrawFields::isTime(QStringView field)
{
    if (field.size() != 5 && field.size() != 8)
        return false;
    for (qsizetype i = 0; i < field.size(); ++i)
        if (i % 3 == 2 ? field[i] != u':' : !isDigit(field[i]))
            return false;
    return true;
}

bool DrawFields::isWeekday(QStringView field)
{
    field = unbracketed(field);
    if (field.startsWith(u"星期"))
        field = field.mid(2);
    else if (field.startsWith(u'周'))
        field = field.mid(1);
    static const QStringView days = u"一二三四五六日天";
    // A bare day character counts too: "六" and "(周日)" are both weekdays.
    return field.size() == 1 && days.contains(field[0]);
}

bool DrawFields::isSingleDigit(QStringView field)
{
    return field.size() == 1 && isDigit(field[0]);
}

QString DrawFields::numberOfCell(QStringView cell, NumberForm* form)
{
    NumberForm ignored;
    NumberForm& written = form ? *form : ignored;
    if (allDigits(cell) && cell.size() <= 3) {
        // "73" is Short, "073" Spelled for its leading zero, "690" Full; each is padded to three
        // digits, so "5" gives "005".
        written = cell.size() < 3 ? NumberForm::Short : cell[0] == u'0' ? NumberForm::Spelled : NumberForm::Full;
        return QString(3 - cell.size(), u'0') + cell.toString();
    }
    // Set before the scan, so the form stays Spelled even when the cell holds no number.
    written = NumberForm::Spelled;
    // Three single digits, each pair separated by a run of blanks or commas.
    QString digits;
    bool separated = true;
    for (QChar c : cell) {
        if (isDigit(c)) {
            // A digit right after a digit, or a fourth digit, is no number: "0 7 3" gives "073",
            // while "07 3" gives empty.
            if (!separated || digits.size() == 3)
                return {};
            digits += c;
            separated = false;
        } else if (c == u' ' || c == u',' || c == u'，' || c == u'\t' || c == u'\u3000' || c == u'\u00A0') {
            separated = true;
        } else {
            return {};
        }
    }
    return digits.size() == 3 ? digits : QString();
}

DrawFields::Column DrawFields::columnNamed(QStringView name)
{
    struct Name
    {
        QStringView text;
        Column column;
    };
    static constexpr std::array names{
        Name{u"期号", Column::Issue},      Name{u"期数", Column::Issue},      Name{u"期次", Column::Issue},
        Name{u"开奖期号", Column::Issue},  Name{u"issue", Column::Issue},     Name{u"开奖号码", Column::Number},
        Name{u"号码", Column::Number},     Name{u"中奖号码", Column::Number}, Name{u"开奖结果", Column::Number},
        Name{u"百位", Column::Hundreds},   Name{u"十位", Column::Tens},       Name{u"个位", Column::Ones},
        Name{u"第一位", Column::Hundreds}, Name{u"第二位", Column::Tens},     Name{u"第三位", Column::Ones},
        Name{u"日期", Column::Date},       Name{u"开奖日期", Column::Date},   Name{u"开奖时间", Column::Date},
    };
    name = name.trimmed();
    // Trimmed and with one trailing colon dropped before the case-insensitive match, so "Issue:"
    // names the issue column.
    if (name.endsWith(u':') || name.endsWith(u'：'))
        name.chop(1);
    for (const Name& known : names)
        if (name.compare(known.text, Qt::CaseInsensitive) == 0)
            return known.column;
    return Column::Other;
}
