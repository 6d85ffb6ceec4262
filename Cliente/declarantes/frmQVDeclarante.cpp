/*
 * Lets the user edit the shared declarant, and then returns to the list that asked for it. The
 * constructor builds the controls and ties the tagged boxes to the declarant's fields; Form_Load
 * fills the captions, pick lists and values. A single event filter handles Enter, the pick lists'
 * keys and focus, with special treatment on leaving a code box. Accepting validates, saves and
 * reloads, whereas cancelling either clears the declarant or reloads it, depending on Procedencia.
 * Both ways out work on gDeclarante(), so its state outlives the window.
 */
#include "frmQVDeclarante.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/campos_declarante.h"
#include "Cliente/declarantes/municipio_declarante.h"
#include "Cliente/declarantes/registros_borrados.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/shell/formularios/boton_imagen.h"
#include "Cliente/shell/formularios/cajas_texto.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/enlazador_campos.h"
#include "Cliente/shell/formularios/filtro_teclado_qt.h"
#include "Cliente/shell/formularios/listas_referencia.h"
#include "Cliente/shell/formularios/seleccion_texto.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/importes.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/principal/menu_principal.h"
#include "Comun/ganchos.h"

namespace {

constexpr const char* kVentana = "frmQVDeclarante";
constexpr int kAncho = 440;
constexpr int kAlto = 350;
constexpr int kLongitudMunicipio = 12;

// White marks the boxes for typing and yellow those that show the name belonging to a code.
const QString kBlanco = QStringLiteral("background-color: #FFFFFF;");
const QString kAmarillo = QStringLiteral("background-color: #FFFFC0;");

// Label captions from the string table; `dosPuntos` appends ":".
struct Titulo {
    const char* etiqueta;
    int texto;
    bool dosPuntos;
    int x, y;
};
// Each label name is used twice: CrearControles creates the label under it and AnadirCaptions
// finds it again by it. A caption added here therefore needs no other change.
constexpr Titulo kTitulos[] = {
    {"lblNIF", 59, true, 10, 44},        {"lblEmpOpe", 162, true, 200, 44}, {"lblNombre", 60, true, 10, 74},
    {"lblSiglas", 61, false, 10, 102},   {"lblViaPub", 62, false, 200, 102}, {"lblNumero", 63, false, 10, 152},
    {"lblEscalera", 65, false, 160, 152}, {"lblPiso", 66, false, 235, 152},  {"lblMano", 67, false, 310, 152},
    {"lblProvin", 69, false, 10, 202},   {"lblNombreProvincia", 70, false, 80, 202},
    {"lblCPost", 68, false, 280, 202},   {"lblMuni", 71, false, 10, 252},   {"lblMunici", 72, false, 80, 252},
    {"lblTelNum", 73, false, 280, 252},
};

// A box that also shows whole names picked from a list takes at most
// `longitud` typed characters: a maximum length of the box would cut the
// picked names as well.
GeneralQV::ReglaTeclado Limitada(GeneralQV::ReglaTeclado regla, int longitud) {
    return [regla = std::move(regla), longitud](char32_t tecla, const GeneralQV::EstadoCaja& caja) -> char32_t {
        // Selected characters are not counted because the key replaces them: with 12 characters
        // and 3 selected, 9 remain and the key goes on to the inner rule. Backspace is exempt, or
        // a long picked name could not be shortened.
        if (tecla != GeneralQV::kRetroceso && caja.texto.size() - caja.longitudSeleccion >= longitud) return 0;
        return regla(tecla, caja);
    };
}

}  // namespace

frmQVDeclarante::frmQVDeclarante() : VentanaTarea(kVentana) { CrearControles(); }

