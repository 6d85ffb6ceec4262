/*
 * Lists the stored declarants and opens or deletes the picked one, as gListaDeclarantes().Modo
 * says. Form_Load reads the list through gListaDeclarantes, whose buffer is just a carrier: the
 * model takes it over and leaves it empty. Enter, a double click and the accept button all lead to
 * Aceptar, which puts the row's key in gDeclarante().CSDE before it loads or deletes. View column
 * 0 is the hidden key, so heading label i belongs to view column i + 1. Code that changes the
 * selection calls PresentaBotones afterwards, as filling the list does not set the button.
 */
#include "frmQVListaDeclarantes.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

#include <memory>
#include <utility>
#include <vector>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/shell/formularios/boton_imagen.h"
#include "Cliente/shell/formularios/columna_clave.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/listas_referencia.h"
#include "Cliente/shell/formularios/modelo_arreglo.h"
#include "Cliente/shell/formularios/pulsable.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/mensajes/registro_desaparecido.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/principal/menu_principal.h"
#include "Comun/ganchos.h"

namespace {

constexpr const char* kVentana = "frmQVListaDeclarantes";

// Columns after the hidden key: NIF, name, municipality, province (twips).
// The municipality and the province are as wide as the longest names of the
// reference data need ("SANTA OLAIA DE VALDORA", "SANTA CRUZ TENERIFEKOA").
constexpr int kAnchoNif = 1500;  // the width a list gives a column by default
// Indexed by view column. The hidden key has width 0 and so adds nothing to AnchoLista.
constexpr int kAnchos[] = {0, kAnchoNif, 4500, 2550, 2550};
// Text numbers for CargarTexto. The key column has no entry, so index 0 belongs to view column 1;
// the same holds for the labels' numbers below.
constexpr int kTitulosColumnas[] = {35, 36, 71, 69};
constexpr int kTitulosEtiquetas[] = {59, 60, 71, 69};

// Places in pixels.
constexpr int kMargen = 10;
constexpr int kArribaBanda = 58;
constexpr int kAltoBanda = 20;
constexpr int kAltoLista = 300;
constexpr int kMarcoLista = 2;
// Whole-number division: 250 / 15 gives 16 pixels.
constexpr int kBarraVertical = 250 / 15;

// The columns of ListaDeclarantes (key, NIF, name, municipality, province
// code) as the chooser shows them: the key in four digits, the texts without
// their blanks, the province by its name.
std::vector<GeneralQV::ColumnaArreglo> ColumnasDeclarantes() {
    auto texto = [](int columna) {
        // The reader made by TextoDe is kept inside the lambda, since the model calls it long
        // after this function has returned.
        return [tal = GeneralQV::TextoDe(columna)](const Comun::Variant& lista, int fila) { return tal(lista, fila).trimmed(); };
    };
    auto provincia = [](const Comun::Variant& lista, int fila) {
        return GeneralQV::NombreProvincia(lista(4, fila).CInt()).trimmed();
    };
    auto clave = [](const Comun::Variant& lista, int fila) {
        // Key 27 shows as "0027". With equal lengths the order of the texts is the order of the
        // numbers, up to 9999; a longer key is not cut.
        return QString::number(lista(0, fila).CLng()).rightJustified(4, QLatin1Char('0'));
    };
    std::vector<GeneralQV::ColumnaArreglo> columnas{{QStringLiteral("Clave"), clave}};
    // Columns 1 to 3 have the same number in the array and in the view, while their titles start
    // at index 0.
    for (int columna = 1; columna <= 3; ++columna) {
        columnas.push_back({GeneralQV::CargarTexto(kTitulosColumnas[columna - 1]), texto(columna)});
        // Set for the columns that show an array column's own text. The key and the province are
        // worked out from theirs and name no origin.
        columnas.back().origen = columna;
    }
    columnas.push_back({GeneralQV::CargarTexto(kTitulosColumnas[3]), provincia});
    return columnas;
}

// The columns side by side, with the list's frame and room for its vertical
// scroll bar, so that no row needs scrolling sideways.
int AnchoLista() {
    int ancho = 2 * kMarcoLista + kBarraVertical;
    for (int twips : kAnchos) ancho += GeneralQV::TwipsAPixeles(twips);
    return ancho;
}

}  // namespace

