#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Pruebas {

// Installs recorders in place of the screen hooks for its lifetime.
class GrabadorGanchos {
public:
    GrabadorGanchos();
    ~GrabadorGanchos();

    std::vector<int> punteros;
    std::vector<std::pair<std::string, int>> mensajes;
};

}  // namespace Pruebas
