#pragma once

// Writes that fail wherever the machine is: a limit on the size of the files
// that the process writes (the system answers "file too large"), for as long
// as the object lives.

#include <csignal>

#include <sys/resource.h>

namespace Pruebas {

class LimiteDeEscritura {
public:
    explicit LimiteDeEscritura(rlim_t bytes) {
        anteriorSenal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &anterior_);
        rlimit limite = anterior_;
        limite.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeEscritura() {
        ::setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, anteriorSenal_);
    }
    LimiteDeEscritura(const LimiteDeEscritura&) = delete;
    LimiteDeEscritura& operator=(const LimiteDeEscritura&) = delete;

private:
    rlimit anterior_{};
    void (*anteriorSenal_)(int) = nullptr;
};

}  // namespace Pruebas
