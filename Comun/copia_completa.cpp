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

// A new file `temporal` with the bytes and the access bits of the open file
// `entrada`, on the disk; removed again when it cannot be completed. Made
// only where nothing is: a link there is not followed, whatever it points to.
// std::filesystem::copy_file answers "input/output error" for a copy cut
// short, a full disk among them: here the system's own answer is kept.
bool CopiarEnNuevo(int entrada, const fs::path& temporal, std::error_code& fallo) {
    struct stat datos {};
    if (::fstat(entrada, &datos) != 0) return AnotarFallo(fallo, errno);
    const int salida = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (salida < 0) return AnotarFallo(fallo, errno);
    // Set after the creation, so that the umask does not cut them.
    bool hecho = (::fchmod(salida, datos.st_mode & 07777) == 0 || AnotarFallo(fallo, errno)) &&
                 Trasladar(entrada, salida, fallo);
    if (::close(salida) != 0 && hecho) hecho = AnotarFallo(fallo, errno);
    if (!hecho) ::unlink(temporal.c_str());
    return hecho;
}

// What an interrupted copy left is a regular file; a link or anything else
// under that name is not the copy's to remove.
void QuitarCopiaCortada(const fs::path& temporal) {
    std::error_code ec;
    if (fs::symlink_status(temporal, ec).type() == fs::file_type::regular) fs::remove(temporal, ec);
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
    QuitarCopiaCortada(temporal);
    const int entrada = ::open(origen.c_str(), O_RDONLY | O_CLOEXEC);
    if (entrada < 0) return AnotarFallo(fallo, errno);
    bool hecho = CopiarEnNuevo(entrada, temporal, fallo);
    ::close(entrada);
    if (hecho) {
        fs::rename(temporal, destino, fallo);
        hecho = !fallo;
        if (!hecho) ::unlink(temporal.c_str());
    }
    return hecho;
}

}  // namespace Comun
