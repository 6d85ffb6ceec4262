#pragma once

#include <QString>

#include <exception>

#include "Comun/error_ejecucion.h"

namespace GeneralQV {

// The end of every error chain: the error dialog, which first writes the log.
void ShowError(const QString& ventana, const QString& evento, const QString& descripcion);

// Runs the work of an event handler and reports any error it raises through
// ShowError, so that nothing escapes a Qt slot.
template <typename Trabajo>
void EjecutarProtegido(const char* ventana, const char* evento, Trabajo&& trabajo) {
    try {
        trabajo();
    } catch (...) {
        try {
            ShowError(QString::fromUtf8(ventana), QString::fromUtf8(evento),
                      QString::fromStdString(Comun::ErrorActual().Description));
        } catch (...) {
            // Nothing is left to report an error of the error dialog itself.
        }
    }
}

}  // namespace GeneralQV
