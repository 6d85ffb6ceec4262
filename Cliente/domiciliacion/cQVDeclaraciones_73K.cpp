#include "cQVDeclaraciones_73K.h"

cQVDeclaraciones_73K& gDeclaraciones_73K() {
    static cQVDeclaraciones_73K declaracion;
    return declaracion;
}
