#include "cQVDeclarante.h"

cQVDeclarante& gDeclarante() {
    static cQVDeclarante declarante;
    return declarante;
}
