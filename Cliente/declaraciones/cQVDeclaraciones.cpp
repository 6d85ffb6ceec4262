#include "cQVDeclaraciones.h"

cQVDeclaraciones& gDeclaraciones() {
    static cQVDeclaraciones declaracion;
    return declaracion;
}
