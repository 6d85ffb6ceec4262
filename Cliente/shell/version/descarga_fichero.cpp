#include <memory>
#include <optional>

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include "Cliente/shell/version/actualizacion_online.h"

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
    // Gone before what its handlers write to.
    const std::unique_ptr<QNetworkReply> respuesta(red.get(QNetworkRequest(direccion)));
    QObject::connect(respuesta.get(), &QNetworkReply::readyRead, [&] {
        cuerpo += respuesta->readAll();
        if (cuerpo.size() > limites.bytes) {
            excedida = true;
            respuesta->abort();
        }
    });
    QEventLoop bucle;
    QObject::connect(respuesta.get(), &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, respuesta.get(), &QNetworkReply::abort);
    plazo.start(limites.milisegundos);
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
    const std::optional<QByteArray> cuerpo = Descargar(QUrl(direccion));
    if (!cuerpo)
        return kFalloDescarga;
    // Written whole or not at all.
    QSaveFile archivo(destino);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(*cuerpo) != cuerpo->size() || !archivo.commit())
        return kFalloDescarga;
    return QFile::exists(destino) ? kDescargado : kFalloDescarga;
}

void PonerLimites(const LimitesDescarga& limites) { LimitesPuestos() = limites; }

}  // namespace ActualizacionOnline