// Two is the minimum width, not a limit: 3 gives "03" and 123 stays "123".
QString frmQVDeclarante::DosCifras(int valor) { return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')); }

QLineEdit* frmQVDeclarante::Caja(const char* nombre, const char* tag, int longitud, int x, int y, int ancho) {
    auto* caja = GeneralQV::CrearControl<QLineEdit>(this, nombre);
    // The tag is the field code under which the binder knows the box. A null tag leaves a box that
    // only displays, and a length of 0 keeps Qt's own default limit.
    if (tag) caja->setProperty("Tag", QLatin1String(tag));
    if (longitud > 0) caja->setMaxLength(longitud);
    caja->setGeometry(x, y, ancho, 22);
    caja->setStyleSheet(kBlanco);
    return caja;
}

void frmQVDeclarante::CrearControles() {
    GeneralQV::CrearTitulo(this, "lblDatosDte", QString(), 2)->setGeometry(10, 8, kAncho - 20, 26);
    // A caption reaches at most to the window's margin.
    for (const Titulo& t : kTitulos)
        GeneralQV::CrearEtiqueta(this, t.etiqueta)->setGeometry(t.x, t.y, std::min(150, kAncho - 10 - t.x), 18);
    // This label is not in kTitulos, so its text is set here and AnadirCaptions does not touch it.
    GeneralQV::CrearEtiqueta(this, "lblLetra", QStringLiteral("Letra"))->setGeometry(85, 152, 70, 18);

    txtNIF_ = Caja("txtNIF", "NIF", 9, 70, 42, 100);
    auto* text2 = Caja("Text2", nullptr, 1, 300, 42, 20);
    text2->setText(QStringLiteral("O"));
    text2->setAlignment(Qt::AlignCenter);
    text2->setEnabled(false);
    txtEmpOpe_ = Caja("txtEmpOpe", "EMPOPE", 6, 322, 42, 70);
    txtNombre_ = Caja("txtNombre", "Nombre", 40, 70, 72, 330);

    txtSiglas_ = Caja("txtSiglas", "Siglas", 2, 10, 120, 34);
    picSiglas_ = GeneralQV::CrearControl<QToolButton>(this, "picSiglas");
    picSiglas_->setGeometry(46, 120, 22, 22);
    txtNomVia_ = Caja("txtNomVia", nullptr, 0, 70, 120, 120);
    txtViaPub_ = Caja("txtViaPub", "Domicilio", 20, 200, 120, 200);

    txtNumero_ = Caja("txtNumero", "Numero", 5, 10, 170, 65);
    txtLetra_ = Caja("txtLetra", "LETRA", 5, 85, 170, 65);
    txtEscalera_ = Caja("txtEscalera", "Escal", 2, 160, 170, 65);
    txtPiso_ = Caja("txtPiso", "Piso", 2, 235, 170, 65);
    txtMano_ = Caja("txtMano", "Mano", 3, 310, 170, 65);

    txtProvin_ = Caja("txtProvin", "Provin", 2, 10, 220, 34);
    picProvin_ = GeneralQV::CrearControl<QToolButton>(this, "picProvin");
    picProvin_->setGeometry(46, 220, 22, 22);
    txtNombreProv_ = Caja("txtNombreProv", nullptr, 0, 80, 220, 180);
    txtCPost_ = Caja("txtCPost", "CPost", 5, 280, 220, 80);

    txtMuni_ = Caja("txtMuni", "CODMUN", 2, 10, 270, 34);
    picMuni_ = GeneralQV::CrearControl<QToolButton>(this, "picMuni");
    picMuni_->setGeometry(46, 270, 22, 22);
    txtNombreMunicipio_ = Caja("txtNombreMunicipio", "Munici", 0, 80, 270, 180);
    txtTelPre_ = Caja("txtTelPre", "TELPRE", 3, 280, 270, 45);
    txtTelNum_ = Caja("txtTelNum", "TELNUM", 7, 330, 270, 80);

    // These names follow from the codes, so they start disabled. The municipality name differs
    // from the other two: it has a field code, a key rule and a place in the tab order, for when
    // it is open to typing.
    for (QLineEdit* nombre : {txtNomVia_, txtNombreProv_, txtNombreMunicipio_}) {
        nombre->setEnabled(false);
        nombre->setStyleSheet(kAmarillo);
    }

    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", QString());
    cmdCancelar_ = GeneralQV::CrearBoton(this, "cmdCancelar", QString());
    cmdAceptar_->setGeometry(kAncho - 250, 310, 110, 28);
    cmdCancelar_->setGeometry(kAncho - 120, 310, 110, 28);
    auto* picAceptar = GeneralQV::CrearBotonImagen(this, "picAceptar", QStyle::SP_DialogOkButton, cmdAceptar_);
    auto* picCancelar = GeneralQV::CrearBotonImagen(this, "picCancelar", QStyle::SP_DialogCancelButton, cmdCancelar_);
    picAceptar->setGeometry(kAncho - 246, 313, 22, 22);
    picCancelar->setGeometry(kAncho - 116, 313, 22, 22);
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmQVDeclarante::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmQVDeclarante::cmdCancelar_Click);

    using namespace GeneralQV;
    for (QLineEdit* caja : {txtNIF_, txtNombre_, txtSiglas_, txtViaPub_, txtLetra_, txtEscalera_, txtPiso_, txtMano_})
        FiltroTeclado::Instalar(caja, ReglaCaracterAceptable());
    // The limit sits in the key rule because the box was created without a maximum length.
    FiltroTeclado::Instalar(txtNombreMunicipio_, Limitada(ReglaCaracterAceptable(), kLongitudMunicipio));
    FiltroTeclado::Instalar(txtEmpOpe_, ReglaPermiso(-1));
    for (QLineEdit* caja : {txtNumero_, txtProvin_, txtCPost_, txtMuni_, txtTelPre_, txtTelNum_})
        FiltroTeclado::Instalar(caja, ReglaNaturales());

    // Pick lists: hidden until a code box or its button opens them.
    for (auto [lista, nombre] : {std::pair{&lsvSiglas_, "lsvSiglas"}, std::pair{&lsvProvin_, "lsvProvin"},
                                 std::pair{&lsvMunicipios_, "lsvMunicipios"}}) {
        *lista = CrearListaElementos(this, nombre);
        (*lista)->setColumnCount(1);
        (*lista)->resize(240, 160);
        (*lista)->setVisible(false);
        // The click handler runs long after this loop has ended, so it captures a copy of the
        // widget pointer and not the loop's own variables.
        QTreeWidget* esta = *lista;
        connect(esta, &QTreeWidget::itemClicked, this, [this, esta](QTreeWidgetItem* elemento) {
            EjecutarProtegido(kVentana, "frmQVDeclarante.lsv_Click", [&] { Elegir(esta, elemento, false); });
        });
    }
    connect(picSiglas_, &QToolButton::clicked, this, [this] {
        EjecutarProtegido(kVentana, "frmQVDeclarante.picSiglas_Click",
                          [this] { MostrarLista(lsvSiglas_, picSiglas_, txtSiglas_); });
    });
    connect(picProvin_, &QToolButton::clicked, this, [this] {
        EjecutarProtegido(kVentana, "frmQVDeclarante.picProvin_Click",
                          [this] { MostrarLista(lsvProvin_, picProvin_, txtProvin_); });
    });
    connect(picMuni_, &QToolButton::clicked, this, [this] {
        EjecutarProtegido(kVentana, "frmQVDeclarante.picMuni_Click",
                          [this] { MostrarLista(lsvMunicipios_, picMuni_, txtMuni_); });
    });

    QWidget* anterior = nullptr;
    // The chain is explicit so that each code box is followed by the button that opens its list.
    // Disabled boxes in it are skipped by Qt until they are enabled.
    for (QWidget* control : std::initializer_list<QWidget*>{
             txtNIF_, txtEmpOpe_, txtNombre_, txtSiglas_, picSiglas_, txtViaPub_, txtNumero_, txtLetra_, txtEscalera_,
             txtPiso_, txtMano_, txtProvin_, picProvin_, txtCPost_, txtMuni_, picMuni_, txtNombreMunicipio_,
             txtTelPre_, txtTelNum_, cmdAceptar_, cmdCancelar_}) {
        if (anterior) setTabOrder(anterior, control);
        anterior = control;
    }
    // This reaches only the children that exist now, so any control created later would miss the
    // filter; keep it after the creation of the controls.
    for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
    EnlazarAlCambiar(EntidadDeclarante, this);
    setMinimumSize(kAncho, kAlto);
}

