/*
 * Checks whether another version is offered: a small ini file is downloaded beside the program,
 * and the first three parts of its version are compared with the program's own. Results pass
 * through the shared gActOnline() object, from which the windows take what they show.
 * ObtenerVersionPrograma has to run before the comparison, since without the program's own parts
 * an ordinary offered version counts as different.
 */
#include "Cliente/shell/version/actualizacion_online.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>

#include "Cliente/shell/mensajes/aviso_plataforma.h"
#include "Cliente/shell/principal/buscar_ventana.h"
#include "Cliente/shell/version/cActOnline.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/nucleo/espera.h"
#include "Cliente/shell/version/frmQVSinConexion.h"
#include "Cliente/shell/version/frmQVVersionCheck.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/version/sello_version.h"
#include "Cliente/shell/version/version_programa.h"

namespace {

QString ArchivoVersion() { return GeneralQV::CarpetaPrograma() + QStringLiteral("/version.ini"); }

bool PreferenciasVisibles() {
    return GeneralQV::BuscarVentana(QLatin1StringView("frmQVPreferencias"), true) != nullptr;
}

void MostrarSinConexion() {
    // Centred over the window the check runs from: the splash at start-up.
    frmQVSinConexion ventana(QApplication::activeWindow());
    ventana.exec();
}

}  // namespace

namespace ActualizacionOnline {

void ComprobarActualizacion() {
    cActOnline& act = gActOnline();
    GeneralQV::EsperarProcesandoMensajes(1000);
    const int descarga = DescargarVersion();
    if (descarga == kFalloDescarga) {
        // Set before the window is built, because its constructor picks the texts from SitAct: 1
        // gives the no-connection ones, any other value those for unreadable data.
        act.SitAct(kFalloDescarga);
        MostrarSinConexion();
        return;
    }
    if (descarga != kDescargado)
        return;
    if (LeerVersion() == kIlegible) {
        act.SitAct(kIlegible);
        MostrarSinConexion();
        return;
    }
    // Equal versions are worth a window only when the user asked from the preferences.
    if (act.ComVer() == 1 || PreferenciasVisibles()) {
        frmQVVersionCheck ventana(QApplication::activeWindow());
        ventana.exec();
    }
    act.SitAct(kDescargado);
}

int DescargarVersion() {
    const QString destino = ArchivoVersion();
    // The old answer goes first, so that after a failed download LeerVersion cannot take an
    // earlier one for the new.
    if (QFile::exists(destino) && !QFile::remove(destino))
        return kIlegible;
    // The query is appended as it is, so URLAct must not carry one of its own.
    const QString direccion = gActOnline().URLAct() + QStringLiteral("?Programa=ZORTEN&idioma=") +
                              (GeneralQV::IdiomaOffset == 0 ? QStringLiteral("c") : QStringLiteral("e"));
    return DescargarFichero(direccion, destino);
}

int LeerVersion() {
    cActOnline& act = gActOnline();
    // Cleared first, so that an early return cannot leave the 1 of an earlier reading.
    act.ComVer(0);
    const QString archivo = ArchivoVersion();
    // A missing file, section or key reads as one blank, and split gives at least one part even
    // then, so partes[0] exists; the size check below turns that case into kIlegible.
    const QStringList partes =
        LeerIni(QStringLiteral("informacion"), QStringLiteral("currentversion"), archivo).split(u'.');
    // Parts are stored as far as they go; a version of fewer than three is unreadable.
    act.ActVer1(partes[0]);
    if (partes.size() < 2)
        return kIlegible;
    act.ActVer2(partes[1]);
    if (partes.size() < 3)
        return kIlegible;
    act.ActVer3(partes[2]);
    act.ActDownloadURL(LeerIni(QStringLiteral("informacion"), QStringLiteral("downloadurl"), archivo));
    act.ActDescripcion(LeerIni(QStringLiteral("informacion"), QStringLiteral("descripcion"), archivo));
    const bool distinta = act.ActVer1().trimmed() != act.ProgVer1().trimmed() ||
                          act.ActVer2().trimmed() != act.ProgVer2().trimmed() ||
                          act.ActVer3().trimmed() != act.ProgVer3().trimmed();
    if (distinta)
        act.ComVer(1);
    return 0;
}

void ObtenerVersionPrograma() {
    cActOnline& act = gActOnline();
    act.ActFile(GeneralQV::CarpetaPrograma() + QStringLiteral("/tarvelo"));
    const std::optional<VersionSellada> version = LeerSelloVersion(act.ActFile());
    // Without a version in the file, the ProgVer parts and VersionPrograma keep what they held;
    // ActFile is set already.
    if (!version) {
        GeneralQV::AvisoPlataforma(nullptr, GeneralQV::CargarTexto(267), QGuiApplication::applicationDisplayName(),
                                   QMessageBox::NoIcon);
        return;
    }
    act.ProgVer1(version->mayor);
    act.ProgVer2(version->menor);
    act.ProgVer3(version->revision);
    GeneralQV::VersionPrograma = version->mayor + u'.' + version->menor + u'.' + version->revision;
}

}  // namespace ActualizacionOnline
