/*
 * Lets the user choose the declarants to export by moving rows between two lists, the stored ones
 * on the left and the chosen ones on the right. Both models stand on one shared array, so a
 * declarant is in one list or the other. Form_Load fills the left list; the move buttons, the
 * double click and Enter shift rows, and PresentaBotones then sets which buttons work. Accepting
 * copies the chosen keys, in list order, to the export state and opens the file window.
 */
#include "frmQVExpDeclarantes.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <memory>

#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/intercambio/cQVExportaciones.h"
#include "Cliente/intercambio/frmQVFicheroAExportar.h"
#include "Cliente/shell/formularios/boton_imagen.h"
#include "Cliente/shell/formularios/columna_clave.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/filas_legibles.h"
#include "Cliente/shell/formularios/modelo_arreglo.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Comun/ganchos.h"

namespace {

constexpr const char* kVentana = "frmQVExpDeclarantes";

// Columns: the hidden key, the NIF, the name (twips).
constexpr int kAnchoNif = 1800;
constexpr int kAnchoNombre = 4000;

// Places in pixels.
constexpr int kMargen = 10;
// Both columns at 15 twips to a pixel, and 4 pixels over: 5800 / 15 is 386 in whole numbers, so a
// list is 390 wide.
constexpr int kAnchoLista = (kAnchoNif + kAnchoNombre) / 15 + 4;
constexpr int kAltoLista = 320;
constexpr int kArribaCabecera = 32;
constexpr int kArribaLista = kArribaCabecera + 20;
constexpr int kAnchoMover = 40;
// Past the left list and the move buttons, with a margin on each side of the buttons: 10 + 390 +
// 40 + 20 = 460.
constexpr int kIzquierdaExp = kMargen + kAnchoLista + kAnchoMover + 2 * kMargen;
constexpr int kAncho = kIzquierdaExp + kAnchoLista + kMargen;
constexpr int kArribaBotones = kArribaLista + kAltoLista + 12;
// The lists start at 52 and the bottom buttons at 384, so the window is at least 860 by 422.
constexpr int kAlto = kArribaBotones + 28 + kMargen;

// A list of declarants (the hidden key, the NIF, the name) as the server
// returns them.
QTreeView* Lista(QWidget* padre, const char* nombre, int izquierda) {
    // The order of the columns matters: cmdAceptar_Click reads the key as Valor(0, i), and
    // InicializarLista sets the widths of columns 1 and 2 by number.
    auto* modelo = new GeneralQV::ModeloArreglo({{QStringLiteral("Clave"), GeneralQV::TextoDe(0)},
                                                  {GeneralQV::CargarTexto(35), GeneralQV::TextoDe(1)},
                                                  {GeneralQV::CargarTexto(36), GeneralQV::TextoDe(2)}});
    QTreeView* lista = GeneralQV::CrearVistaLista(padre, nombre, modelo);
    lista->setGeometry(izquierda, kArribaLista, kAnchoLista, kAltoLista);
    // A long list scrolls by whole rows: none shows cut at its foot.
    GeneralQV::DejarFilasEnteras(lista);
    return lista;
}

QPushButton* Mover(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono, int arriba) {
    QPushButton* boton = GeneralQV::CrearBoton(padre, nombre, QString());
    boton->setIcon(QApplication::style()->standardIcon(icono));
    // The four buttons share one column, from 410 to 450, and differ only in height on the window.
    boton->setGeometry(kMargen + kAnchoLista + kMargen, arriba, kAnchoMover, 30);
    return boton;
}

}  // namespace

