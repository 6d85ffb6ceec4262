#include "frmQVListaDeclarantes.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "Cliente/declaraciones/cQVListaDeclaraciones.h"
#include "Cliente/declaraciones/frmQVOptDecl.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/shell/formularios/boton_imagen.h"
#include "Cliente/shell/formularios/columna_clave.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/listas_referencia.h"
#include "Cliente/shell/formularios/pulsable.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/orden_textos.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/principal/menu_principal.h"
#include "Comun/ganchos.h"

namespace {

constexpr const char* kVentana = "frmQVListaDeclarantes";

// Columns after the hidden key: NIF, name, municipality, province (twips).
constexpr int kAnchoNif = 1500;  // the width a list gives a column by default
constexpr int kAnchos[] = {0, kAnchoNif, 4500, 2000, 2000};
constexpr int kTitulosColumnas[] = {35, 36, 71, 69};
constexpr int kTitulosEtiquetas[] = {59, 60, 71, 69};

// Places in pixels.
constexpr int kMargen = 10;
constexpr int kArribaBanda = 58;
constexpr int kAltoBanda = 20;
constexpr int kAltoLista = 300;
constexpr int kMarcoLista = 2;
constexpr int kBarraVertical = 250 / 15;

// A declarant's row: it sorts by its NIF or name as made, in the order of the
// program's lists, without asking the view for each one.
class FilaDeclarante : public QTreeWidgetItem {
public:
    FilaDeclarante(const QString& clave, const QString& nif, const QString& nombre, const QString& municipio,
                   const QString& provincia)
        : nif_(nif), nombre_(nombre) {
        // The last column first: the row makes room for all its columns at once.
        setText(4, provincia);
        setText(3, municipio);
        setText(2, nombre);
        setText(1, nif);
        setText(0, clave);
    }
    bool operator<(const QTreeWidgetItem& otra) const override {
        const auto& fila = static_cast<const FilaDeclarante&>(otra);
        switch (treeWidget()->sortColumn()) {
            case 1: return GeneralQV::CompararTextos(nif_, fila.nif_) < 0;
            case 2: return GeneralQV::CompararTextos(nombre_, fila.nombre_) < 0;
            default: return QTreeWidgetItem::operator<(otra);
        }
    }

private:
    QString nif_;
    QString nombre_;
};

// The columns side by side, with the list's frame and room for its vertical
// scroll bar, so that no row needs scrolling sideways.
int AnchoLista() {
    int ancho = 2 * kMarcoLista + kBarraVertical;
    for (int twips : kAnchos) ancho += GeneralQV::TwipsAPixeles(twips);
    return ancho;
}

}  // namespace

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
    GeneralQV::HacerPulsable(lblCol_[0], [this] { Ordenar(1); });
    GeneralQV::HacerPulsable(lblCol_[1], [this] { Ordenar(2); });
    picOrden_ = GeneralQV::CrearEtiqueta(this, "picOrden", QStringLiteral("▲"));
    picOrden_->setGeometry(0, kArribaBanda + 2, 14, kAltoBanda - 4);
    picOrden_->setVisible(false);

    lsvDeclarantes_ = GeneralQV::CrearControl<QTreeWidget>(this, "lsvDeclarantes");
    lsvDeclarantes_->setRootIsDecorated(false);
    lsvDeclarantes_->setHeaderHidden(true);
    lsvDeclarantes_->setAllColumnsShowFocus(true);
    lsvDeclarantes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvDeclarantes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows of one line each: the view need not measure every row of a long list.
    lsvDeclarantes_->setUniformRowHeights(true);
    lsvDeclarantes_->setGeometry(kMargen, kArribaBanda + kAltoBanda, AnchoLista(), kAltoLista);
    lsvDeclarantes_->installEventFilter(this);
    connect(lsvDeclarantes_, &QTreeWidget::itemClicked, this, [this] {
        GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.lsvDeclarantes_Click", [this] { PresentaBotones(); });
    });
    connect(lsvDeclarantes_, &QTreeWidget::itemDoubleClicked, this, [this] {
        GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.lsvDeclarantes_DblClick", [this] {
            if (FilaElegida()) Aceptar();
        });
    });

    const int arribaBotones = kArribaBanda + kAltoBanda + kAltoLista + 12;
    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", QString());
    cmdCancelar_ = GeneralQV::CrearBoton(this, "cmdCancelar", QString());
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

