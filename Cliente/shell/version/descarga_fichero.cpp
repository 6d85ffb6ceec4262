#include <memory>
#include <optional>

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include "Cliente/shell/version/actualizacion_online.h"
#include "Cliente/shell/nucleo/guardado_completo.h"
#include "Cliente/shell/version/direccion_web.h"

namespace {

ActualizacionOnline::LimitesDescarga& LimitesPuestos() {
    static ActualizacionOnline::LimitesDescarga limites;
    return limites;
}

// The body of a successful answer within the limits, or nothing. The wait
// keeps window messages flowing but holds user input back until it ends.
std::optional<QByteArray> Descargar(const QUrl& direccion) {
    const ActualizacionOnline::LimitesDescarga limites = LimitesPuestos();
    QNetworkAccessManager red;
    QByteArray cuerpo;
    bool excedida = false;
    // The time limit runs from before the request, so that it covers all of it.
    QTimer plazo;
    plazo.setSingleShot(true);
    plazo.start(limites.milisegundos);
    // Gone before what its handlers write to.
    const std::unique_ptr<QNetworkReply> respuesta(red.get(QNetworkRequest(direccion)));
    QObject::connect(&plazo, &QTimer::timeout, respuesta.get(), &QNetworkReply::abort);
    QObject::connect(respuesta.get(), &QNetworkReply::readyRead, [&] {
        cuerpo += respuesta->readAll();
        if (cuerpo.size() > limites.bytes) {
            excedida = true;
            respuesta->abort();
        }
    });
    QEventLoop bucle;
    QObject::connect(respuesta.get(), &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    if (!respuesta->isFinished())
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (excedida || respuesta->error() != QNetworkReply::NoError)
        return std::nullopt;
    cuerpo += respuesta->readAll();
    const int estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (cuerpo.size() > limites.bytes || estado < 200 || estado > 299)
        return std::nullopt;
    return cuerpo;
}

}  // namespace

namespace ActualizacionOnline {

int DescargarFichero(const QString& direccion, const QString& destino) {
    const QUrl url(direccion);
    // Any other address is refused before a request is made.
    if (!GeneralQV::EsDireccionWeb(url))
        return kFalloDescarga;
    const std::optional<QByteArray> cuerpo = Descargar(url);
    if (!cuerpo)
        return kFalloDescarga;
    // Written whole or not at all.
    QSaveFile archivo(destino);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(*cuerpo) != cuerpo->size() ||
        !GeneralQV::TerminarGuardado(archivo))
        return kFalloDescarga;
    return QFile::exists(destino) ? kDescargado : kFalloDescarga;
}

void PonerLimites(const LimitesDescarga& limites) { LimitesPuestos() = limites; }

}  // namespace ActualizacionOnline
