/*
 * Installs the jumps between task windows as functions in Destinos, so that a window can lead to
 * another without including it. Each function prepares the shared object its target reads, then
 * shows the target. Those that return a bool tell the caller whether some window took over.
 */
#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/frmQVListaCenso.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declaraciones/frmQVOptDecl.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/declarantes/registros_borrados.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/domiciliacion/entrada_73k.h"
#include "Cliente/programa/cableado.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/principal/MDIQV.h"

namespace Programa {

namespace {
constexpr int kTituloDeclarante = 74;
}  // namespace

void InstalarDestinos() {
    Destinos::MostrarListaDeclaraciones = [] {
        frmQVListaDeclaraciones::Mostrar();
        return true;
    };
    Destinos::MostrarListaDeclaraciones_73K = Domiciliacion::MostrarListaDeclaraciones_73K;
    // From the declarant editor, after accept or cancel alike, the census list
    // selects its last row.
    Destinos::MostrarListaCenso = [] {
        // Cleared before the list is shown, so that no number selected earlier survives in the
        // shared census object.
        gCenso().SelNUMPER.clear();
        frmQVListaCenso::Mostrar();
        return true;
    };
    Destinos::EditarDeclarante = [](std::int32_t procedencia) {
        cQVDeclarante& declarante = gDeclarante();
        // The code of the list the editor will come back to, 3 or 6 from the lists' exits; it is
        // stored before loading, together with mode 0 for an existing declarant.
        declarante.Procedencia = procedencia;
        declarante.Modo = 0;
        // A declarant that another copy deleted meanwhile is said gone, and
        // the declarant chooser takes over instead.
        using RegistrosBorrados::Desenlace;
        const Desenlace desenlace =
            RegistrosBorrados::Vigilar(GeneralQV::CargarTexto(kTituloDeclarante), RegistrosBorrados::Operacion::Lectura,
                                       [&declarante] { declarante.InicializaDatos(); });
        // Only Hecho goes on to the editor. SinDeclarante returns true although no editor opens,
        // since another window has taken its place; any other outcome returns false.
        if (desenlace != Desenlace::Hecho) return desenlace == Desenlace::SinDeclarante;
        frmQVDeclarante::Mostrar();
        return true;
    };
    Destinos::MostrarSelectorDeclarantes = [] {
        gListaDeclarantes().Modo = 0;
        frmQVListaDeclarantes::Mostrar();
    };
    // The main window is asked for when the choice is shown, so it need not exist yet when the
    // wiring is done.
    Destinos::MostrarEleccionFormulario = [] { frmQVOptDecl::Mostrar(&MDIQV::Principal()); };
}

}  // namespace Programa
