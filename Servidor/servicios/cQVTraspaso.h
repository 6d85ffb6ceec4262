#pragma once

#include <string>

#include "../../Comun/interfaces/_cQVTraspaso.h"

namespace Veldat {

class cQVTraspaso : public Comun::_cQVTraspaso {
public:
    // The reference database plays no part in the upgrade.
    void mdblec(const std::string&) override {}
    void mdbmod(const std::string& ruta) override { mdbmod_ = ruta; }
    void mdbPath(const std::string& ruta) override { mdbPath_ = ruta; }
    bool Traspaso() override;

private:
    std::string mdbmod_;
    std::string mdbPath_;
};

}  // namespace Veldat
