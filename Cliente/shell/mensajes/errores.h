#pragma once

#include <QString>

#include <exception>

#include "Comun/error_ejecucion.h"

namespace GeneralQV {

// The end of every error chain: the error dialog, which first writes the log.
// `detalle`, the system's own words on the failure, goes to the log only.
void ShowError(const QString& ventana, const QString& evento, const QString& descripcion,
               const QString& detalle = {});

// Inside a catch block: the error being handled goes to the error dialog; a
// failure of a data file, or a record that is no longer stored, is told in
// the program's message box instead.
void InformarErrorActual(const QString& ventana, const QString& evento);

// Runs the work of an event handler and reports any error it raises through
// ShowError, so that nothing escapes a Qt slot.
template <typename Trabajo>
void EjecutarProtegido(const char* ventana, const char* evento, Trabajo&& trabajo) {
    try {
        trabajo();
    } catch (...) {
        try {
            InformarErrorActual(QString::fromUtf8(ventana), QString::fromUtf8(evento));
        } catch (...) {
            // Nothing is left to report an error of the error dialog itself.
        }
    }
}

}  // namespace GeneralQV
