/*
 * Connects the main window's declarant commands to the windows that carry them out. The new, open
 * and delete commands first leave their choice in the shared gDeclarante or gListaDeclarantes
 * object and then show a window, so the state has to be set before Mostrar. A recent declarant
 * goes on to the form choice through Destinos, which is looked up when the command runs, not when
 * it is installed.
 */
#include <QCoreApplication>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/intercambio/frmQVExpDeclarantes.h"
#include "Cliente/intercambio/frmQVImpDeclarantes.h"
#include "Cliente/programa/cableado.h"
#include "Cliente/shell/mensajes/registro_desaparecido.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/principal/menu_principal.h"
#include "Cliente/shell/principal/comandos_tareas.h"
#include "Comun/ganchos.h"

namespace Programa {

namespace {

constexpr int kTituloPrograma = 12;

void NuevoDeclarante() {
    Comun::Ganchos::PunteroOcupado ocupado;
    // Modo is set before InicializaDatos: 2 here for a new declarant, 0 where a stored one is read
    // by its key.
    gDeclarante().Modo = 2;
    gDeclarante().InicializaDatos();
    gDeclarante().Procedencia = 0;
    frmQVDeclarante::Mostrar();
    // Lets pending events such as paints run while the busy pointer is still up; user input is
    // held back, so a second click cannot start another command inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AbrirDeclarante() {
    Comun::Ganchos::PunteroOcupado ocupado;
    gListaDeclarantes().vBufferDeclarantes = gListaDeclarantes().ObtenerDeclarantes();
    const Comun::Variant& lista = gListaDeclarantes().vBufferDeclarantes;
    // Null is tested first, so that the bound is asked only of a real list. An upper bound of 0
    // ends the command with no window; 1 opens the chooser.
    if (lista.EsNull() || lista.UBound(2) < 1) return;
    gListaDeclarantes().Modo = 0;
    frmQVListaDeclarantes::Mostrar();
}

void BorrarDeclarante() {
    Comun::Ganchos::PunteroOcupado ocupado;
    gListaDeclarantes().vBufferDeclarantes = gListaDeclarantes().ObtenerDeclarantes();
    if (gDeclarante().NumDeclarante() <= 0) return;
    // The same chooser serves opening (0) and deleting (1). The list object is shared and keeps
    // the last command's value, so each command sets it again.
    gListaDeclarantes().Modo = 1;
    frmQVListaDeclarantes::Mostrar();
}

// The chooser is skipped: the entry holds the declarant's key.
void AbrirDeclaranteReciente(const QString& clave) {
    Comun::Ganchos::PunteroOcupado ocupado;
    // A text that is not a number gives key 0. Key and mode must both be in place before the
    // lambda below loads the declarant.
    gDeclarante().CSDE = clave.toInt();
    gDeclarante().Modo = 0;
    if (GeneralQV::RegistroDesaparecido([] { gDeclarante().InicializaDatos(); })) {
        // Deleted by another copy of the program since the menu was made:
        // the menu shows again the declarants that are stored.
        GeneralQV::AvisarRegistroDesaparecido(GeneralQV::CargarTexto(kTituloPrograma));
        GeneralQV::Habilitar_menu();
        return;
    }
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
