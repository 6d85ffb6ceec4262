/*
 * Walks the application's top-level windows and returns the first whose object name and, on
 * request, visibility match, or null.
 */
#include "Cliente/shell/principal/buscar_ventana.h"

#include <QApplication>
#include <QWidget>

namespace GeneralQV {

QWidget* BuscarVentana(QLatin1StringView nombre, bool soloVisible) {
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName() == nombre && (!soloVisible || ventana->isVisible())) return ventana;
    return nullptr;
}

}  // namespace GeneralQV