void frmQVDeclarante::Mostrar() { VentanaTarea::Mostrar([] { return new frmQVDeclarante; }); }

void frmQVDeclarante::Form_Activate() { txtNIF_->setFocus(); }

void frmQVDeclarante::Form_Load() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVDeclarante.Form_Load", [this] {
        GeneralQV::Deshabilitar_menu();
        // The lists are filled first, then the captions and the declarant's values are shown.
        // HabilitarMunicipio comes last and so finds the boxes already filled.
        GeneralQV::InicializarListas(lsvSiglas_, lsvProvin_, lsvMunicipios_);
        AnadirCaptions();
        MostrarDatos();
        PresentaBotones();
        GeneralQV::HabilitarMunicipio(this);
    });
}

void frmQVDeclarante::AnadirCaptions() {
    setWindowTitle(GeneralQV::CargarTexto(74));
    findChild<QLabel*>(QStringLiteral("lblDatosDte"))->setText(GeneralQV::CargarTexto(74));
    // The lookup result is used without a null test, so every name in kTitulos must belong to a
    // label that CrearControles has made.
    for (const Titulo& t : kTitulos)
        findChild<QLabel*>(QLatin1String(t.etiqueta))
            ->setText(t.dosPuntos ? GeneralQV::CargarTextoConDosPuntos(t.texto) : GeneralQV::CargarTexto(t.texto));
    cmdAceptar_->setText(GeneralQV::CargarTexto(28));
    cmdCancelar_->setText(GeneralQV::CargarTexto(29));
}

