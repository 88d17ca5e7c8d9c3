#pragma once

// Writing one draw row, shared by the entry's append and the import, and the
// condition every read of draws keeps to.

#include "core/DrawRecord.h"

#include <QString>

class Statement;

// insert into T (qs, A10, ..., LargeString) values (?, ..., ?)
QString drawInsertSql(const QString& table);
// Binds every column of the record to a statement of drawInsertSql.
void bindDrawRecord(Statement& insert, const DrawRecord& record);

// True for a row that holds a draw the entry could have made: an issue of
// five or seven digits and a number of three (storedIssueProblem and
// storedNumberProblem in words). Only the issue and the number are looked
// at, both held by the read index, so a range read still keeps to the index;
// and only through length(), typeof() and glob, so no value is handed out
// whatever its size. A row it refuses is read only by unusableRows.
QString drawRowCondition();
