/*
 * Shows the program's version beside the offered one and leads the user to the download. The
 * values come from gActOnline() when the window is built, so both versions must have been read by
 * then. The button opens the address and closes just this window, while a click on the address
 * field also asks the program to end. Both ways go through LanzarExplorador, which lets only web
 * addresses reach the browser.
 */
#include "Cliente/shell/version/frmQVVersionCheck.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "Cliente/shell/mensajes/aviso_plataforma.h"
#include "Cliente/shell/principal/buscar_ventana.h"
#include "Cliente/shell/version/cActOnline.h"
#include "Cliente/shell/version/direccion_web.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/version/navegador.h"
#include "Cliente/shell/formularios/pulsable.h"
#include "Cliente/shell/formularios/twips.h"
#include "Comun/ganchos.h"

namespace {

// Ends the run the way the user's exit does, so a task window with unsaved
// edits can still ask; before the main window exists, the application quits.
void CerrarPrograma() {
    // close() is a request: the main window may refuse it, and the program then goes on.
    if (QWidget* principal = GeneralQV::BuscarVentana(QLatin1StringView("MDIQV")))
        principal->close();
    else
        QCoreApplication::quit();
}

}  // namespace

frmQVVersionCheck::frmQVVersionCheck(QWidget* propietario) : QDialog(propietario) {
    setObjectName(QStringLiteral("frmQVVersionCheck"));
    setWindowTitle(QStringLiteral("Actualizar versión"));
    setModal(true);
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);

    auto* marco = GeneralQV::CrearControl<QGroupBox>(this, "FraVersion");
    marco->setTitle(QStringLiteral("Bertsioa / Versión"));
    // The member pointers own nothing: the layouts make these controls children of the window or
    // its frame, and Qt deletes them with it.
    LblActual = GeneralQV::CrearControl<QLabel>(marco, "LblActual");
    LblDisponible = GeneralQV::CrearControl<QLabel>(marco, "LblDisponible");
    auto* versiones = new QGridLayout(marco);
    versiones->setHorizontalSpacing(GeneralQV::kAireTituloValor);
    versiones->addWidget(GeneralQV::CrearEtiqueta(marco, "LblAct", QStringLiteral("Oraingoa / Actual")), 0, 0);
    versiones->addWidget(LblActual, 0, 1);
    versiones->addWidget(GeneralQV::CrearEtiqueta(marco, "LblDisp", QStringLiteral("Erabilgarria / Disponible")), 1, 0);
    versiones->addWidget(LblDisponible, 1, 1);
    versiones->setColumnStretch(1, 1);

    TxtPath = GeneralQV::CrearControl<QLineEdit>(this, "TxtPath");
    // Read-only rather than disabled, so that the text can still be selected and copied.
    TxtPath->setReadOnly(true);
    TxtUrl = GeneralQV::CrearControl<QLineEdit>(this, "TxtUrl");
    TxtUrl->setReadOnly(true);
    TxtUrl->setStyleSheet(QStringLiteral("color: blue;"));
    GeneralQV::HacerPulsable(TxtUrl, [this] { AbrirYSalir(); });
    TxtInfo = GeneralQV::CrearControl<QPlainTextEdit>(this, "TxtInfo");
    TxtInfo->setReadOnly(true);

    CmdActualizar = GeneralQV::CrearBoton(this, "CmdActualizar", QStringLiteral("Deskargatu Descargar"));
    QPushButton* continuar =
        GeneralQV::CrearBoton(this, "CmdContinuar", QStringLiteral("Aurrera jarraitu... Continuar..."));
    connect(CmdActualizar, &QPushButton::clicked, this, [this] {
        GeneralQV::EjecutarProtegido("frmQVVersionCheck", "frmQVVersionCheck.CmdActualizar_Click", [this] {
            // LanzarExplorador returns no result, so the window closes even when the address was
            // refused or no browser opened; the user has been given a notice by then.
            LanzarExplorador(this, gActOnline().ActDownloadURL());
            accept();
        });
    });
    connect(continuar, &QPushButton::clicked, this, &QDialog::reject);
    // Enter goes on, as from a message; the download is clicked.
    continuar->setDefault(true);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdActualizar);
    botones->addWidget(continuar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(marco);
    columna->addWidget(GeneralQV::CrearEtiqueta(this, "LblArchivo", QStringLiteral("Fitxategia / Fichero")));
    columna->addWidget(TxtPath);
    columna->addWidget(
        GeneralQV::CrearEtiqueta(this, "LblUrl", QStringLiteral("Deskarga helbidea / Dirección de descarga")));
    columna->addWidget(TxtUrl);
    columna->addWidget(GeneralQV::CrearEtiqueta(this, "LblInfo", QStringLiteral("Argibideak / Información")));
    columna->addWidget(TxtInfo);
    columna->addLayout(botones);
    // Sized after the layouts are filled, so that sizeHint() counts every control. The larger of
    // each dimension wins: at 96 dots per inch, 6600 by 5400 twips are 440 by 360 pixels, and a
    // bigger font can only enlarge that.
    setFixedSize(QSize(GeneralQV::TwipsAPixeles(6600), GeneralQV::TwipsAPixeles(5400)).expandedTo(sizeHint()));

    // Last, since it writes to controls that must exist already.
    MostrarDatos();
}