// Builds and connects the controls without texts or rows, which Form_Load adds later.
frmQVExpDeclarantes::frmQVExpDeclarantes() : VentanaTarea(kVentana) {
    lblDecExis_ = GeneralQV::CrearTitulo(this, "lblDecExis");
    lblDecExis_->setGeometry(kMargen, 8, kAnchoLista, 20);
    lblDecAExp_ = GeneralQV::CrearTitulo(this, "lblDecAExp");
    lblDecAExp_->setGeometry(kIzquierdaExp, 8, kAnchoLista, 20);
    // Place 0 is the left list and place 1 the right one; InicializarLista pairs headings and
    // lists by the same numbers.
    const char* numeros[] = {"lblNumero", "lblNumeroExp"};
    const char* nombres[] = {"lblNombre", "lblNombreExp"};
    for (int i = 0; i < 2; ++i) {
        lblNumero_[i] = GeneralQV::CrearEtiqueta(this, numeros[i]);
        lblNombre_[i] = GeneralQV::CrearEtiqueta(this, nombres[i]);
        for (QLabel* cabecera : {lblNumero_[i], lblNombre_[i]}) {
            cabecera->setFrameShape(QFrame::Panel);
            cabecera->setFrameShadow(QFrame::Raised);
        }
    }
    lsvDeclarantes_ = Lista(this, "lsvDeclarantes", kMargen);
    lsvDeclarantesExp_ = Lista(this, "lsvDeclarantesExp", kIzquierdaExp);
    // The other methods use these pointers without a null test, so each view must hold its
    // ModeloArreglo directly, with no proxy model between.
    existentes_ = qobject_cast<GeneralQV::ModeloArreglo*>(lsvDeclarantes_->model());
    elegidos_ = qobject_cast<GeneralQV::ModeloArreglo*>(lsvDeclarantesExp_->model());

    // With the middle at 212, the forward buttons stand at 132 and 172 and the back ones at 222
    // and 262. Each is 30 high, which leaves 20 pixels between the pairs and 10 within them.
    const int medio = kArribaLista + kAltoLista / 2;
    cmdUnoF_ = Mover(this, "cmdUnoF", QStyle::SP_ArrowRight, medio - 80);
    cmdTodosF_ = Mover(this, "cmdTodosF", QStyle::SP_MediaSeekForward, medio - 40);
    cmdUnoB_ = Mover(this, "cmdUnoB", QStyle::SP_ArrowLeft, medio + 10);
    cmdTodosB_ = Mover(this, "cmdTodosB", QStyle::SP_MediaSeekBackward, medio + 50);

    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", QString());
    cmdCancelar_ = GeneralQV::CrearBoton(this, "cmdCancelar", QString());
    auto* picAceptar = GeneralQV::CrearBotonImagen(this, "picAceptar", QStyle::SP_DialogOkButton, cmdAceptar_);
    auto* picCancelar = GeneralQV::CrearBotonImagen(this, "picCancelar", QStyle::SP_DialogCancelButton, cmdCancelar_);
    // Placed from the right edge, 850, leftwards: Cancel at 740, its picture at 714, Accept at 574
    // and its picture at 548.
    const int derecha = kAncho - kMargen;
    cmdCancelar_->setGeometry(derecha - 110, kArribaBotones, 110, 28);
    picCancelar->setGeometry(derecha - 110 - 26, kArribaBotones + 3, 22, 22);
    cmdAceptar_->setGeometry(derecha - 110 - 30 - 110 - 26, kArribaBotones, 110, 28);
    picAceptar->setGeometry(derecha - 110 - 30 - 110 - 26 - 26, kArribaBotones + 3, 22, 22);

    for (QTreeView* lista : {lsvDeclarantes_, lsvDeclarantesExp_}) {
        // The filter sees a key before the list does, which is how eventFilter can take Enter for
        // a move.
        lista->installEventFilter(this);
        connect(lista, &QTreeView::clicked, this, [this, lista] {
            GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.lsvDeclarantes_Click",
                                         [this, lista] { Lista_Click(lista); });
        });
        connect(lista, &QTreeView::doubleClicked, this, [this, lista] {
            GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.lsvDeclarantes_DblClick", [this, lista] {
                if (GeneralQV::FilaActual(lista) >= 0) MoverUnoDesde(lista);
            });
        });
    }
    connect(cmdUnoF_, &QPushButton::clicked, this, [this] {
        GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.cmdUnoF_Click",
                                     [this] { MoverUno(lsvDeclarantes_, lsvDeclarantesExp_); });
    });
    connect(cmdUnoB_, &QPushButton::clicked, this, [this] {
        GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.cmdUnoB_Click",
                                     [this] { MoverUno(lsvDeclarantesExp_, lsvDeclarantes_); });
    });
    // Moving all needs only the list that receives: MoverTodos fills it anew and empties the
    // other.
    connect(cmdTodosF_, &QPushButton::clicked, this, [this] {
        GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.cmdTodosF_Click",
                                     [this] { MoverTodos(lsvDeclarantesExp_); });
    });
    connect(cmdTodosB_, &QPushButton::clicked, this, [this] {
        GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.cmdTodosB_Click",
                                     [this] { MoverTodos(lsvDeclarantes_); });
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmQVExpDeclarantes::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmQVExpDeclarantes::cmdCancelar_Click);
    setMinimumSize(kAncho, kAlto);
}

void frmQVExpDeclarantes::Mostrar() { VentanaTarea::Mostrar([] { return new frmQVExpDeclarantes; }); }

