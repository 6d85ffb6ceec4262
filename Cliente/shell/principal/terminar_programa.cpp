/*
 * Exits the process with a failure code, unless a replacement function sits in the one static
 * slot; that one is called instead, and may return to the caller.
 */
#include "Cliente/shell/principal/terminar_programa.h"

#include <cstdlib>

namespace {

std::function<void()>& TerminarPuesto() {
    static std::function<void()> terminar;
    return terminar;
}

}  // namespace

namespace GeneralQV {

void TerminarPrograma() {
    if (TerminarPuesto()) {
        TerminarPuesto()();
        return;
    }
    std::exit(EXIT_FAILURE);
}

void PonerTerminarPrograma(std::function<void()> terminar) { TerminarPuesto() = std::move(terminar); }

}  // namespace GeneralQV
