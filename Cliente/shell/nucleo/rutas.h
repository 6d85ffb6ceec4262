#pragma once

#include <QString>

namespace GeneralQV {

// Set once at start-up: the tables folder (with its trailing separator), the
// user database and the reference database that every server call is given.
inline QString RutaTablas;
inline QString RutaMdbMod;
inline QString RutaMdbLec;

}  // namespace GeneralQV
