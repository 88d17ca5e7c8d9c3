#pragma once

// Draws in lines of text or table rows. A line lists a draw as its issue,
// then possibly a date, a time and a weekday, then the number; whatever
// follows the number (试机号, sales, prize counts) is left alone. A header
// row that names its columns (期号, 开奖号码 or 百位/十位/个位, 开奖日期, in
// any order) makes the rows under it read by column, so a 试机号 column
// before the draw's number is never taken for it; a later header row (a page
// repeats its table's header) replaces it. Cells of a row are separated by
// tabs (a web page's rendered table), commas (CSV, quotes allowed) or blanks.

#include "exchange/DrawFields.h"
#include "exchange/ImportFile.h"

#include <QStringView>
#include <memory>

class DrawRowReader
{
public:
    // `cellsWhole`: rows that cannot have been cut (a workbook's), whose
    // short numbers are a number cell's with its zeros dropped.
    explicit DrawRowReader(std::optional<Game> game = std::nullopt, bool cellsWhole = false);
    ~DrawRowReader();
    DrawRowReader(const DrawRowReader&) = delete;
    DrawRowReader& operator=(const DrawRowReader&) = delete;

    // One line or row; `line` is its number for the bad-line list. `ended`
    // is false for a text's last line when no line end follows it. Nothing
    // more is read once the draws exceed their limit (refused()).
    void read(int line, QStringView text, bool ended = true);
    bool refused() const { return m_keeper.refused(); }
    ImportFile take();

private:
    struct Header;
    bool readHeader(QStringView text);
    bool readByColumns(QStringView text, ImportLine& draw, bool& shaped, DrawFields::NumberForm& form) const;
    void cutAt(int line, QStringView text);
    void holdShort(const ImportLine& draw);
    void settleShort();

    ImportFile m_file;
    DrawKeeper m_keeper;
    // The last line that gave a draw: the same line again is only counted,
    // at the cost of a comparison.
    QString m_lastDrawLine;
    std::unique_ptr<Header> m_header;
    bool m_firstContent = true;
    // Draws whose number has one or two digits, kept only when no number of
    // the text is spelled out (m_spelled): a spreadsheet's number column.
    struct HeldShort
    {
        quint64 issue;
        int line;
        quint32 repeats; // the same line right after it
        quint16 number;
        quint8 width; // the issue's digits
    };
    std::vector<HeldShort> m_short;
    bool m_spelled = false;
    bool m_lastWasShort = false; // m_lastDrawLine is held in m_short
    bool m_cellsWhole = false;
    qsizetype m_drawCells = 0; // cells of the last draw line
};

// Every line of the text through one DrawRowReader. Lines end in CR LF, LF
// or CR alone; the last line may end with the text when `knownWhole`.
ImportFile readDrawLines(QStringView text, std::optional<Game> game = std::nullopt, bool knownWhole = false);