void frmQVExpDeclarantes::Form_Load() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.Form_Load", [this] {
        AnadirCaptions();
        InicializarLista();
        RellenarLista(lsvDeclarantes_);
        // Last, because it reads the row counts that RellenarLista has just set.
        PresentaBotones();
    });
}

void frmQVExpDeclarantes::Form_Activate() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.Form_Activate", [this] {
        GeneralQV::SeleccionarPrimerElemento(lsvDeclarantes_);
        lsvDeclarantes_->setFocus();
        // A selection made by code emits no clicked signal, so the handler is called here to turn
        // on the move-one button.
        Lista_Click(lsvDeclarantes_);
    });
}

void frmQVExpDeclarantes::AnadirCaptions() {
    setWindowTitle(GeneralQV::CargarTexto(15));
    lblDecExis_->setText(GeneralQV::CargarTexto(31));
    lblDecAExp_->setText(GeneralQV::CargarTexto(157));
    cmdAceptar_->setText(GeneralQV::CargarTexto(28));
    cmdCancelar_->setText(GeneralQV::CargarTexto(29));
}

void frmQVExpDeclarantes::InicializarLista() {
    try {
        QTreeView* listas[] = {lsvDeclarantes_, lsvDeclarantesExp_};
        for (int i = 0; i < 2; ++i) {
            QTreeView* lista = listas[i];
            GeneralQV::OcultarColumnaClave(lista);
            lista->setColumnWidth(1, GeneralQV::TwipsAPixeles(kAnchoNif));
            lista->setColumnWidth(2, GeneralQV::TwipsAPixeles(kAnchoNombre));
            const int ancho = GeneralQV::TwipsAPixeles(kAnchoNif);
            lblNumero_[i]->setGeometry(lista->x(), kArribaCabecera, ancho, 20);
            lblNumero_[i]->setText(QStringLiteral(" ") + GeneralQV::CargarTexto(59));
            // The name heading takes all the width that the NIF heading leaves, so the two
            // together span the list.
            lblNombre_[i]->setGeometry(lista->x() + ancho, kArribaCabecera, lista->width() - ancho, 20);
            lblNombre_[i]->setText(GeneralQV::CargarTexto(60));
        }
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVExpDeclarantes.InicializarLista\n");
    }
}

void frmQVExpDeclarantes::RellenarLista(QTreeView* lista) {
    try {
        lista->setSortingEnabled(false);
        // One array under both lists: a move passes the row's number.
        auto declarantes = std::make_shared<const Comun::Variant>(gListaDeclarantes().ObtenerDeclarantes());
        Modelo(lista)->Mostrar(declarantes);
        // The other list gets the same array but shows no row of it, ready for MoverUno to add
        // rows by number. Any choice made before is lost.
        Modelo(lista == lsvDeclarantes_ ? lsvDeclarantesExp_ : lsvDeclarantes_)->Mostrar(declarantes, false);
        lista->clearSelection();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVExpDeclarantes.RellenarLista\n");
    }
}

// Whatever is not the left list counts as the right one, here and in Modelo, so callers must pass
// one of the two.
QPushButton* frmQVExpDeclarantes::BotonUno(const QTreeView* lista) const {
    return lista == lsvDeclarantes_ ? cmdUnoF_ : cmdUnoB_;
}

GeneralQV::ModeloArreglo* frmQVExpDeclarantes::Modelo(const QTreeView* lista) const {
    return lista == lsvDeclarantes_ ? existentes_ : elegidos_;
}

// Works from the lists as they stand, so it must run after every change of rows. The move-one
// buttons also need a selected row; the move-all buttons need only a list with rows.
void frmQVExpDeclarantes::PresentaBotones() {
    const bool existentes = existentes_->Filas() > 0;
    cmdUnoF_->setEnabled(existentes && GeneralQV::FilaSeleccionada(lsvDeclarantes_));
    cmdTodosF_->setEnabled(existentes);
    const bool elegidos = elegidos_->Filas() > 0;
    cmdUnoB_->setEnabled(elegidos && GeneralQV::FilaSeleccionada(lsvDeclarantesExp_));
    cmdTodosB_->setEnabled(elegidos);
    // Accept stays off while nothing is chosen, so cmdAceptar_Click can count on at least one row
    // when it sizes its array.
    cmdAceptar_->setEnabled(elegidos);
}

void frmQVExpDeclarantes::Lista_Click(QTreeView* lista) {
    // A click only turns the button on; turning it off is left to PresentaBotones.
    if (GeneralQV::FilaActual(lista) >= 0) BotonUno(lista)->setEnabled(true);
}