void frmQVListaDeclarantes::Mostrar() {
    if (Reanudar<frmQVListaDeclarantes>()) return;
    auto* ventana = new frmQVListaDeclarantes;
    GeneralQV::Deshabilitar_menu();
    ventana->Form_Load();
    ventana->MostrarEnPrincipal(ventana->minimumWidth() * 15 + kMarcoTwips,
                                ventana->minimumHeight() * 15 + kMarcoTwips + kTituloTwips);
    ventana->lsvDeclarantes_->setFocus();
}

void frmQVListaDeclarantes::Form_Load() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.Form_Load", [this] {
        InicializarDatos();
        AnadirCaptions();
        PresentaBotones();
    });
}

void frmQVListaDeclarantes::InicializarDatos() {
    try {
        lsvDeclarantes_->clear();
        gListaDeclarantes().vBufferDeclarantes = gListaDeclarantes().ObtenerDeclarantes();
        InicializarLista();
        RellenarLista();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.InicializarDatos\n");
    }
}

void frmQVListaDeclarantes::InicializarLista() {
    try {
        lsvDeclarantes_->setColumnCount(5);
        QStringList titulos{QStringLiteral("Clave")};
        for (int texto : kTitulosColumnas) titulos << GeneralQV::CargarTexto(texto);
        lsvDeclarantes_->setHeaderLabels(titulos);
        int izquierda = lsvDeclarantes_->x() + 1;
        for (int columna = 0; columna < 5; ++columna) {
            const int ancho = GeneralQV::TwipsAPixeles(kAnchos[columna]);
            lsvDeclarantes_->setColumnWidth(columna, ancho);
            if (columna == 0) continue;
            lblCol_[columna - 1]->setGeometry(izquierda, kArribaBanda + 2, ancho, kAltoBanda - 4);
            izquierda += ancho;
        }
        GeneralQV::OcultarColumnaClave(lsvDeclarantes_);
        picOrden_->raise();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.InicializarLista\n");
    }
}

void frmQVListaDeclarantes::RellenarLista() {
    try {
        const Comun::Variant& lista = gListaDeclarantes().vBufferDeclarantes;
        // Declarants share few provinces: each name is asked once per fill.
        QHash<std::int16_t, QString> provincias;
        // The rows join the list at once: one by one, each would be announced to the view.
        QList<QTreeWidgetItem*> filas;
        filas.reserve(lista.UBound(2));
        for (int i = 1; i <= lista.UBound(2); ++i) {
            const std::int16_t provincia = lista(4, i).CInt();
            auto nombre = provincias.find(provincia);
            if (nombre == provincias.end())
                nombre = provincias.insert(provincia, GeneralQV::NombreProvincia(provincia).toUpper().trimmed());
            auto texto = [&](int columna) { return QString::fromStdString(lista(columna, i).CStr()).trimmed(); };
            filas << new FilaDeclarante(QString::number(lista(0, i).CLng()).rightJustified(4, QLatin1Char('0')),
                                        texto(1), texto(2), texto(3), *nombre);
        }
        lsvDeclarantes_->addTopLevelItems(filas);
        lsvDeclarantes_->header()->setSortIndicator(1, Qt::AscendingOrder);
        GeneralQV::MostrarOrdenColumna(lsvDeclarantes_, 1, this, picOrden_);
        GeneralQV::SeleccionarPrimerElemento(lsvDeclarantes_);
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.RellenarLista\n");
    }
}

