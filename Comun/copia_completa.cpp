#include "Comun/copia_completa.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace Comun {

namespace fs = std::filesystem;

namespace {

// The system's answer to the call that just failed.
bool AnotarFallo(std::error_code& fallo, int error) {
    fallo.assign(error, std::generic_category());
    return false;
}

// Every byte of `entrada` into `salida`, then to the disk.
bool Trasladar(int entrada, int salida, std::error_code& fallo) {
    std::vector<char> bloque(1 << 16);
    for (;;) {
        const ssize_t leidos = ::read(entrada, bloque.data(), bloque.size());
        if (leidos < 0 && errno == EINTR) continue;
        if (leidos < 0) return AnotarFallo(fallo, errno);
        if (leidos == 0) break;
        for (ssize_t escritos = 0; escritos < leidos;) {
            const ssize_t n = ::write(salida, bloque.data() + escritos, static_cast<size_t>(leidos - escritos));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return AnotarFallo(fallo, n < 0 ? errno : EIO);
            escritos += n;
        }
    }
    return ::fsync(salida) == 0 || AnotarFallo(fallo, errno);
}

// A new file `destino` with the bytes and the access of `origen`, on the
// disk. std::filesystem::copy_file answers "input/output error" for a copy
// cut short, a full disk among them: here the system's own answer is kept.
bool CopiarBytes(const fs::path& origen, const fs::path& destino, std::error_code& fallo) {
    const int entrada = ::open(origen.c_str(), O_RDONLY | O_CLOEXEC);
    if (entrada < 0) return AnotarFallo(fallo, errno);
    struct stat datos {};
    const int salida = ::fstat(entrada, &datos) == 0
                           ? ::open(destino.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, datos.st_mode & 07777)
                           : -1;
    bool hecho = salida >= 0 ? Trasladar(entrada, salida, fallo) : AnotarFallo(fallo, errno);
    if (salida >= 0 && ::close(salida) != 0 && hecho) hecho = AnotarFallo(fallo, errno);
    ::close(entrada);
    return hecho;
}

}  // namespace

fs::path CopiaEnCurso(const fs::path& destino) { return fs::path(destino.string() + ".copiando"); }

bool CopiarCompleto(const fs::path& origen, const fs::path& destino, std::error_code& fallo) {
    const fs::path temporal = CopiaEnCurso(destino);
    fallo.clear();
    if (!fs::is_regular_file(origen, fallo)) {
        if (!fallo) fallo = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    // What an interrupted copy left goes first: the new one takes the source's access.
    std::error_code limpieza;
    fs::remove(temporal, limpieza);
    if (CopiarBytes(origen, temporal, fallo) && (fs::rename(temporal, destino, fallo), !fallo)) return true;
    fs::remove(temporal, limpieza);
    return false;
}

}  // namespace Comun
