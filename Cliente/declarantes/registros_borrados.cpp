#include "registros_borrados.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/ventanas_destino.h"

namespace RegistrosBorrados {

Desenlace TrasBorrado(const QString& titulo, Operacion operacion) {
    if (operacion == Operacion::Guardado)
        GeneralQV::AvisarNoGuardado(titulo);
    else
        GeneralQV::AvisarRegistroDesaparecido(titulo);
    cQVDeclarante& declarante = gDeclarante();
    if (declarante.Guardado()) return Desenlace::SinRegistro;
    declarante.Olvidar();
    Destinos::MostrarSelectorDeclarantes();
    return Desenlace::SinDeclarante;
}

bool Atender(Desenlace desenlace, const std::function<void()>& refrescar, const std::function<void()>& descargar) {
    if (desenlace == Desenlace::SinRegistro) refrescar();
    if (desenlace == Desenlace::SinDeclarante) descargar();
    return desenlace == Desenlace::Hecho;
}

}  // namespace RegistrosBorrados
