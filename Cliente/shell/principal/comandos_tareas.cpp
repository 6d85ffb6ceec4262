#include "Cliente/shell/principal/comandos_tareas.h"

#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/idioma.h"

namespace ComandosTareas {

namespace {
constexpr int kTituloPrograma = 12;
}  // namespace

// Said plainly rather than seem to work.
void NoDisponible() {
    GeneralQV::Mensaje(GeneralQV::IDI(QStringLiteral("Esta función todavía no está disponible en esta versión."),
                                      QStringLiteral("Funtzio hau ez dago oraindik erabilgarri bertsio honetan.")),
                       GeneralQV::CargarTexto(kTituloPrograma), true);
}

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

// Leads to the export window frmQVExpDeclarantes.
void ExportarDeclarantes() { NoDisponible(); }

// Leads to the import window frmQVImpDeclarantes.
void ImportarDeclarantes() { NoDisponible(); }

}  // namespace ComandosTareas
