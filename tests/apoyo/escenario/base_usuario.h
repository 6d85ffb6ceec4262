#pragma once

// The user database of the running program, read as the steps check it:
// opened read-only for each query and closed at once, so that the program
// finds it as it left it.

#include <QString>
#include <QStringList>

namespace Escenario {

// Each row of the query's result as its columns joined by "|"; a failed
// query gives one row that says why, so that the check shows it.
QStringList FilasBase(const QString& sql);
// The first column of the first row, or the empty text.
QString ValorBase(const QString& sql);

}  // namespace Escenario
