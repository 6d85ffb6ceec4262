#include "Cliente/impresion/archivo_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Cliente/impresion/pagina_grabada.h"
#include "Cliente/impresion/pagina_qt.h"
#include "Cliente/shell/mensajes/razon_fichero.h"
#include "Cliente/shell/nucleo/guardado_completo.h"
#include "Cliente/shell/nucleo/idioma.h"

namespace {

// The links the system itself follows in a row before it gives up.
constexpr int kEnlacesSeguidos = 40;
// A printer's in high resolution: the page comes out as a printer's job does.
constexpr int kResolucionPdf = 1200;

// Opened for writing without waiting, neither created nor emptied, and closed
// again: true when it is a regular file that takes writing.
bool SeAbreParaEscribir(const QString& archivo) {
    const int descriptor = ::open(QFile::encodeName(archivo).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat datos {};
    const bool normal = ::fstat(descriptor, &datos) == 0 && S_ISREG(datos.st_mode);
    ::close(descriptor);
    return normal;
}

bool AdmiteFicheroNuevo(const QString& carpeta) {
    return ::access(QFile::encodeName(carpeta).constData(), W_OK | X_OK) == 0;
}

}  // namespace

QString ProblemaArchivo(const QString& ruta) {
    // The print is saved where a chain of links ends, made there if new.
    QFileInfo destino(ruta);
    for (int enlaces = 0; destino.isSymLink() && enlaces < kEnlacesSeguidos; ++enlaces)
        destino.setFile(destino.symLinkTarget());
    const bool esEnlace = QFileInfo(ruta).isSymLink();
    if (destino.isSymLink() || (esEnlace && !QFileInfo(destino.absolutePath()).isDir()))
        return GeneralQV::IDI(QStringLiteral("es un enlace que no lleva a ninguna parte"),
                              QStringLiteral("inora eramaten ez duen esteka da"));
    const QString archivo = destino.absoluteFilePath();
    const bool admitido = destino.exists()
                              ? destino.isFile() && SeAbreParaEscribir(archivo)
                              : QFileInfo(destino.absolutePath()).isDir() && AdmiteFicheroNuevo(destino.absolutePath());
    return admitido ? QString() : GeneralQV::RazonFalloEscritura(archivo);
}

QString TextoSinImprimirEnArchivo(const QString& ruta, const QString& razon) {
    return GeneralQV::IDI(QStringLiteral("No se puede imprimir en el fichero %1: %2"),
                          QStringLiteral("Ezin da %1 fitxategian inprimatu: %2"))
        .arg(QDir::toNativeSeparators(ruta), razon);
}

qint64 DestinoArchivo::Escritura::writeData(const char* datos, qint64 largo) {
    const qint64 escritos = destino_.write(datos, largo);
    if (escritos == largo) return escritos;
    fallo_ = true;
    return -1;
}

DestinoArchivo::DestinoArchivo(const QString& ruta)
    : ruta_(ruta), archivo_(ruta), escritura_(archivo_), pdf_(&escritura_) {
    const QString problema = ProblemaArchivo(ruta_);
    if (!problema.isEmpty()) FalloDestino(TextoSinImprimirEnArchivo(ruta_, problema));
    if (!archivo_.open(QIODevice::WriteOnly)) Fallar();
    escritura_.open(QIODevice::WriteOnly);
    pdf_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf_.setResolution(kResolucionPdf);
}

DestinoArchivo::~DestinoArchivo() {
    // A run left by an error: the temporary file goes with the QSaveFile,
    // and the file keeps what it held.
    if (pintor_.isActive()) pintor_.end();
}

bool DestinoArchivo::ImprimirCopia(const PaginaGrabada& copia, const QString&) {
    if (pintor_.isActive()) {
        if (!pdf_.newPage()) Fallar();
    } else if (!pintor_.begin(&pdf_)) {
        Fallar();
    }
    PaginaQt pagina(pintor_);
    copia.Reproducir(pagina);
    return false;
}

void DestinoArchivo::Terminar() {
    // No copy came (every declaration left out): the file stays as it was.
    if (!pintor_.isActive()) {
        archivo_.cancelWriting();
        return;
    }
    pintor_.end();
    if (escritura_.Fallo() || !GeneralQV::TerminarGuardado(archivo_)) Fallar();
}

void DestinoArchivo::Fallar() {
    // The reason is judged while the temporary file still takes its room.
    const QString razon = GeneralQV::RazonFalloEscritura(ruta_);
    archivo_.cancelWriting();
    FalloDestino(TextoSinImprimirEnArchivo(ruta_, razon));
}
