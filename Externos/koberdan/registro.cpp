// The library's two creatable classes, by the name that follows "SvrKoberdan.".
#include <string_view>

#include "cMiscelaneos.h"
#include "cSaveAsRestore.h"

extern "C" Comun::IObjeto* TarveloCrearClase(const char* clase) {
    const std::string_view nombre(clase);
    if (nombre == "cMiscelaneos") return new Koberdan::cMiscelaneos();
    if (nombre == "cSaveAsRestore") return new Koberdan::cSaveAsRestore();
    return nullptr;
}
