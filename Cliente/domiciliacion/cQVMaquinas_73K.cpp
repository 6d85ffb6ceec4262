#include "cQVMaquinas_73K.h"

cQVMaquinas_73K& gMaquinas_73K() {
    static cQVMaquinas_73K maquina;
    return maquina;
}
