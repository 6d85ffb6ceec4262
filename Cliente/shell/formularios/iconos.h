#pragma once

#include <QIcon>
#include <QStyle>

namespace GeneralQV {

// The style's standard picture, read once per run: the style decodes its
// image files at every request, and task windows are made afresh each time
// they open.
QIcon IconoEstandar(QStyle::StandardPixmap imagen);

}  // namespace GeneralQV
