/*
 * Declares the class whose ExisteDec returns a list, not a yes or no.
 */
#pragma once

#include "../../Comun/interfaces/_cQVGeneral.h"
#include "../ConRutas.h"

namespace Veldat {

class cQVGeneral : public ConRutas<Comun::_cQVGeneral> {
public:
    Comun::Variant ExisteDec() override;
};

}  // namespace Veldat
