#include "salidas_lista.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/frmQVImp.h"
#include "Cliente/impresion/frmQVImpVar.h"
#include "Cliente/shell/principal/MDIQV.h"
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

void Imprimir(std::int16_t ejercicio, std::int16_t periodo, const Comun::Variant& seleccion) {
    gImprimir().Ejercicio = ejercicio;
    gImprimir().Periodo = periodo;
    gImprimir().vBufferImprimir = seleccion;
    frmQVImp::Mostrar(&MDIQV::Principal());
}

bool MostrarImpresionVarias() { return frmQVImpVar::Abrir({}); }

void MostrarSelectorDeclarantes() {}

std::int32_t RegistrosCenso() {
    return GeneralQV::ServidorUsuario<Comun::_cQVCenso>("Veldat.cQVCenso")->NumeroDeRegCenso(gDeclarante().CSDE);
}

}  // namespace SalidasLista
