#pragma once

namespace Comun {

// Base of every class that the program creates by its ProgID.
class IObjeto {
public:
    virtual ~IObjeto();
};

}  // namespace Comun

// Entry point that each loadable library exports: the object of the class
// named (without the library's prefix), or null when it has no such class.
extern "C" Comun::IObjeto* TarveloCrearClase(const char* clase);

// Entry point that a library with state of its own per thread may export:
// releases what it keeps for the calling thread.
extern "C" void TarveloLiberarHilo();
