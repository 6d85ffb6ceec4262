#pragma once

class QFileDialog;

namespace GeneralQV {

// Qt's file dialog as the program shows it, whoever opens it: wide enough for
// the names of its side bar and the headings of its columns, its columns as
// wide as the files they list, and the sizes and dates of the files written
// in the program's language (Qt writes them in the system's). The size given
// here is its least: the user can make it larger, up to its screen's
// available area, to read a long name.
void PrepararDialogoFichero(QFileDialog* dialogo);

}  // namespace GeneralQV
