/*
 * Makes SQLite meet disk and lock failures on demand. DiscoSimulado registers a VFS as the
 * default, which passes calls on to the system's VFS except for the writes, opens and sleeps that
 * it alters. A connection keeps the VFS it was opened with, so only those opened while the object
 * lives are affected. The callbacks are plain C functions and find the flags through gDisco, which
 * allows for one living object at a time. BloqueoAjeno and DanarDeclarantes add a held lock and a
 * damaged file.
 */
#include "fallos_disco.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "bases_prueba.h"

namespace Pruebas {

namespace {

sqlite3_vfs* gSistema = nullptr;
sqlite3_vfs gCapa{};
sqlite3_io_methods gMetodos{};
// Null when no simulation is alive. The flags are read at each call, so a test can set `lleno`
// halfway through.
const DiscoSimulado* gDisco = nullptr;

// The layer's file, with the system's file right behind it.
struct FicheroSimulado {
    // Must come first: SQLite handles the whole struct through a pointer to this member.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FicheroSimulado*>(f)->real; }

int Abrir(sqlite3_vfs*, const char* nombre, sqlite3_file* f, int flags, int* salida) {
    auto* fichero = reinterpret_cast<FicheroSimulado*>(f);
    // SQLite allocates szOsFile bytes, this struct plus the system's file, so the real file starts
    // right after the struct.
    fichero->real = reinterpret_cast<sqlite3_file*>(fichero + 1);
    if (gDisco && gDisco->soloLectura && (flags & SQLITE_OPEN_MAIN_DB))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = gSistema->xOpen(gSistema, nombre, fichero->real, flags, salida);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so it is set just
    // when the system set its own.
    f->pMethods = fichero->real->pMethods ? &gMetodos : nullptr;
    return rc;
}

void PrepararMetodos() {
    // Version 1 has no shared memory or mapping methods, so those members can stay null.
    gMetodos.iVersion = 1;
    gMetodos.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    gMetodos.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return Real(f)->pMethods->xRead(Real(f), b, n, o);
    };
    gMetodos.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        // Journals share these methods and fail too. Nothing reaches the disk, while reads,
        // truncations and locks go on working.
        if (gDisco && gDisco->lleno) return SQLITE_FULL;
        return Real(f)->pMethods->xWrite(Real(f), b, n, o);
    };
    gMetodos.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); };
    gMetodos.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
    gMetodos.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); };
    gMetodos.xLock = [](sqlite3_file* f, int n) { return Real(f)->pMethods->xLock(Real(f), n); };
    gMetodos.xUnlock = [](sqlite3_file* f, int n) { return Real(f)->pMethods->xUnlock(Real(f), n); };
    gMetodos.xCheckReservedLock = [](sqlite3_file* f, int* n) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), n);
    };
    gMetodos.xFileControl = [](sqlite3_file* f, int op, void* a) {
        return Real(f)->pMethods->xFileControl(Real(f), op, a);
    };
    gMetodos.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    gMetodos.xDeviceCharacteristics = [](sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
}

void PrepararCapa() {
    gCapa.iVersion = 2;
    gCapa.szOsFile = static_cast<int>(sizeof(FicheroSimulado)) + gSistema->szOsFile;
    gCapa.mxPathname = gSistema->mxPathname;
    gCapa.zName = "tarvelo-pruebas";
    gCapa.xOpen = Abrir;
    gCapa.xDelete = [](sqlite3_vfs*, const char* n, int s) { return gSistema->xDelete(gSistema, n, s); };
    gCapa.xAccess = [](sqlite3_vfs*, const char* n, int f, int* r) { return gSistema->xAccess(gSistema, n, f, r); };
    gCapa.xFullPathname = [](sqlite3_vfs*, const char* n, int t, char* s) {
        return gSistema->xFullPathname(gSistema, n, t, s);
    };
    gCapa.xDlOpen = [](sqlite3_vfs*, const char* n) { return gSistema->xDlOpen(gSistema, n); };
    gCapa.xDlError = [](sqlite3_vfs*, int t, char* s) { gSistema->xDlError(gSistema, t, s); };
    gCapa.xDlSym = [](sqlite3_vfs*, void* h, const char* n) { return gSistema->xDlSym(gSistema, h, n); };
    gCapa.xDlClose = [](sqlite3_vfs*, void* h) { gSistema->xDlClose(gSistema, h); };
    gCapa.xRandomness = [](sqlite3_vfs*, int t, char* s) { return gSistema->xRandomness(gSistema, t, s); };
    // The engine's wait for a lock counts its naps, not the clock: a nap that
    // ends at once lets the whole wait run out at once.
    gCapa.xSleep = [](sqlite3_vfs*, int microsegundos) { return microsegundos; };
    gCapa.xCurrentTime = [](sqlite3_vfs*, double* t) { return gSistema->xCurrentTime(gSistema, t); };
    gCapa.xGetLastError = [](sqlite3_vfs*, int t, char* s) { return gSistema->xGetLastError(gSistema, t, s); };
    gCapa.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* t) {
        return gSistema->xCurrentTimeInt64(gSistema, t);
    };
}

}  // namespace

DiscoSimulado::DiscoSimulado() {
    // Looked up once, before the layer is registered: afterwards the default would be the layer
    // itself, and its calls would go round for ever.
    if (!gSistema) {
        gSistema = sqlite3_vfs_find(nullptr);
        PrepararMetodos();
        PrepararCapa();
    }
    sqlite3_vfs_register(&gCapa, 1);
    gDisco = this;
}

DiscoSimulado::~DiscoSimulado() {
    gDisco = nullptr;
    sqlite3_vfs_unregister(&gCapa);
    sqlite3_vfs_register(gSistema, 1);
}

BloqueoAjeno::BloqueoAjeno(const std::string& archivo) {
    EXPECT_EQ(sqlite3_open_v2(archivo.c_str(), &bd_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, not at the first write.
    EXPECT_EQ(sqlite3_exec(bd_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(bd_);
}

BloqueoAjeno::~BloqueoAjeno() {
    sqlite3_exec(bd_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(bd_);
}

void DanarDeclarantes(const std::string& archivo) {
    BasesPrueba::Ejecutar(archivo,
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                          "INSERT INTO T01_DECLARANTES (T01_NIF, T01_NOMBRE) "
                          "SELECT 'N' || i, printf('%.200c', 'X') FROM n");
    const auto tamano = static_cast<std::streamoff>(std::filesystem::file_size(archivo));
    const auto pagina = static_cast<std::streamoff>(BasesPrueba::Consultar(archivo, "PRAGMA page_size").at(0).CLng());
    // Opening with both in and out keeps the contents; out alone would empty the file.
    std::fstream f(archivo, std::ios::in | std::ios::out | std::ios::binary);
    // With 100 pages of 4096 bytes, writing starts at 401408 and its 8192 bytes end exactly at the
    // old end, so the size stays. No b-tree page starts with 0xff.
    f.seekp(tamano - 2 * pagina);
    f << std::string(static_cast<std::size_t>(2 * pagina), '\xff');
}

}  // namespace Pruebas