// Builds and places the controls, with the list still empty and the buttons without text:
// Form_Load fills both in. Horizontal places derive from AnchoLista, so a change in kAnchos moves
// the buttons and the minimum size too.
frmQVListaDeclarantes::frmQVListaDeclarantes() : VentanaTarea(kVentana) {
    lblDeclarantes_ = GeneralQV::CrearTitulo(this, "lblDeclarantes");
    lblDeclarantes_->setGeometry(kMargen, 8, AnchoLista(), 20);
    lblCabecera_ = GeneralQV::CrearEtiqueta(this, "lblCabecera");
    lblCabecera_->setGeometry(kMargen, 30, AnchoLista(), 20);

    auto* shpColumn = GeneralQV::CrearControl<QFrame>(this, "shpColumn");
    shpColumn->setFrameShape(QFrame::Panel);
    shpColumn->setFrameShadow(QFrame::Raised);
    shpColumn->setGeometry(kMargen, kArribaBanda, AnchoLista(), kAltoBanda);
    for (int i = 0; i < 4; ++i) {
        const QByteArray nombre = "lblCol" + QByteArray::number(i + 1);
        lblCol_[i] = GeneralQV::CrearEtiqueta(this, nombre.constData());
    }
    // The NIF and name headings sort; those of municipality and province do not react to a click.
    // The argument is the view column, one more than the label's index.
    GeneralQV::HacerPulsable(lblCol_[0], [this] { Ordenar(1); });
    GeneralQV::HacerPulsable(lblCol_[1], [this] { Ordenar(2); });
    picOrden_ = GeneralQV::CrearEtiqueta(this, "picOrden", QStringLiteral("▲"));
    picOrden_->setGeometry(0, kArribaBanda + 2, 14, kAltoBanda - 4);
    // Hidden until a column is sorted, which RellenarLista does for the first time.
    picOrden_->setVisible(false);

    declarantes_ = new GeneralQV::ModeloArreglo(ColumnasDeclarantes());
    lsvDeclarantes_ = GeneralQV::CrearVistaLista(this, "lsvDeclarantes", declarantes_);
    lsvDeclarantes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lsvDeclarantes_->setGeometry(kMargen, kArribaBanda + kAltoBanda, AnchoLista(), kAltoLista);
    // Enter, Space and the arrow keys are handled in eventFilter.
    lsvDeclarantes_->installEventFilter(this);
    connect(lsvDeclarantes_, &QTreeView::clicked, this,
            Orden("lsvDeclarantes_Click", &frmQVListaDeclarantes::PresentaBotones));
    // Aceptar raises its errors, so this handler needs a protected run of its own, as the button
    // and the keys have.
    connect(lsvDeclarantes_, &QTreeView::doubleClicked, this, [this] {
        GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.lsvDeclarantes_DblClick", [this] {
            if (GeneralQV::FilaSeleccionada(lsvDeclarantes_)) Aceptar();
        });
    });

    // 58 + 20 + 300 + 12 puts the buttons at 390.
    const int arribaBotones = kArribaBanda + kAltoBanda + kAltoLista + 12;
    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", QString());
    cmdCancelar_ = GeneralQV::CrearBoton(this, "cmdCancelar", QString());
    // Kept as a member because AnadirCaptions changes its icon with the mode; the cancel image
    // stays the same and needs no member.
    picAceptar_ = GeneralQV::CrearBotonImagen(this, "picAceptar", QStyle::SP_DialogOkButton, cmdAceptar_);
    auto* picCancelar = GeneralQV::CrearBotonImagen(this, "picCancelar", QStyle::SP_DialogCancelButton, cmdCancelar_);
    const int derecha = kMargen + AnchoLista();
    cmdCancelar_->setGeometry(derecha - 110, arribaBotones, 110, 28);
    picCancelar->setGeometry(derecha - 110 - 26, arribaBotones + 3, 22, 22);
    cmdAceptar_->setGeometry(derecha - 110 - 30 - 110, arribaBotones, 110, 28);
    picAceptar_->setGeometry(derecha - 110 - 30 - 110 - 26, arribaBotones + 3, 22, 22);
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmQVListaDeclarantes::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmQVListaDeclarantes::cmdCancelar_Click);

    setMinimumSize(derecha + kMargen, arribaBotones + 28 + kMargen);
}

void frmQVListaDeclarantes::Mostrar() { VentanaTarea::Mostrar([] { return new frmQVListaDeclarantes; }); }

void frmQVListaDeclarantes::Form_Load() {
    // The menus are off before the list is read: a failure to read it is
    // shown over a main window that is already given to the chooser.
    GeneralQV::Deshabilitar_menu();
    // The order matters: PresentaBotones comes last because it depends on the row that filling the
    // list selects.
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.Form_Load", [this] {
        InicializarDatos();
        AnadirCaptions();
        PresentaBotones();
    });
}

void frmQVListaDeclarantes::Form_Activate() { lsvDeclarantes_->setFocus(); }

