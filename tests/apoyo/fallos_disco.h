#pragma once

#include <optional>
#include <string>

struct sqlite3;

namespace Pruebas {

// A layer over the engine's files, the engine's default while the object
// lives, for what a test run as root cannot make: with `lleno` every write
// fails as on a full disk; with `soloLectura` the databases opened from then
// on open read-only, as a file without write permission does. The engine's
// waits for a lock that another connection holds end at once, so that a test
// meets the end of the five-second wait without waiting for it.
class DiscoSimulado {
public:
    DiscoSimulado();
    ~DiscoSimulado();
    DiscoSimulado(const DiscoSimulado&) = delete;
    DiscoSimulado& operator=(const DiscoSimulado&) = delete;

    bool lleno = false;
    bool soloLectura = false;
};

// Another program that holds a database for its lifetime: a connection of
// its own in the middle of a write, which lets no other read or write it.
class BloqueoAjeno {
public:
    explicit BloqueoAjeno(const std::string& archivo);
    ~BloqueoAjeno();
    BloqueoAjeno(const BloqueoAjeno&) = delete;
    BloqueoAjeno& operator=(const BloqueoAjeno&) = delete;

private:
    sqlite3* bd_ = nullptr;
};

// What stands around the databases while a test's operation runs: the layer
// over the engine's files and, once set, another program's lock.
struct EntornoDatos {
    DiscoSimulado disco;
    std::optional<BloqueoAjeno> bloqueo;
};

// Damages a user database as a bad disk would: many declarants are added and
// the last pages that they fill are overwritten. Its size, its schema and its
// settings row still read well; a read of the declarants' names fails.
void DanarDeclarantes(const std::string& archivo);

}  // namespace Pruebas
