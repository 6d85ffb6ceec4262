#pragma once

#include <QLatin1StringView>

class QWidget;

namespace GeneralQV {

// The top-level window of that object name, or none. Windows are found by
// name so that a stand-in of the same name serves as well; `soloVisible`
// passes over a closed one that is still on its way out.
QWidget* BuscarVentana(QLatin1StringView nombre, bool soloVisible = false);

}  // namespace GeneralQV
