#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

// The form pictures as they go onto paper. Each is prepared once for the
// program's run at the pixels that its size on paper takes, so that every page
// and copy hands the device the same picture: a PDF embeds it once for all its
// pages, and no print compresses the pictures' full stored detail again.
namespace ImagenesPapel {

// Pictures go onto paper at this many pixels an inch, or at the device's own
// when it has fewer: a printer's usual detail for pictures. The stored
// pictures hold more (four pixels to each of their screen size), which shows
// no more on paper and only makes each PDF compress more.
inline constexpr double kPixelesPorPulgada = 300;

// The picture `nombre` of the main window's printed pictures
// (GeneralQV::ImagenImpresa) for a place of `milimetros` on a device of
// `pixelesDispositivo` pixels an inch; an unknown name is error 9.
const QImage& Imagen(const QString& nombre, QSizeF milimetros, double pixelesDispositivo);

}  // namespace ImagenesPapel
