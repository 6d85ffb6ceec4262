#pragma once

#include <QString>

#include <functional>

// What a task window of the current declarant does when one of its reads or
// saves meets a record that is no longer stored: another copy of the program
// deleted it meanwhile, or deleted the declarant with everything it owned.
namespace RegistrosBorrados {

enum class Operacion { Lectura, Guardado };

enum class Desenlace {
    Hecho,
    // The record is gone and the user was told: the window shows again what
    // is stored, and opens nothing on the gone record.
    SinRegistro,
    // The current declarant is gone with it: the user was told, the
    // declarant is forgotten and the declarant chooser took over; the window
    // unloads.
    SinDeclarante,
};

// Runs `trabajo`, one read or save (`operacion`); any error but a gone
// record is raised. A gone record is told to the user in the message box
// titled `titulo` and, when the current declarant is gone too, the declarant
// chooser takes over.
Desenlace Vigilar(const QString& titulo, Operacion operacion, const std::function<void()>& trabajo);

// What a window that shows stored records does after `desenlace`: `refrescar`
// (it shows again what is stored) when the record went, `descargar` (its
// own unload) when the declarant went; true when the work was done.
bool Atender(Desenlace desenlace, const std::function<void()>& refrescar, const std::function<void()>& descargar);

}  // namespace RegistrosBorrados
