#pragma once

// Why a line of text holds no draw, as the list of refused lines says it:
// the forms people write that the readers do not take (full-width digits,
// "第…期" run into the number, a number split by a comma), and the lines a
// cut leaves behind.

#include <QString>
#include <QStringView>

namespace LineProblem {

// The reason a line that gave no draw was refused; never empty.
QString of(QStringView line);
// A one- or two-digit number in a text that writes every digit (073, 0 7 3).
QString shortNumber(qsizetype digits);
// The text's last line, without its line end, is not a whole line of the text.
QString cutLastLine();

} // namespace LineProblem
