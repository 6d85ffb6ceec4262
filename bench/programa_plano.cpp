/*
 * Reads declarants from SQLite with one query and writes them as fixed-width Windows-1252 lines.
 * The caller passes ExportarPlano a JSON array of keys, such as ClavesJson builds; each row then
 * goes column by column through AnadirTexto or AnadirNumero into one reused line, and a temporary
 * file takes the place of the destination at the end. AnadirUtf8 uses the same code page table in
 * the other direction, from byte to UTF-8. PrepararBaseExportacion fills the database beforehand
 * with rows whose values fit the widths of the line.
 */
#include "programa_plano.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "sqlite_directo.h"

namespace Bench {

namespace {

// The characters of the bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr char16_t kAltos1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char Byte1252(char32_t c) {
    // These code points have the same number in Windows-1252, so only the bytes 0x80 to 0x9F need
    // the table.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // The position found is the distance from 0x80: U+201C is at index 19 and becomes 0x93.
    for (int i = 0; i < 32; ++i)
        if (kAltos1252[i] != 0 && kAltos1252[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// The columns of a line in its order, their widths and which are numbers.
constexpr const char* kLeerLineas =
    "SELECT d.T01_TIPEMP, d.T01_EMPOPE, d.T01_NIF, d.T01_NOMBRE, d.T01_SIGLAS, d.T01_VIAPUB, d.T01_NUMERO, "
    "d.T01_LETRA, d.T01_ESCALE, d.T01_PISO, d.T01_MANO, d.T01_CODPRO, d.T01_CODPOS, d.T01_CODMUN, d.T01_NOMMUN, "
    "d.T01_TELEPRE, d.T01_TELENUM FROM json_each(?) AS k CROSS JOIN T01_DECLARANTES AS d ON d.T01_CSDE = k.value";
// Both arrays go by the column index of kLeerLineas, so the three change together. The widths add
// up to 148 bytes, 150 with the line end.
constexpr int kAnchos[] = {1, 7, 9, 40, 2, 30, 5, 2, 2, 2, 3, 2, 5, 3, 25, 3, 7};
constexpr bool kNumeros[] = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1};

// The UTF-8 text in Windows-1252, cut or filled with blanks to `ancho` characters.
void AnadirTexto(std::string& linea, const unsigned char* texto, int ancho) {
    // Counts characters, not UTF-8 bytes, because each character leaves one byte in the line. A
    // null text leaves the field all blanks.
    int escritos = 0;
    for (const unsigned char* p = texto; p && *p && escritos < ancho; ++escritos) {
        char32_t c = *p++;
        if (c >= 0xC0) {
            // The lead byte tells how many continuation bytes follow and how many of its own bits
            // count: for C3 91, one follows, 0xC3 gives 3, and 3 * 64 + 0x11 is 0xD1, the letter
            // Ñ.
            int mas = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            c &= 0x3Fu >> mas;
            // Stops at a byte that is not a continuation, so a text cut short is never read past
            // its final zero.
            for (; mas > 0 && (*p & 0xC0) == 0x80; --mas) c = (c << 6) | (*p++ & 0x3F);
        }
        linea += Byte1252(c);
    }
    linea.append(static_cast<std::size_t>(ancho - escritos), ' ');
}

// The number filled with zeros to `ancho` digits; one that does not fit stops the run.
void AnadirNumero(std::string& linea, int valor, int ancho) {
    char cifras[16];
    const auto [fin, error] = std::to_chars(cifras, cifras + sizeof cifras, valor);
    const int n = static_cast<int>(fin - cifras);
    // Checked before the line is touched; it also keeps the count of zeros below from going
    // negative. 12 in a field of 5 becomes 00012.
    if (valor < 0 || n > ancho) throw std::runtime_error("un número no cabe en su campo");
    linea.append(static_cast<std::size_t>(ancho - n), '0');
    linea.append(cifras, static_cast<std::size_t>(n));
}

}  // namespace

void AnadirUtf8(std::string& texto, unsigned char byte) {
    // A byte without a character in the table, such as 0x81, keeps its own number as its code
    // point.
    const char32_t c = byte >= 0x80 && byte < 0xA0 && kAltos1252[byte - 0x80] ? kAltos1252[byte - 0x80] : byte;
    if (c < 0x80) {
        texto += static_cast<char>(c);
    } else if (c < 0x800) {
        texto += static_cast<char>(0xC0 | (c >> 6));
        texto += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes reach every character of the table: 0x20AC becomes E2 82 AC.
        texto += static_cast<char>(0xE0 | (c >> 12));
        texto += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texto += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// 3 gives [1,2,3]; 0 gives [], for which the query returns no rows.
std::string ClavesJson(int cuantas) {
    std::string claves = "[";
    for (int clave = 1; clave <= cuantas; ++clave) {
        if (clave > 1) claves += ',';
        claves += std::to_string(clave);
    }
    return claves + "]";
}

void ExportarPlano(const std::string& base, const std::string& claves, const std::string& destino) {
    sqlite3* bd = nullptr;
    Comprobar(bd, sqlite3_open_v2(base.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr));
    sqlite3_stmt* stmt = nullptr;
    Comprobar(bd, sqlite3_prepare_v2(bd, kLeerLineas, -1, &stmt, nullptr));
    // SQLite keeps only the pointer, so the keys must stay unchanged until the statement is
    // finalized. The CROSS JOIN in the query makes SQLite walk them as the outer loop, which gives
    // the rows their order.
    sqlite3_bind_text(stmt, 1, claves.data(), static_cast<int>(claves.size()), SQLITE_STATIC);
    const std::string temporal = destino + ".tmp";
    std::FILE* fichero = std::fopen(temporal.c_str(), "wb");
    if (!fichero) throw std::runtime_error("no se pudo crear " + temporal);
    std::string linea;
    int paso;
    while ((paso = sqlite3_step(stmt)) == SQLITE_ROW) {
        linea.clear();
        for (int c = 0; c < 17; ++c) {
            if (kNumeros[c])
                AnadirNumero(linea, sqlite3_column_int(stmt, c), kAnchos[c]);
            else
                AnadirTexto(linea, sqlite3_column_text(stmt, c), kAnchos[c]);
        }
        linea += "\r\n";
        if (std::fwrite(linea.data(), 1, linea.size(), fichero) != linea.size())
            throw std::runtime_error("no se pudo escribir " + temporal);
    }
    // The loop also ends on an error, so the last result is checked before the file can replace
    // the destination.
    Comprobar(bd, paso);
    sqlite3_finalize(stmt);
    sqlite3_close(bd);
    // The order matters: the C buffer goes to the system, the system's copy to disk, and only then
    // does the rename show the file under its final name. The first failure skips the rest, so the
    // destination keeps its former content.
    if (std::fflush(fichero) != 0 || ::fsync(fileno(fichero)) != 0 || std::fclose(fichero) != 0 ||
        std::rename(temporal.c_str(), destino.c_str()) != 0)
        throw std::runtime_error("no se pudo terminar " + destino);
}

void PrepararBaseExportacion(const std::string& base, int declarantes) {
    sqlite3* bd = nullptr;
    Comprobar(bd, sqlite3_open_v2(base.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr));
    // The UPDATE follows the INSERT so that old and new rows alike get the long texts. The
    // remainder cuts phone numbers to seven digits: 600000123 becomes 123, which the export fills
    // to 0000123. One transaction means one commit for all the rows.
    const std::string ampliar =
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT MAX(T01_CSDE) + 1 FROM T01_DECLARANTES UNION ALL SELECT i + 1 FROM n "
        "WHERE i < " + std::to_string(declarantes) + ") "
        "INSERT INTO T01_DECLARANTES (T01_CSDE, T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_SIGLAS, T01_VIAPUB, "
        "T01_NUMERO, T01_CODPRO, T01_CODMUN, T01_CODPOS, T01_TELEPRE, T01_TELENUM) "
        "SELECT i, 'B', printf('OB%05d', i % 100000), printf('%08dX', i), 'CL', 'MAYOR', i % 200, 60, 12, 60012, "
        "944, 600000000 + i FROM n;"
        "UPDATE T01_DECLARANTES SET T01_NOMBRE = 'EMPRESA ÑANDÚ ' || T01_CSDE, T01_NOMMUN = 'HARRIZURI/PEÑALBERA', "
        "T01_TELENUM = T01_TELENUM % 10000000;"
        "COMMIT;";
    Comprobar(bd, sqlite3_exec(bd, ampliar.c_str(), nullptr, nullptr, nullptr));
    sqlite3_close(bd);
}

}  // namespace Bench
