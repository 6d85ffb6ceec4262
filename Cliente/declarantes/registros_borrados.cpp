/*
 * Runs one read or save and, when its record is gone, asks Guardado whether the declarant went
 * too; Atender turns the outcome into the window's next step.
 */
#include "registros_borrados.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/shell/mensajes/registro_desaparecido.h"

namespace RegistrosBorrados {

Desenlace Vigilar(const QString& titulo, Operacion operacion, const std::function<void()>& trabajo) {
    if (!GeneralQV::RegistroDesaparecido(trabajo)) return Desenlace::Hecho;
    if (operacion == Operacion::Guardado)
        GeneralQV::AvisarNoGuardado(titulo);
    else
        GeneralQV::AvisarRegistroDesaparecido(titulo);
    cQVDeclarante& declarante = gDeclarante();
    if (declarante.Guardado()) return Desenlace::SinRegistro;
    // Forgotten before the chooser opens, so that the chooser does not start with the gone
    // declarant as the current one.
    declarante.Olvidar();
    Destinos::MostrarSelectorDeclarantes();
    return Desenlace::SinDeclarante;
}

// Hecho calls neither function.
bool Atender(Desenlace desenlace, const std::function<void()>& refrescar, const std::function<void()>& descargar) {
    if (desenlace == Desenlace::SinRegistro) refrescar();
    if (desenlace == Desenlace::SinDeclarante) descargar();
    return desenlace == Desenlace::Hecho;
}

}  // namespace RegistrosBorrados
