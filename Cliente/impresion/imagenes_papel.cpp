#include "Cliente/impresion/imagenes_papel.h"

#include <QHash>

#include <algorithm>

#include "Cliente/shell/principal/imagenes_impresas.h"

namespace ImagenesPapel {

const QImage& Imagen(const QString& nombre, QSizeF milimetros, double pixelesDispositivo) {
    constexpr double kMmPorPulgada = 25.4;
    const double porMm = std::min(kPixelesPorPulgada, pixelesDispositivo) / kMmPorPulgada;
    const QSize pixeles(std::max(1, qRound(milimetros.width() * porMm)),
                        std::max(1, qRound(milimetros.height() * porMm)));
    // Kept for the program's run: a form draws each picture at one size.
    static QHash<QString, QImage> preparadas;
    const QString clave = QStringLiteral("%1 %2x%3").arg(nombre).arg(pixeles.width()).arg(pixeles.height());
    auto preparada = preparadas.constFind(clave);
    if (preparada == preparadas.constEnd()) {
        const QImage guardada = GeneralQV::ImagenImpresa(nombre).toImage();
        // In the format that a PDF takes as it is, so that no document converts it again.
        const QImage::Format formato = guardada.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        preparada = preparadas.insert(
            clave, guardada.scaled(pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(formato));
    }
    return *preparada;
}

}  // namespace ImagenesPapel
