/*
 * Opens the thread's shared connection on the chosen path for the life of one object, and closes
 * it at the end.
 */
#include "OperacionBD.h"

#include "QVGeneral.h"

namespace Veldat {

OperacionBD::OperacionBD(BaseDatos base) : conexion_(QVGeneral::gConexion()) {
    const auto& estado = QVGeneral::Estado();
    const std::string& ruta = base == BaseDatos::Usuario ? estado.mdbmod : estado.mdblec;
    try {
        conexion_.InicializaBD(ruta);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connection is closed here.
        conexion_.Cerrar();
        throw;
    }
}

OperacionBD::~OperacionBD() { conexion_.Cerrar(); }

}  // namespace Veldat
