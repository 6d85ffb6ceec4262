/*
 * Shows a help page in a window that each owner keeps to itself. EjecutarAyuda works out the
 * page's path and checks it, gets the viewer from Visor, loads the page and brings the window
 * forward.
 */
#include "Cliente/shell/principal/ayuda.h"

#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"

namespace GeneralQV {

namespace {

constexpr const char* kNombreVentana = "frmAyuda";

// The one help window of the owner, made at its first use.
QTextBrowser* Visor(QWidget* propietaria) {
    // Without an owner there is nowhere to search, so each call makes a new window.
    if (propietaria)
        if (auto* ventana = propietaria->findChild<QWidget*>(QLatin1String(kNombreVentana)))
            return ventana->findChild<QTextBrowser*>();
    auto* ventana = new QWidget(propietaria, Qt::Window);
    ventana->setObjectName(QLatin1String(kNombreVentana));
    // Closing destroys the window, so the search above finds none and the next call builds
    // another.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->resize(640, 560);
    auto* visor = new QTextBrowser(ventana);
    visor->setObjectName(QStringLiteral("txtAyuda"));
    // The pages are the program's own; an address outside them is not followed.
    visor->setOpenExternalLinks(false);
    auto* disposicion = new QVBoxLayout(ventana);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(visor);
    QObject::connect(new QShortcut(QKeySequence::Cancel, ventana), &QShortcut::activated, ventana, &QWidget::close);
    CentrarSobre(ventana, propietaria);
    return visor;
}

}  // namespace

void EjecutarAyuda(const QString& tema, QWidget* ventana) {
    try {
        // "cap.htm" in Spanish gives "/Ayuda/Ayuda/cap.htm" under the program's folder; "kap.htm"
        // in Basque, "/Ayuda/Laguntza/kap.htm".
        const QString pagina = CarpetaPrograma() + QStringLiteral("/Ayuda/") +
                               IDI(QStringLiteral("Ayuda"), QStringLiteral("Laguntza")) + u'/' + tema;
        // Checked before Visor, so that a missing page opens no blank window.
        if (!QFileInfo(pagina).isFile()) return;
        QTextBrowser* visor = Visor(ventana);
        visor->setSource(QUrl::fromLocalFile(pagina));
        QWidget* marco = visor->window();
        // Read after setSource, since the title comes from the loaded page; a page without one
        // gets the general word.
        marco->setWindowTitle(visor->documentTitle().isEmpty() ? IDI(QStringLiteral("Ayuda"), QStringLiteral("Laguntza"))
                                                               : visor->documentTitle());
        marco->show();
        marco->raise();
        marco->activateWindow();
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.EjecutarAyuda\n");
    }
}

}  // namespace GeneralQV
