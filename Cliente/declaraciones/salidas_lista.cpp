#include "salidas_lista.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/principal/comandos_tareas.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/interfaces/_cQVCenso.h"

namespace SalidasLista {

bool MostrarDeclarante() {
    ComandosTareas::NoDisponible();
    return false;
}

bool MostrarListaCenso() {
    ComandosTareas::NoDisponible();
    return false;
}

bool OpcionesGeneracion() {
    ComandosTareas::NoDisponible();
    return false;
}

void Imprimir(std::int16_t, std::int16_t, const Comun::Variant&) { ComandosTareas::NoDisponible(); }

bool MostrarImpresionVarias() {
    ComandosTareas::NoDisponible();
    return false;
}

void MostrarSelectorDeclarantes() {}

std::int32_t RegistrosCenso() {
    return GeneralQV::ServidorUsuario<Comun::_cQVCenso>("Veldat.cQVCenso")->NumeroDeRegCenso(gDeclarante().CSDE);
}

}  // namespace SalidasLista
