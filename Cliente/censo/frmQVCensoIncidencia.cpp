/*
 * Shows the incidences of the last theoretical census in a list, with a legend of five lines below
 * it. Opening the window reads gCenso's buffer as it stands, so the census must have been computed
 * earlier. Only the search button computes again, and then refills the list from the new buffer.
 * The frame, the list and the common buttons come from VentanaCensoTeorico.
 */
#include "frmQVCensoIncidencia.h"

#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/periodos.h"

namespace {

constexpr int kConBarra = 520;
constexpr int kTituloLeyenda = 242;
constexpr int kPrimeraLinea = 243;
constexpr const char* kLineas[] = {"lblLeyenda1", "lblLeyenda2", "lblLeyenda3", "lblLeyenda4", "lblLeyenda5"};

}  // namespace

frmQVCensoIncidencia::frmQVCensoIncidencia() : VentanaCensoTeorico("frmQVCensoIncidencia", "frmQVCensoIncidencia") {
    DefinirColumnas({{"lblPermiso", 223, 900},
                     {"lblNivel", 221, 1255},
                     {"lblEjercicio", 37, 910},
                     {"lblPeriodo", 38, 1265, true},
                     {"lblIncidencia", 222, 770}},
                    kConBarra);
    // As wide as the list above it.
    auto* leyenda = GeneralQV::CrearControl<QGroupBox>(this, "picLeyenda");
    // The width is copied once, so the list must already have its final width here, and a later
    // change would not reach the legend.
    leyenda->setFixedWidth(lsvCenso_->width());
    auto* lineas = new QVBoxLayout(leyenda);
    lineas->addWidget(GeneralQV::CrearTitulo(leyenda, "lblLeyenda"));
    for (const char* nombre : kLineas) {
        QLabel* linea = GeneralQV::CrearEtiqueta(leyenda, nombre);
        linea->setWordWrap(true);
        lineas->addWidget(linea);
    }
    zonaInferior_->addWidget(leyenda);
    // Read and closed, as a message is: Enter closes it.
    cmdAceptar_->setDefault(true);
}

void frmQVCensoIncidencia::Mostrar() {
    auto* ventana = new frmQVCensoIncidencia;
    // The window is filled before it is shown, so it appears with its rows and captions in place.
    ventana->Form_Load();
    ventana->MostrarCentrada();
}

void frmQVCensoIncidencia::Form_Load() {
    Protegido("Form_Load", [this] {
        InicializarDatos();
        RellenarCenso();
        AnadirCaptions();
    });
}

void frmQVCensoIncidencia::AnadirCaptions() {
    using GeneralQV::CargarTexto;
    VentanaCensoTeorico::AnadirCaptions();
    const std::pair<const char*, int> textos[] = {{"lblPermiso", 223},  {"lblNivel", 221},   {"lblEjercicio", 37},
                                                  {"lblPeriodo", 38},   {"lblIncidencia", 241},
                                                  {"lblLeyenda", kTituloLeyenda}};
    for (const auto& [nombre, texto] : textos) findChild<QLabel*>(QLatin1String(nombre))->setText(CargarTexto(texto));
    // String numbers run on from the first line: i = 0 gives 243 and i = 4 gives 247. The 5 must
    // match the number of names in kLineas. The texts go in before the height is measured below,
    // since the wrapping depends on them.
    for (int i = 0; i < 5; ++i) findChild<QLabel*>(QLatin1String(kLineas[i]))->setText(CargarTexto(kPrimeraLinea + i));
    // As high as its lines wrap at its width: the window's layout would
    // measure them at its own, wider, width and give the legend too little.
    auto* leyenda = findChild<QWidget*>(QStringLiteral("picLeyenda"));
    leyenda->setMinimumHeight(leyenda->heightForWidth(leyenda->width()));
}

void frmQVCensoIncidencia::RellenarCenso() {
    Etiquetado("RellenarCenso", [this] {
        lsvCenso_->clear();
        const Comun::Variant& buffer = gCenso().BufferIncidencias;
        // The list has been cleared by now, so a Null buffer leaves it empty instead of showing
        // old rows.
        if (buffer.EsNull()) return;
        // The second dimension of the buffer holds the rows and both bounds count: bounds 0 and 4
        // make 5 rows.
        InicializarLista(buffer.UBound(2) - buffer.LBound(2) + 1);
        auto texto = [&](int columna, int fila) { return QString::fromStdString(buffer(columna, fila).CStr()); };
        for (int i = buffer.LBound(2); i <= buffer.UBound(2); ++i)
            lsvCenso_->addTopLevelItem(new QTreeWidgetItem(QStringList{
                // Each row takes buffer columns 0 to 5 in order; column 4 holds the period as a
                // number and is turned into its text.
                texto(0, i), texto(1, i), texto(2, i), texto(3, i), GeneralQV::DameStringPeriodo(buffer(4, i).CInt()),
                texto(5, i)}));
    });
}

// Recomputes both buffers and shows the incidences; the buttons stay as they are.
void frmQVCensoIncidencia::cmdBuscar_Click() {
    // Has to come first, because RellenarCenso here only reads the buffer and would otherwise show
    // the earlier result again.
    gCenso().RellenarCensoTeorico();
    RellenarCenso();
}