void frmQVDeclarante::MostrarDatos() {
    try {
        // Whole, however long: an imported street name may be longer than
        // the box takes when typed, a municipality code may have three digits.
        using GeneralQV::MostrarTexto;
        const cQVDeclarante& d = gDeclarante();
        MostrarTexto(txtNIF_, d.NIF.trimmed());
        MostrarTexto(txtNombre_, d.Nombre.trimmed());
        MostrarTexto(txtSiglas_, d.Siglas.trimmed());
        MostrarTexto(txtViaPub_, d.Domicilio.trimmed());
        MostrarTexto(txtLetra_, d.Letra.trimmed());
        MostrarTexto(txtEscalera_, d.Escal.trimmed());
        MostrarTexto(txtPiso_, d.Piso.trimmed());
        MostrarTexto(txtMano_, d.Mano.trimmed());
        MostrarTexto(txtEmpOpe_, d.EmpOpe.trimmed());
        // A postal code is held as a number and loses its leading zeros, so 1001 is shown as
        // "01001", while 0 means none and leaves the box blank.
        MostrarTexto(txtCPost_, d.CPost == 0 ? QString() : QStringLiteral("%1").arg(d.CPost, 5, 10, QLatin1Char('0')));
        MostrarTexto(txtNumero_, GeneralQV::TextoNumeroOBlanco(d.Numero));
        MostrarTexto(txtTelPre_, GeneralQV::TextoNumeroOBlanco(d.Telepre));
        MostrarTexto(txtTelNum_, GeneralQV::TextoNumeroOBlanco(d.TelNum));
        MostrarTexto(txtProvin_, DosCifras(d.Provin));
        MostrarTexto(txtMuni_, d.CMuni == 0 ? QString() : DosCifras(d.CMuni));
        txtNombreProv_->setText(GeneralQV::NombreProvincia(d.Provin));
        // This reads the code box, so it must follow the line that fills it. Without a
        // municipality code the stored name is shown, otherwise the name that belongs to the code.
        // The street type below depends on its own box in the same way.
        txtNombreMunicipio_->setText(txtMuni_->text().isEmpty() ? d.Munici : GeneralQV::NombreMunicipio(d.CMuni));
        txtNomVia_->setText(txtSiglas_->text().isEmpty() ? QString() : GeneralQV::NombreCalle(d.Siglas));
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVDeclarante.MostrarDatos\n");
    }
}

void frmQVDeclarante::PresentaBotones() {
    for (QToolButton* boton : {picSiglas_, picProvin_, picMuni_})
        boton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
}

