#include "Cliente/shell/principal/comandos_tareas.h"

#include "Cliente/intercambio/frmQVExpDeclarantes.h"
#include "Cliente/intercambio/frmQVImpDeclarantes.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Comun/ganchos.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/idioma.h"

namespace ComandosTareas {

namespace {

constexpr int kTituloPrograma = 12;

// The windows of these tasks are not part of this version yet: say so
// plainly rather than seem to work.
void NoDisponible() {
    GeneralQV::Mensaje(GeneralQV::IDI(QStringLiteral("Esta función todavía no está disponible en esta versión."),
                                      QStringLiteral("Funtzio hau ez dago oraindik erabilgarri bertsio honetan.")),
                       GeneralQV::CargarTexto(kTituloPrograma), true);
}

}  // namespace

// Leads to the declarant editor frmQVDeclarante for a new declarant, after
// gDeclarante().Modo = 2, gDeclarante().InicializaDatos() and
// gDeclarante().Procedencia = 0.
void NuevoDeclarante() { NoDisponible(); }

// Leads to the declarant chooser frmQVListaDeclarantes with
// gListaDeclarantes.Modo = 0, when gListaDeclarantes.ObtenerDeclarantes()
// gives at least one row.
void AbrirDeclarante() { NoDisponible(); }

// Leads to the declarant chooser frmQVListaDeclarantes with
// gListaDeclarantes.Modo = 1, when gDeclarante().NumDeclarante() is above 0.
void BorrarDeclarante() { NoDisponible(); }

// Leads to the form-choice dialog frmQVOptDecl, shown modally after
// gDeclarante().CSDE = clave, gDeclarante().Modo = 0 and
// gDeclarante().InicializaDatos().
void AbrirDeclaranteReciente(const QString& clave) {
    Q_UNUSED(clave);
    NoDisponible();
}

void ExportarDeclarantes() { frmQVExpDeclarantes::Mostrar(); }

void ImportarDeclarantes() {
    Comun::Ganchos::PunteroOcupado ocupado;
    frmQVImpDeclarantes::Mostrar();
}

}  // namespace ComandosTareas