// Adds the row to the destination, takes it from the origin, then settles selection, focus and
// buttons. Without a selected row nothing moves.
void frmQVExpDeclarantes::MoverUno(QTreeView* origen, QTreeView* destino) {
    Comun::Ganchos::PunteroOcupado ocupado;
    if (origen == lsvDeclarantes_) destino->setSortingEnabled(false);
    if (!GeneralQV::FilaSeleccionada(origen)) return;
    if (destino == lsvDeclarantes_) destino->setSortingEnabled(false);
    GeneralQV::ModeloArreglo* de = Modelo(origen);
    GeneralQV::ModeloArreglo* a = Modelo(destino);
    const int fila = GeneralQV::FilaActual(origen);
    // The position in the list is not the row's number in the array, so FilaArreglo translates it.
    // This must come before QuitarFila, after which `fila` would mean the next row.
    a->AnadirFila(de->FilaArreglo(fila));
    destino->setCurrentIndex(a->index(a->Filas() - 1, 0));
    destino->header()->setSortIndicator(1, Qt::AscendingOrder);
    GeneralQV::MostrarOrdenColumna(destino, 1, nullptr, nullptr);
    // The moved row does not stay highlighted, so PresentaBotones finds no selection here and
    // turns off the button that would send it back.
    destino->clearSelection();

    de->QuitarFila(fila);
    if (de->Filas() > 0) {
        // Elements count from 1 here, so fila + 1 is the row that moved up into the gap. Of five
        // rows, taking fila 2 selects element min(3, 4) = 3; taking the last, fila 4, selects
        // min(5, 4) = 4, the new last. Pressing the button again moves the next declarant.
        GeneralQV::SeleccionarElemento(origen, std::min(fila + 1, de->Filas()));
        if (origen == lsvDeclarantes_) origen->setFocus();
    }
    // After a move back neither list keeps a selection and the focus goes to the left list, so
    // both move-one buttons end up off.
    if (origen == lsvDeclarantesExp_) {
        origen->clearSelection();
        destino->setFocus();
    }
    PresentaBotones();
}

// Enter and the double click move the row themselves: the move-one button
// may still be off after a move back, while the arrow keys have highlighted
// a row since.
void frmQVExpDeclarantes::MoverUnoDesde(QTreeView* lista) {
    if (lista == lsvDeclarantes_)
        MoverUno(lsvDeclarantes_, lsvDeclarantesExp_);
    else
        MoverUno(lsvDeclarantesExp_, lsvDeclarantes_);
}

// Reloads instead of moving row by row, so a partial choice needs no merging: with 3 of 10
// declarants chosen, either direction leaves all 10 in `destino` and none in the other list.
void frmQVExpDeclarantes::MoverTodos(QTreeView* destino) {
    Comun::Ganchos::PunteroOcupado ocupado;
    RellenarLista(destino);
    destino->header()->setSortIndicator(1, Qt::AscendingOrder);
    GeneralQV::MostrarOrdenColumna(destino, 1, nullptr, nullptr);
    PresentaBotones();
}

bool frmQVExpDeclarantes::eventFilter(QObject* objeto, QEvent* evento) {
    auto* lista = qobject_cast<QTreeView*>(objeto);
    // The cast gives null for an object that is not a tree view, which matches neither list and
    // falls through to the base class.
    if ((lista == lsvDeclarantes_ || lista == lsvDeclarantesExp_) && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.lsvDeclarantes_KeyPress",
                                         [this, lista] { MoverUnoDesde(lista); });
            // The key ends here, so the list does not act on Enter as well.
            return true;
        }
    }
    return VentanaTarea::eventFilter(objeto, evento);
}

void frmQVExpDeclarantes::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.cmdAceptar_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        const int filas = elegidos_->Filas();
        // Bounds are inclusive: three chosen rows give claves (0 To 2). The order shown in the
        // list becomes the order of the export.
        Comun::Variant claves = Comun::Variant::Arreglo(0, filas - 1);
        for (int i = 0; i < filas; ++i) claves(i) = elegidos_->Valor(0, i).CLng();
        // The keys must be in place before the file window opens, since the export takes them from
        // this buffer.
        gExportaciones().vBufferDtes = claves;
        // The file window takes over before this one goes: the menus stay off.
        frmQVFicheroAExportar::Mostrar();
        Descargar();
    });
}

void frmQVExpDeclarantes::cmdCancelar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVExpDeclarantes.cmdCancelar_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        // The export state is not touched, so the moves made here are simply dropped.
        Descargar();
    });
}

// Closing is never refused: moves change only this window's lists, so no stored data is lost.
bool frmQVExpDeclarantes::CerrarDesdeFuera() { return true; }