bool frmQVDeclarante::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::KeyPress: {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            const bool intro = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
            // Keys pressed in a pick list are settled entirely by TeclaEnLista, whose answer
            // decides whether the list itself still receives them.
            if (auto* lista = qobject_cast<QTreeWidget*>(objeto))
                return TeclaEnLista(lista, tecla->key(), tecla->text());
            if (intro && (objeto == cmdAceptar_ || objeto == cmdCancelar_)) {
                if (objeto == cmdCancelar_) bCancelando_ = true;
                // Returning true consumes the key, so Enter cannot act a second time after the
                // click.
                static_cast<QPushButton*>(objeto)->click();
                return true;
            }
            if (intro && (objeto == picProvin_ || objeto == picMuni_)) {
                static_cast<QToolButton*>(objeto)->click();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonPress:
            if (objeto == cmdCancelar_) bCancelando_ = true;
            break;
        case QEvent::FocusIn:
            if (auto* caja = qobject_cast<QLineEdit*>(objeto); caja && caja != txtEmpOpe_)
                QMetaObject::invokeMethod(caja, [caja] { GeneralQV::SeleccionarTexto(caja); }, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            if (auto* lista = qobject_cast<QTreeWidget*>(objeto)) {
                // A pick list stays open only while it has the focus.
                lista->setVisible(false);
            } else if ((objeto == txtProvin_ || objeto == txtMuni_ || objeto == txtSiglas_) &&
                       static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason &&
                       static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
                // Leaving the box inside the window, not the window itself.
                auto* caja = static_cast<QLineEdit*>(objeto);
                GeneralQV::EjecutarProtegido(kVentana, "frmQVDeclarante.txt_LostFocus", [&] { SalirDeCodigo(caja); });
            }
            break;
        default:
            break;
    }
    // What was not consumed above still goes through the base window's filter, including the focus
    // events handled here.
    return VentanaTarea::eventFilter(objeto, evento);
}

void frmQVDeclarante::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVDeclarante.cmdAceptar_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        cQVDeclarante& d = gDeclarante();
        // The boxes as they stand: a name filled in by leaving a code box
        // was put there by the window, not typed.
        GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclarante, this);
        using RegistrosBorrados::Desenlace;
        if (d.Modificado) {
            // Invalid data leaves the window open with the typed values still in place.
            if (!d.ValidarDatos()) return;
            // A declarant that another copy deleted meanwhile is not saved:
            // the user is told, and the declarant chooser takes over.
            if (RegistrosBorrados::Vigilar(windowTitle(), RegistrosBorrados::Operacion::Guardado,
                                           [&d] { d.CSDE = d.GuardarDeclarante(); }) != Desenlace::Hecho) {
                Descargar();
                return;
            }
        }
        // A declarant with a key is read again before going on. Origins 3 and 6 take this path
        // even with key 0; from any other origin, an untouched new declarant has nothing to reload
        // and the main window just comes forward.
        if (d.CSDE != 0 || d.Procedencia == 3 || d.Procedencia == 6) {
            d.Modo = 0;
            // The list of origin opens only if the reload succeeded, so it is not shown for a
            // declarant that could not be read.
            if (Recargar() == Desenlace::Hecho) VolverAProcedencia();
        } else {
            MDIQV::Principal().raise();
        }
        // Lets pending painting and other events run before the window closes, but holds back keys
        // and clicks so that the user cannot press a button again in between.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        Descargar();
    });
}

bool frmQVDeclarante::VolverAProcedencia() {
    // An origin without a list of its own, 0 among them, opens nothing and gives false.
    switch (gDeclarante().Procedencia) {
        case 3: return Destinos::MostrarListaDeclaraciones();
        case 4: return Destinos::MostrarListaCenso();
        case 6: return Destinos::MostrarListaDeclaraciones_73K();
        default: return false;
    }
}

void frmQVDeclarante::cmdCancelar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVDeclarante.cmdCancelar_Click", [this] {
        // Cancelar does not close the window, which lets CerrarDesdeFuera share it; here the
        // closing follows as a separate step.
        Cancelar();
        Descargar();
    });
}

void frmQVDeclarante::Cancelar() {
    Comun::Ganchos::PunteroOcupado ocupado;
    cQVDeclarante& d = gDeclarante();
    // With origin 0 there is no list to return to, so the declarant is emptied. From other origins
    // it is read again, which replaces the edits that the boxes may have already written into the
    // shared object.
    if (d.Procedencia == 0) {
        d.Modo = 2;
        d.InicializaDatos();
        return;
    }
    if (Recargar() == RegistrosBorrados::Desenlace::Hecho) VolverAProcedencia();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

RegistrosBorrados::Desenlace frmQVDeclarante::Recargar() {
    // Both accepting and cancelling reload through here. Vigilar reports whether the read was
    // completed, and the callers go on to a list only when the outcome is Hecho.
    return RegistrosBorrados::Vigilar(windowTitle(), RegistrosBorrados::Operacion::Lectura,
                                      [] { gDeclarante().Recargar(); });
}

bool frmQVDeclarante::CerrarDesdeFuera() {
    // Closing from outside counts as a cancel, so the mark is set here as the filter does for the
    // Cancel button. The result is true in every case that returns.
    bCancelando_ = true;
    Cancelar();
    return true;
}

void frmQVDeclarante::AlDescargar() {
    bCancelando_ = false;
    // The declarant is shared and outlives the window, so a flag left raised would make the next
    // window save without any new change.
    gDeclarante().Modificado = false;
}
