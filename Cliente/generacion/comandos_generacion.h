#pragma once

#include <functional>

class QWidget;

// The generate command of the declaration lists of both forms.
namespace ComandosGeneracion {

// Asks for the source of a generation over the list `lista` and, once the
// user has accepted it, shows the generation window for the form in use
// (gGenDec().Declaracion). True when the generation window took over: the
// list then unloads itself. `volver` shows the list again when the
// generation window closes, by Cancelar or at the end of a run.
bool OpcionesGeneracion(QWidget* lista, std::function<void()> volver);

}  // namespace ComandosGeneracion
