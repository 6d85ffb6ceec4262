/*
 * Builds a grid of labels for the current declarant and fills it from gDeclarante(). Crear must
 * run before AnadirCaptions, which writes through the label pointers that Crear sets;
 * AnadirCaptions can then be repeated after a change of language or declarant.
 */
#include "bloque_declarante.h"

#include <QGridLayout>
#include <QLabel>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/filas_legibles.h"
#include "Cliente/shell/nucleo/cadenas.h"

namespace {

constexpr int kTextoTitulo = 74;
constexpr int kTextoDeclarante = 2;
constexpr int kTextoNif = 59;
constexpr int kTextoEmpOpe = 162;

}  // namespace

QGridLayout* BloqueDeclarante::Crear(QWidget* padre, QLabel* imagen) {
    auto* bloque = new QGridLayout;
    bloque->setHorizontalSpacing(GeneralQV::kAireTituloValor);
    // With a picture the columns are 0 picture, 1 label, 2 value and the title spans 3; without
    // one the labels move to column 0 and the title spans 2.
    const int columna = imagen ? 1 : 0;
    titulo_ = GeneralQV::CrearTitulo(padre, "lblDatosDte", {}, 2);
    bloque->addWidget(titulo_, 0, 0, 1, columna + 2);
    if (imagen) bloque->addWidget(imagen, 1, 0, 3, 1, Qt::AlignTop);
    // The last two parameters are references to the member pointers, so each call also stores the
    // labels it makes.
    auto fila = [&](int n, const char* etiqueta, const char* valor, QLabel*& e, QLabel*& v) {
        e = GeneralQV::CrearEtiqueta(padre, etiqueta);
        v = GeneralQV::CrearTitulo(padre, valor);
        bloque->addWidget(e, n, columna);
        bloque->addWidget(v, n, columna + 1);
    };
    fila(1, "lblDeclarante", "lblDec", etiquetaNombre_, nombre_);
    GeneralQV::DarAltoLegible(nombre_);
    fila(2, "lblNIF", "lblDNI", etiquetaNif_, nif_);
    fila(3, "lblEmpOperadora", "lblEmpOpe", etiquetaEmpOpe_, empOpe_);
    bloque->setColumnStretch(columna + 1, 1);
    return bloque;
}

void BloqueDeclarante::AnadirCaptions() {
    const cQVDeclarante& d = gDeclarante();
    titulo_->setText(GeneralQV::CargarTexto(kTextoTitulo));
    etiquetaNombre_->setText(GeneralQV::CargarTextoConDosPuntos(kTextoDeclarante));
    nombre_->setText(d.Nombre);
    etiquetaNif_->setText(GeneralQV::CargarTextoConDosPuntos(kTextoNif));
    nif_->setText(d.NIF);
    etiquetaEmpOpe_->setText(GeneralQV::CargarTextoConDosPuntos(kTextoEmpOpe));
    // Expects EmpOpe as a load leaves it, without its first letter: B12345 is shown as OB12345.
    empOpe_->setText(QStringLiteral("O") + d.EmpOpe);
}