void frmQVListaDeclarantes::AnadirCaptions() {
    try {
        const bool abrir = gListaDeclarantes().Modo == 0;
        setWindowTitle(GeneralQV::CargarTexto(abrir ? 6 : 7));
        cmdAceptar_->setText(GeneralQV::CargarTexto(abrir ? 28 : 30));
        picAceptar_->setIcon(style()->standardIcon(abrir ? QStyle::SP_DialogOpenButton : QStyle::SP_TrashIcon));
        cmdCancelar_->setText(GeneralQV::CargarTexto(29));
        lblCabecera_->setText(GeneralQV::CargarTexto(1));
        lblDeclarantes_->setText(GeneralQV::CargarTexto(31));
        for (int i = 0; i < 4; ++i) lblCol_[i]->setText(QStringLiteral(" ") + GeneralQV::CargarTexto(kTitulosEtiquetas[i]));
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.AnadirCaptions\n");
    }
}

bool frmQVListaDeclarantes::FilaElegida() const {
    const QTreeWidgetItem* actual = lsvDeclarantes_->currentItem();
    return actual && actual->isSelected();
}

void frmQVListaDeclarantes::PresentaBotones() {
    try {
        cmdAceptar_->setEnabled(FilaElegida());
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.PresentaBotones\n");
    }
}

void frmQVListaDeclarantes::Ordenar(int columna) {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.lblCol_Click", [&] {
        lsvDeclarantes_->header()->setSortIndicator(columna, Qt::AscendingOrder);
        GeneralQV::MostrarOrdenColumna(lsvDeclarantes_, static_cast<std::int16_t>(columna), this, picOrden_);
        GeneralQV::SeleccionarPrimerElemento(lsvDeclarantes_);
        PresentaBotones();
    });
}

bool frmQVListaDeclarantes::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != lsvDeclarantes_) return VentanaTarea::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.lsvDeclarantes_KeyPress", [&] {
                if (tecla == Qt::Key_Space) {
                    if (auto* actual = lsvDeclarantes_->currentItem()) actual->setSelected(true);
                    PresentaBotones();
                } else if (FilaElegida()) {
                    Aceptar();
                }
            });
            return true;
        }
    } else if (evento->type() == QEvent::KeyRelease) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Left || tecla == Qt::Key_Up || tecla == Qt::Key_Right || tecla == Qt::Key_Down)
            GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.lsvDeclarantes_KeyUp", [this] {
                if (auto* actual = lsvDeclarantes_->currentItem()) actual->setSelected(true);
                PresentaBotones();
            });
    }
    return VentanaTarea::eventFilter(objeto, evento);
}

void frmQVListaDeclarantes::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.cmdAceptar_Click", [this] {
        if (FilaElegida()) Aceptar();
    });
}

void frmQVListaDeclarantes::Aceptar() {
    try {
        Comun::Ganchos::PunteroOcupado ocupado;
        const QTreeWidgetItem* fila = lsvDeclarantes_->currentItem();
        gDeclarante().CSDE = fila->text(0).toInt();
        if (gListaDeclarantes().Modo == 0) {
            gDeclarante().Modo = 0;
            gDeclarante().InicializaDatos();
            gListaDeclaraciones().SelCSCI = 0;
            // The chooser goes once the form's list has taken over.
            frmQVOptDecl::Mostrar(&MDIQV::Principal());
        } else {
            const QString texto = GeneralQV::CargarTexto(57) + fila->text(1) + GeneralQV::CargarTexto(58);
            if (GeneralQV::Mensaje(texto, GeneralQV::CargarTexto(7), false) == 1)
                gDeclarante().EliminarDeclarante(gDeclarante().TieneDeclaraciones());
        }
        Descargar();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclarantes.cmdAceptar_Click\n");
    }
}

void frmQVListaDeclarantes::cmdCancelar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclarantes.cmdCancelar_Click", [this] {
        Cancelar();
        Descargar();
    });
}

void frmQVListaDeclarantes::Cancelar() {
    Comun::Ganchos::PunteroOcupado ocupado;
    gDeclarante().InicializaDatos();
}

bool frmQVListaDeclarantes::CerrarDesdeFuera() {
    Cancelar();
    return true;
}
