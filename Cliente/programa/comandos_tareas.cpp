#include <QCoreApplication>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/intercambio/frmQVExpDeclarantes.h"
#include "Cliente/intercambio/frmQVImpDeclarantes.h"
#include "Cliente/programa/cableado.h"
#include "Cliente/shell/principal/comandos_tareas.h"
#include "Comun/ganchos.h"

namespace Programa {

namespace {

void NuevoDeclarante() {
    Comun::Ganchos::PunteroOcupado ocupado;
    gDeclarante().Modo = 2;
    gDeclarante().InicializaDatos();
    gDeclarante().Procedencia = 0;
    frmQVDeclarante::Mostrar();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AbrirDeclarante() {
    Comun::Ganchos::PunteroOcupado ocupado;
    gListaDeclarantes().vBufferDeclarantes = gListaDeclarantes().ObtenerDeclarantes();
    const Comun::Variant& lista = gListaDeclarantes().vBufferDeclarantes;
    if (lista.EsNull() || lista.UBound(2) < 1) return;
    gListaDeclarantes().Modo = 0;
    frmQVListaDeclarantes::Mostrar();
}

void BorrarDeclarante() {
    Comun::Ganchos::PunteroOcupado ocupado;
    gListaDeclarantes().vBufferDeclarantes = gListaDeclarantes().ObtenerDeclarantes();
    if (gDeclarante().NumDeclarante() <= 0) return;
    gListaDeclarantes().Modo = 1;
    frmQVListaDeclarantes::Mostrar();
}

// The chooser is skipped: the entry holds the declarant's key.
void AbrirDeclaranteReciente(const QString& clave) {
    Comun::Ganchos::PunteroOcupado ocupado;
    gDeclarante().CSDE = clave.toInt();
    gDeclarante().Modo = 0;
    gDeclarante().InicializaDatos();
    Destinos::MostrarEleccionFormulario();
}

void ExportarDeclarantes() { frmQVExpDeclarantes::Mostrar(); }

void ImportarDeclarantes() {
    Comun::Ganchos::PunteroOcupado ocupado;
    frmQVImpDeclarantes::Mostrar();
}

}  // namespace

void InstalarComandosTareas() {
    ComandosTareas::NuevoDeclarante = NuevoDeclarante;
    ComandosTareas::AbrirDeclarante = AbrirDeclarante;
    ComandosTareas::BorrarDeclarante = BorrarDeclarante;
    ComandosTareas::AbrirDeclaranteReciente = AbrirDeclaranteReciente;
    ComandosTareas::ExportarDeclarantes = ExportarDeclarantes;
    ComandosTareas::ImportarDeclarantes = ImportarDeclarantes;
}

}  // namespace Programa
