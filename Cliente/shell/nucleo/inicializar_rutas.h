#pragma once

#include <QString>

namespace GeneralQV {

// The file names of the user database and of the reference database.
inline constexpr char kArchivoMdbMod[] = "RIZIVIRI.mdb";
inline constexpr char kArchivoMdbLec[] = "VUDUDODU.mdb";

// The tables folder of a program folder ("/" separated), with its trailing
// separator: "Tablas" beside the folder whose path first holds "cliente" (in
// any case), else "Tablas" inside the program folder. A folder that begins
// with "cliente" leaves no room for it: error 5.
QString CarpetaTablas(const QString& carpetaPrograma);

// Sets RutaTablas, RutaMdbMod and RutaMdbLec from the program's folder.
void InicializarTodo();

}  // namespace GeneralQV
