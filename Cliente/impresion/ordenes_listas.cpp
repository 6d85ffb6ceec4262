/*
 * Each command puts a one-entry selection in the shared job that gImprimir() returns, then opens a
 * window, so the job is filled first. The single-declaration commands share ImprimirUna, which
 * also sets exercise and period; the print-several command leaves those two as they were.
 */
#include "Cliente/impresion/ordenes_listas.h"

#include <QWidget>

#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/frmQVImp.h"
#include "Cliente/impresion/frmQVImpVar.h"
#include "Cliente/shell/nucleo/periodos.h"

namespace OrdenesImpresion {

namespace {

void ImprimirUna(QWidget* lista, const QString& clave, const QString& numero, std::int16_t ejercicio,
                 const QString& periodo) {
    cQVImprimir& imprimir = gImprimir();
    imprimir.Ejercicio = ejercicio;
    // toShort gives 0 when the text it gets is not a number.
    imprimir.Periodo = GeneralQV::ObtenerPeriodo(periodo).toShort();
    imprimir.vBufferImprimir = SeleccionDeUna(clave, numero);
    frmQVImp::Mostrar(lista);
    if (lista) lista->setFocus();
}

}  // namespace

void ImprimirDeclaracion073(QWidget* lista, const QString& clave, const QString& permiso, std::int16_t ejercicio,
                            const QString& periodo) {
    ImprimirUna(lista, clave, permiso, ejercicio, periodo);
}

bool ImprimirVarias073(const QString& clave, const QString& permiso, std::function<void()> despues) {
    gImprimir().vBufferImprimir = SeleccionDeUna(clave, permiso);
    return frmQVImpVar::Abrir(std::move(despues));
}

void ImprimirDeclaracion73K(QWidget* lista, const QString& clave, std::int16_t ejercicio, const QString& periodo) {
    // With no permit number here, the key fills both places.
    ImprimirUna(lista, clave, clave, ejercicio, periodo);
}

}  // namespace OrdenesImpresion
