#pragma once

// The plain program of the transfer-file benchmarks: the same work as the
// program's export and import, written with SQLite's C API and the C++
// library alone (its own Windows-1252 table, a plain file write).

#include <string>

namespace Bench {

// Appends the character of a Windows-1252 byte to a UTF-8 text.
void AnadirUtf8(std::string& texto, unsigned char byte);

// The keys 1 to `cuantas` as the plain export's one query takes them.
std::string ClavesJson(int cuantas);

// The export of the declarants of `claves` from the database `base`: the rows
// in one query, in the order of the keys, each line made by hand into a
// temporary file that takes the place of `destino` once flushed and synced.
// A failure is an exception.
void ExportarPlano(const std::string& base, const std::string& claves, const std::string& destino);

// The generated database `base` grown to `declarantes`, every declarant with
// letters outside ASCII in its name and municipality, and phone numbers of
// the file's seven digits.
void PrepararBaseExportacion(const std::string& base, int declarantes);

}  // namespace Bench