// Runs on loading and again from Aceptar when the chosen declarant turns out to be gone, so it
// must work on a list that is already filled.
void frmQVListaDeclarantes::InicializarDatos() {
    try {
        // The model lets go of the list it shows before the next one is read, so that a reload
        // does not hold two at once.
        declarantes_->Mostrar(nullptr);
        cQVListaDeclarantes& lista = gListaDeclarantes();
        // What the menu command read to check the list goes before the new read:
        // at 100,000 declarants a list is tens of megabytes.
        lista.vBufferDeclarantes = Comun::Variant();
        lista.vBufferDeclarantes = lista.ObtenerDeclarantes();
        // Widths and headings are set before the filling, which puts the sort marker beside its
        // heading.
        InicializarLista();
        RellenarLista();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.InicializarDatos\n");
    }
}

void frmQVListaDeclarantes::InicializarLista() {
    try {
        // Headings start one pixel inside the list's left edge. At 15 twips to the pixel they fall
        // at 11, 111, 411 and 581.
        int izquierda = lsvDeclarantes_->x() + 1;
        for (int columna = 0; columna < 5; ++columna) {
            const int ancho = GeneralQV::TwipsAPixeles(kAnchos[columna]);
            lsvDeclarantes_->setColumnWidth(columna, ancho);
            // The hidden key has a width to set but no heading. Skipping it here also keeps
            // columna - 1 from reaching -1.
            if (columna == 0) continue;
            lblCol_[columna - 1]->setGeometry(izquierda, kArribaBanda + 2, ancho, kAltoBanda - 4);
            izquierda += ancho;
        }
        GeneralQV::OcultarColumnaClave(lsvDeclarantes_);
        // Keeps the marker above the headings, whose areas it shares.
        picOrden_->raise();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.InicializarLista\n");
    }
}

// Needs vBufferDeclarantes freshly read and leaves it empty: whoever wants the list afterwards
// must ask the model or read it again.
void frmQVListaDeclarantes::RellenarLista() {
    try {
        // The model takes the list whole, not a copy; the view asks only for
        // the rows it shows.
        declarantes_->Mostrar(
            std::make_shared<const Comun::Variant>(std::exchange(gListaDeclarantes().vBufferDeclarantes, Comun::Variant())));
        lsvDeclarantes_->header()->setSortIndicator(1, Qt::AscendingOrder);
        GeneralQV::MostrarOrdenColumna(lsvDeclarantes_, 1, this, picOrden_);
        // Comes after the ordering, so that the selected row is the first one as shown.
        GeneralQV::SeleccionarPrimerElemento(lsvDeclarantes_);
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.RellenarLista\n");
    }
}

void frmQVListaDeclarantes::AnadirCaptions() {
    try {
        // Mode 0 gives the texts and icon for opening; any other value gives those for deleting,
        // the same split that Aceptar makes.
        const bool abrir = gListaDeclarantes().Modo == 0;
        setWindowTitle(GeneralQV::CargarTexto(abrir ? 6 : 7));
        cmdAceptar_->setText(GeneralQV::CargarTexto(abrir ? 28 : 30));
        picAceptar_->setIcon(QApplication::style()->standardIcon(abrir ? QStyle::SP_DialogOpenButton : QStyle::SP_TrashIcon));
        cmdCancelar_->setText(GeneralQV::CargarTexto(29));
        lblCabecera_->setText(GeneralQV::CargarTexto(1));
        lblDeclarantes_->setText(GeneralQV::CargarTexto(31));
        // The blank keeps the text off the heading's left edge.
        for (int i = 0; i < 4; ++i) lblCol_[i]->setText(QStringLiteral(" ") + GeneralQV::CargarTexto(kTitulosEtiquetas[i]));
        // The sort marker stays beside its heading's new text.
        if (picOrden_->isVisibleTo(this))
            GeneralQV::ColocarMarcadorOrden(lsvDeclarantes_, lsvDeclarantes_->header()->sortIndicatorSection(), this,
                                            picOrden_);
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.AnadirCaptions\n");
    }
}

// Accept is enabled while a row is selected, so an empty list leaves it disabled.
void frmQVListaDeclarantes::PresentaBotones() {
    try {
        cmdAceptar_->setEnabled(GeneralQV::FilaSeleccionada(lsvDeclarantes_));
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.PresentaBotones\n");
    }
}

