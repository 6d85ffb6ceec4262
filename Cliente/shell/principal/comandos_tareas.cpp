/*
 * Opens the declarant, list, export and import windows for the main window's commands. The
 * commands that work on a declarant first set the shared declarant or list object, chiefly its
 * Modo, and only then show the window, so that state has to be in place before Mostrar. Export and
 * import set no such state.
 */
#include "Cliente/shell/principal/comandos_tareas.h"

#include <QCoreApplication>

#include "Cliente/declaraciones/frmQVOptDecl.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/intercambio/frmQVExpDeclarantes.h"
#include "Cliente/intercambio/frmQVImpDeclarantes.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "Comun/ganchos.h"

namespace ComandosTareas {

void NuevoDeclarante() {
    Comun::Ganchos::PunteroOcupado ocupado;
    gDeclarante().Modo = 2;
    gDeclarante().InicializaDatos();
    gDeclarante().Procedencia = 0;
    frmQVDeclarante::Mostrar();
    // Pending events run here while `ocupado` still lives; user input stays queued, so no click
    // can start another command in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AbrirDeclarante() {
    Comun::Ganchos::PunteroOcupado ocupado;
    gListaDeclarantes().vBufferDeclarantes = gListaDeclarantes().ObtenerDeclarantes();
    const Comun::Variant& lista = gListaDeclarantes().vBufferDeclarantes;
    // A Null list, or one whose second dimension ends below 1, opens no window.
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
    // The key has to be set before InicializaDatos runs. Text that is not a number becomes 0.
    gDeclarante().CSDE = clave.toInt();
    gDeclarante().Modo = 0;
    gDeclarante().InicializaDatos();
    frmQVOptDecl::Mostrar(&MDIQV::Principal());
}

void ExportarDeclarantes() { frmQVExpDeclarantes::Mostrar(); }

void ImportarDeclarantes() {
    Comun::Ganchos::PunteroOcupado ocupado;
    frmQVImpDeclarantes::Mostrar();
}

}  // namespace ComandosTareas
