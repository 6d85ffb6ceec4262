#pragma once

#include "cQVConexionDAO.h"

namespace Veldat {

enum class BaseDatos { Usuario, Referencia };

// The course of one public operation: the thread's connection opens the
// database of the thread's path on entry and closes it when the operation
// ends, whether it ends normally or by an error.
class OperacionBD {
public:
    explicit OperacionBD(BaseDatos base);
    ~OperacionBD();
    OperacionBD(const OperacionBD&) = delete;
    OperacionBD& operator=(const OperacionBD&) = delete;

    cQVConexionDAO& Conexion() { return conexion_; }

private:
    cQVConexionDAO& conexion_;
};

}  // namespace Veldat
