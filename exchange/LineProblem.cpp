/*
 * Explains why a line gave no draw. LineProblem::of rejects full-width digits first, then splits
 * the line into at most twelve cells and looks for the first cell that holds an issue. Along the
 * way it flags a "第…期" form run together with its number. It then skips dates, times, weekdays and
 * label-only cells and judges the next cell as the number.
 */
#include "exchange/LineProblem.h"

#include "exchange/DrawFields.h"

#include <QVarLengthArray>

using namespace DrawFields;

namespace {

struct Cell
{
    QStringView text;
    // Lets the split-number message name the separator that actually split it.
    bool afterComma = false; // a comma is among the separators before it
};

bool isComma(QChar c)
{
    return c == u',' || c == u'，';
}

bool separates(QChar c)
{
    // A run of any of these makes one break between cells, so "2026001 ,073" gives two cells.
    return c == u' ' || c == u'\u3000' || c == u'\u00A0' || c == u'\t' || c == u';' || c == u'；' || c == u'|' ||
           isComma(c);
}


bool fullWidthDigits(QStringView text)
{
    for (QChar c : text)
        if (c >= u'０' && c <= u'９')
            return true;
    return false;
}

// The first cells of the line: enough for a name, an issue, a date, a time,
// a weekday and a number in parts.
QVarLengthArray<Cell, 12> cellsOf(QStringView line)
{
    QVarLengthArray<Cell, 12> cells;
    qsizetype i = 0;
    // Text past the twelfth cell is never looked at.
    while (cells.size() < 12) {
        bool comma = false;
        while (i < line.size() && separates(line[i]))
            comma = isComma(line[i++]) || comma;
        if (i >= line.size())
            break;
        const qsizetype start = i;
        while (i < line.size() && !separates(line[i]))
            ++i;
        cells.append({line.mid(start, i - start), comma});
    }
    return cells;
}


// "第2026001期：073" or "第2026001期：": the issue's form with something run into it.
bool runIntoIssue(QStringView cell)
{
    if (!cell.startsWith(u'第'))
        return false;
    const qsizetype mark = cell.indexOf(u'期');
    // Needs at least one character between 第 and 期, so "第期" is not taken for this form.
    return mark > 1 && allDigits(cell.mid(1, mark - 1));
}

} // namespace

QString LineProblem::of(QStringView line)
{
    if (fullWidthDigits(line))
        return QStringLiteral("含有全角数字（如“１２３”），请改为半角数字");
    const auto cells = cellsOf(line);
    qsizetype at = 0;
    // Cells before the issue, such as a name, are passed over.
    while (at < cells.size() && issueOf(withoutLabel(cells[at].text)).isEmpty()) {
        if (runIntoIssue(cells[at].text)) {
            const QStringView after = cells[at].text.mid(cells[at].text.indexOf(u'期') + 1);
            // A bare trailing colon counts as nothing only when no cell follows.
            const bool nothingAfter = (after.isEmpty() || after == u"：" || after == u":") && at + 1 == cells.size();
            return nothingAfter ? QStringLiteral("“第…期”的写法后面没有号码")
                                : QStringLiteral("“第…期”的写法无法识别，期号和号码之间请用空格或逗号分开");
        }
        ++at;
    }
    if (at == cells.size())
        return QStringLiteral("没有期号：期号是5位或7位数字");
    ++at;
    while (at < cells.size() && (isDate(cells[at].text) || isTime(cells[at].text) || isWeekday(cells[at].text) ||
                                 withoutLabel(cells[at].text).isEmpty()))
        ++at;
    if (at == cells.size())
        return QStringLiteral("只有期号，没有号码");
    const QStringView number = withoutLabel(cells[at].text);
    if (allDigits(number)) {
        if (number.size() > 3)
            return QStringLiteral("号码超过三位数字");
        // For "2026001 07 3", "07" and "3" make three digits together, so the number was split by
        // a blank.
        if (at + 1 < cells.size() && allDigits(cells[at + 1].text) && number.size() + cells[at + 1].text.size() <= 3)
            return cells[at + 1].afterComma ? QStringLiteral("号码被逗号分开，请写成三位数字（如073）")
                                            : QStringLiteral("号码被空格分开，请写成三位数字（如073）");
    } else {
        return QStringLiteral("号码含有数字以外的字符");
    }
    // The line's shape looked right, with an issue and a number of at most three digits, yet it
    // still gave no draw.
    return QStringLiteral("无法识别期号和号码");
}

QString LineProblem::shortNumber(qsizetype digits)
{
    return QStringLiteral("号码只有%1位数字，可能被截断（本文件的其他号码写出了每一位，如073）").arg(digits);
}

QString LineProblem::cutLastLine()
{
    return QStringLiteral("最后一行没有换行，也不完整，可能被截断");
}