// The order is ascending each time: a second click on the same heading does not reverse it. The
// selection moves to the first row, so a declarant selected before the sort does not stay
// selected.
void frmQVListaDeclarantes::Ordenar(int columna) {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.lblCol_Click", [&] {
        lsvDeclarantes_->header()->setSortIndicator(columna, Qt::AscendingOrder);
        GeneralQV::MostrarOrdenColumna(lsvDeclarantes_, static_cast<std::int16_t>(columna), this, picOrden_);
        GeneralQV::SeleccionarPrimerElemento(lsvDeclarantes_);
        PresentaBotones();
    });
}

// Enter and Space are handled on the press and kept from the list. The arrows are handled on the
// release, when the list has already moved its current row, and the event then goes on to the base
// class.
bool frmQVListaDeclarantes::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != lsvDeclarantes_) return VentanaTarea::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.lsvDeclarantes_KeyPress", [&] {
                // Space selects the current row without accepting it; Enter accepts, but not
                // without a selected row.
                if (tecla == Qt::Key_Space) {
                    GeneralQV::SeleccionarFilaActual(lsvDeclarantes_);
                    PresentaBotones();
                } else if (GeneralQV::FilaSeleccionada(lsvDeclarantes_)) {
                    Aceptar();
                }
            });
            // The key is used up even when Enter found no selected row.
            return true;
        }
    } else if (evento->type() == QEvent::KeyRelease) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Left || tecla == Qt::Key_Up || tecla == Qt::Key_Right || tecla == Qt::Key_Down)
            GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.lsvDeclarantes_KeyUp", [this] {
                GeneralQV::SeleccionarFilaActual(lsvDeclarantes_);
                PresentaBotones();
            });
    }
    return VentanaTarea::eventFilter(objeto, evento);
}

void frmQVListaDeclarantes::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.cmdAceptar_Click", [this] {
        if (GeneralQV::FilaSeleccionada(lsvDeclarantes_)) Aceptar();
    });
}

// Needs a selected row and does not check for one: its three callers do so first.
void frmQVListaDeclarantes::Aceptar() {
    try {
        Comun::Ganchos::PunteroOcupado ocupado;
        const int fila = GeneralQV::FilaActual(lsvDeclarantes_);
        // Set in both modes, as the load and the deletion below both work on the current
        // declarant. Valor takes the column first and the row second; Texto, further down, takes
        // them the other way round.
        gDeclarante().CSDE = declarantes_->Valor(0, fila).CLng();
        if (gListaDeclarantes().Modo == 0) {
            gDeclarante().Modo = 0;
            // True means that the record is no longer stored. Any other error leaves through the
            // catch below, and the chooser stays open.
            if (GeneralQV::RegistroDesaparecido([] { gDeclarante().InicializaDatos(); })) {
                // Listed, then deleted by another copy of the program: the
                // list shows again who is stored.
                GeneralQV::AvisarRegistroDesaparecido(windowTitle());
                InicializarDatos();
                // The list just read may be empty, and Accept must then be disabled. The return
                // keeps the chooser open for another choice.
                PresentaBotones();
                return;
            }
            // Cleared before the next window opens, so that no selection made earlier carries over
            // to this declarant.
            gListaDeclaraciones().SelCSCI = 0;
            // The chooser goes once the form's list has taken over.
            Destinos::MostrarEleccionFormulario();
        } else {
            const QString texto = GeneralQV::CargarTexto(57) + declarantes_->Texto(fila, 1) + GeneralQV::CargarTexto(58);
            // Answer 1 alone deletes. The question names the declarant by the NIF in view column
            // 1.
            if (GeneralQV::Mensaje(texto, GeneralQV::CargarTexto(7), false) == 1)
                gDeclarante().EliminarDeclarante(gDeclarante().TieneDeclaraciones());
        }
        // Reached in both modes, also when the user refuses the deletion. The return above is the
        // one way to finish without unloading.
        Descargar();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.cmdAceptar_Click\n");
    }
}

void frmQVListaDeclarantes::cmdCancelar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.cmdCancelar_Click", [this] {
        // Comes before unloading: if it raises an error, Descargar is not reached and the chooser
        // stays.
        Cancelar();
        Descargar();
    });
}

// Loads the current declarant again before the chooser goes. The result is dropped on purpose, so
// a gone record passes in silence, while other errors still reach the caller.
void frmQVListaDeclarantes::Cancelar() {
    Comun::Ganchos::PunteroOcupado ocupado;
    // A current declarant that another copy deleted meanwhile is forgotten:
    // nothing to tell on the way out.
    GeneralQV::RegistroDesaparecido([] { gDeclarante().InicializaDatos(); });
}

// Does the same work as the Cancel button but leaves out Descargar, which is not called here.
bool frmQVListaDeclarantes::CerrarDesdeFuera() {
    Cancelar();
    return true;
}
