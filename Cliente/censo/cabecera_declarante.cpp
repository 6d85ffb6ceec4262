/*
 * Places seven labels by fixed offsets from one corner and fills them from the current declarant.
 * The constructor only creates and positions them; the texts arrive with AnadirCaptions, which the
 * window calls once it is loading. The labels sit in the parent widget given by the window, and
 * this object keeps just pointers to them.
 */
#include "cabecera_declarante.h"

#include <QLabel>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/filas_legibles.h"
#include "Cliente/shell/nucleo/cadenas.h"

namespace {

constexpr int kTextoDeclarante = 2;
constexpr int kTextoNif = 59;
constexpr int kTextoEmpOpe = 162;
// Where the values start: past the longest label of either language.
constexpr int kColumnaValor = 110;
constexpr int kColumnaEmpOpe = 280;

// A label that grows with its text from its place.
void Poner(QLabel* etiqueta, const QString& texto) {
    etiqueta->setText(texto);
    // No layout manages these labels, so without this a longer text would be cut at the old width.
    etiqueta->adjustSize();
}

}  // namespace

CabeceraDeclarante::CabeceraDeclarante(QWidget* padre, const Nombres& n, int titulo, QPoint o)
    : titulo_(GeneralQV::CrearTitulo(padre, n.titulo)),
      etiquetaNombre_(GeneralQV::CrearEtiqueta(padre, n.etiquetaNombre)),
      nombre_(GeneralQV::CrearEtiqueta(padre, n.nombre)),
      etiquetaNif_(GeneralQV::CrearEtiqueta(padre, n.etiquetaNif)),
      nif_(GeneralQV::CrearEtiqueta(padre, n.nif)),
      etiquetaEmpOpe_(GeneralQV::CrearEtiqueta(padre, n.etiquetaEmpOpe)),
      empOpe_(GeneralQV::CrearEtiqueta(padre, n.empOpe)),
      idTitulo_(titulo) {
    // The name's line and its caption keep one height, so that both centre alike.
    GeneralQV::DarAltoLegible(etiquetaNombre_);
    GeneralQV::DarAltoLegible(nombre_);
    titulo_->move(o);
    etiquetaNombre_->move(o + QPoint(0, 24));
    nombre_->move(o + QPoint(kColumnaValor, 24));
    etiquetaNif_->move(o + QPoint(0, 46));
    nif_->move(o + QPoint(kColumnaValor, 46));
    // The third pair shares the NIF's line: its caption starts 280 pixels from the corner and its
    // value at 280 + 110 = 390.
    etiquetaEmpOpe_->move(o + QPoint(kColumnaEmpOpe, 46));
    empOpe_->move(o + QPoint(kColumnaEmpOpe + kColumnaValor, 46));
}

void CabeceraDeclarante::AnadirCaptions() {
    const cQVDeclarante& d = gDeclarante();
    Poner(titulo_, GeneralQV::CargarTexto(idTitulo_));
    Poner(etiquetaNombre_, GeneralQV::CargarTextoConDosPuntos(kTextoDeclarante));
    Poner(nombre_, d.Nombre);
    Poner(etiquetaNif_, GeneralQV::CargarTextoConDosPuntos(kTextoNif));
    Poner(nif_, d.NIF);
    Poner(etiquetaEmpOpe_, GeneralQV::CargarTextoConDosPuntos(kTextoEmpOpe));
    // The number is shown with a letter O in front, so 123 reads O123; the stored value is not
    // changed.
    Poner(empOpe_, QStringLiteral("O") + d.EmpOpe);
}
