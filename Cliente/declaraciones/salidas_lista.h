#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// Where the commands of the form-073 declaration list lead outside the
// declarations themselves. Each `Mostrar…` answers true once its window has
// taken over, and the list then goes; false leaves the user in the list.
// The program's wiring installs them at start.
namespace SalidasLista {

// The declarant editor, which comes back to the list (return code 3).
inline std::function<bool()> MostrarDeclarante;
// The census list, which comes back to the list.
inline std::function<bool()> MostrarListaCenso;
// The generation options, modal; true when a generation window took over.
inline std::function<bool(QWidget* lista)> OpcionesGeneracion;
// The print options for one declaration (key, permit) of one quarter (its
// exercise and period name), modal over the list.
inline std::function<void(QWidget* lista, const QString& clave, const QString& permiso, std::int16_t ejercicio,
                          const QString& periodo)>
    Imprimir;
// The batch print window with the declaration (key, permit) as its first
// selection; it ends at the form choice.
inline std::function<bool(const QString& clave, const QString& permiso)> MostrarImpresionVarias;
// The declarant chooser, where the list's close leads.
inline std::function<void()> MostrarSelectorDeclarantes;
// The current declarant's number of census records.
inline std::function<std::int32_t()> RegistrosCenso;

}  // namespace SalidasLista