void frmQVVersionCheck::MostrarDatos() {
    const cActOnline& act = gActOnline();
    // Equal versions get here when the check runs with the preferences open; there is nothing new
    // to fetch, so the button goes off, though the address field still answers clicks.
    if (act.ComVer() == 0)
        CmdActualizar->setEnabled(false);
    TxtUrl->setText(act.ActDownloadURL());
    TxtPath->setText(act.ActFile());
    // Parts that were never set are empty, and such a version shows as two dots.
    LblActual->setText(act.ProgVer1() + u'.' + act.ProgVer2() + u'.' + act.ProgVer3());
    LblDisponible->setText(act.ActVer1() + u'.' + act.ActVer2() + u'.' + act.ActVer3());
    TxtInfo->setPlainText(act.ActDescripcion());
}

void frmQVVersionCheck::LanzarExplorador(QWidget* ventana, const QString& direccion) {
    // Strict parsing makes an address with a blank inside its path invalid, where the default mode
    // would repair it. A missing downloadurl was read as one blank, which trimming empties, and an
    // empty QUrl is invalid too, so it ends in the refusal below.
    const QUrl url(direccion.trimmed(), QUrl::StrictMode);
    if (!GeneralQV::EsDireccionWeb(url)) {
        const QString motivo = GeneralQV::IDI(
            QStringLiteral("La dirección de descarga no es una dirección web (http o https) y no se abrirá:"),
            QStringLiteral("Deskarga helbidea ez da web helbide bat (http edo https) eta ez da irekiko:"));
        GeneralQV::AvisoPlataforma(
            ventana, motivo + u'\n' + direccion,
            GeneralQV::IDI(QStringLiteral("Dirección no válida"), QStringLiteral("Helbide baliogabea")),
            QMessageBox::Warning);
        return;
    }
    // True means that the desktop took the address, not that the page loaded.
    if (!GeneralQV::AbrirEnNavegador(url))
        GeneralQV::AvisoPlataforma(ventana, GeneralQV::CargarTexto(276), GeneralQV::CargarTexto(277),
                                   QMessageBox::Warning);
}

void frmQVVersionCheck::AbrirYSalir() {
    GeneralQV::EjecutarProtegido("frmQVVersionCheck", "frmQVVersionCheck.TxtUrl_Click", [this] {
        LanzarExplorador(this, gActOnline().ActDownloadURL());
        // reject() hides this modal window before the main one is asked to close, so it does not
        // stay over a question raised by closing. The object is still alive for the next call,
        // because exec() returns only after this handler has finished.
        reject();
        CerrarPrograma();
    });
}
