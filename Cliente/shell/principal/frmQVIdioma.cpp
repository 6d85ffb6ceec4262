/*
 * Asks for the language and whether to check for updates at start. The two settings are stored at
 * different moments: the box writes to gActOnline at every change, while a language button sets
 * the code in gFecha, refreshes the main window's captions and closes the dialog. Mostrar either
 * runs the dialog modally or plays a prepared answer on the same controls, so both ways pass
 * through the same handlers.
 */
#include "Cliente/shell/principal/frmQVIdioma.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/version/cActOnline.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/principal/menu_principal.h"
#include "Cliente/shell/mensajes/puntos_modales.h"

namespace {
constexpr const char* kVentana = "frmQVIdioma";
}

frmQVIdioma::frmQVIdioma(QWidget* padre) : QDialog(padre) {
    setObjectName(QLatin1String(kVentana));
    setWindowTitle(QStringLiteral("Hizkuntza hautapena / Selección de Idioma"));

    QLabel* image1 = GeneralQV::CrearEtiqueta(this, "Image1");
    image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    auto* marco = new QGroupBox(QStringLiteral("Hizkuntza / Idioma"), this);
    cmdCastellano_ = GeneralQV::CrearBoton(marco, "cmdCastellano", QStringLiteral("Castellano"));
    cmdEuskera_ = GeneralQV::CrearBoton(marco, "cmdEuskera", QStringLiteral("Euskara"));
    chkActOnline_ = GeneralQV::CrearControl<QCheckBox>(this, "chkActOnline");
    chkActOnline_->setText(QStringLiteral(
        "¿desea que se le informe sobre la existencia de actualizaciones cada vez que se inicie el programa?"));

    auto* botones = new QHBoxLayout(marco);
    botones->addWidget(cmdCastellano_);
    botones->addWidget(cmdEuskera_);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(image1);
    arriba->addWidget(marco, 1);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(arriba);
    disposicion->addWidget(chkActOnline_);
    GeneralQV::DarSitioAlTitulo(this);

    // The filter sits on the controls themselves, because a key press reaches the focused control
    // before the dialog.
    for (QWidget* control : {static_cast<QWidget*>(cmdCastellano_), static_cast<QWidget*>(cmdEuskera_),
                             static_cast<QWidget*>(chkActOnline_)})
        control->installEventFilter(this);
    connect(cmdCastellano_, &QPushButton::clicked, this,
            [this] { Elegir("frmQVIdioma.cmdCastellano_Click", QStringLiteral("C")); });
    connect(cmdEuskera_, &QPushButton::clicked, this,
            [this] { Elegir("frmQVIdioma.cmdEuskera_Click", QStringLiteral("E")); });
    // Connected before the box gets its stored value below; otherwise that first tick would not be
    // saved.
    connect(chkActOnline_, &QCheckBox::toggled, this, &frmQVIdioma::chkActOnline_Click);

    GeneralQV::EjecutarProtegido(kVentana, "frmQVIdioma.Form_Load", [this] {
        // Building the dialog is enough to disable the menus; Habilitar_menu is what turns them on
        // again.
        GeneralQV::Deshabilitar_menu();
        // Ticking the box stores the flag, as a click on it would: an
        // undecided flag becomes 1 as soon as the dialog is up.
        const std::int16_t actOnline = gActOnline().ActOnline();
        // With 0 the box stays clear as it was created, so toggled is not emitted and nothing is
        // saved.
        chkActOnline_->setChecked(actOnline == -1 || actOnline > 0);
    });
}

void frmQVIdioma::Mostrar(QWidget* padre) {
    frmQVIdioma dialogo(padre);
    const auto respuesta = GeneralQV::PuntosModales::Responder(
        QLatin1String(kVentana),
        {gFecha().IDI(), dialogo.chkActOnline_->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    if (!respuesta) {
        dialogo.exec();
        return;
    }
    // A prepared answer: the box as given, then the button named.
    const QVariantMap eleccion = respuesta->toMap();
    // Without this key the box keeps the state that the constructor gave it.
    if (eleccion.contains(QStringLiteral("chkActOnline")))
        dialogo.chkActOnline_->setChecked(eleccion.value(QStringLiteral("chkActOnline")).toBool());
    if (auto* boton = dialogo.findChild<QPushButton*>(eleccion.value(QStringLiteral("boton")).toString()))
        boton->click();
}

// At each showing the focus goes to the button of the current language: "C" picks cmdCastellano,
// another code cmdEuskera.
void frmQVIdioma::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    (gFecha().IDI() == QLatin1String("C") ? cmdCastellano_ : cmdEuskera_)->setFocus();
}

// Return and the keypad's Enter move on to the next control instead of pressing the focused
// button, so Enter alone chooses no language. Returning true stops the key there; other keys take
// their usual way.
bool frmQVIdioma::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmQVIdioma::chkActOnline_Click(bool marcado) {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVIdioma.chkActOnline_Click", [marcado] {
        // GuardarActOnline takes no value, so the flag has to be set on the object before it is
        // called.
        gActOnline().ActOnline(marcado ? 1 : 0);
        gActOnline().GuardarActOnline();
    });
}

// Both language buttons end here: `evento` tells EjecutarProtegido which one was clicked, and
// `codigo` is "C" or "E".
void frmQVIdioma::Elegir(const char* evento, const QString& codigo) {
    GeneralQV::EjecutarProtegido(kVentana, evento, [this, &codigo] {
        gFecha().IDI(codigo);
        // The captions follow the current language, so the code is set first. If either step
        // throws, accept() is not reached and the dialog stays open.
        MDIQV::Principal().AnadirCaptions();
        accept();
    });
}
