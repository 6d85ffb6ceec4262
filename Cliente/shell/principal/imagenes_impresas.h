#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace GeneralQV {

// The pictures of the main window's hidden picture boxes, which the printed
// forms draw: the emblem "Logo" (64 × 54 pixels, shown also by the splash and
// About windows) and the side bands "picDeclarante", "picIdeMaq", "pibOblTri",
// "picInsLugar", "picLiquidacion", "picJustificante". Each keeps its size in
// pixels and holds four times as many for print. An unknown name is error 9.
const QPixmap& ImagenImpresa(const QString& nombre);

// Puts the hidden picture box "Picture1", holding one box per picture named
// as the picture, into the main window.
void CrearCajasImagenes(QWidget* principal);

}  // namespace GeneralQV
