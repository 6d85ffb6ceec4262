#pragma once

#include <cstdint>

#include "Comun/variant.h"

namespace GeneralQV {

// The (group, code) pairs of the faults that a data-entry check finds, one
// column each, in the layout of the data-entry error list: (0 To 1, 0 To 0)
// of Empty elements while there is none.
class Faltas {
public:
    void Anotar(std::int16_t grupo, std::int16_t codigo) {
        if (n_ > 0) buffer_.RedimPreserve(n_);
        buffer_(0, n_) = grupo;
        buffer_(1, n_) = codigo;
        ++n_;
    }
    bool Ninguna() const { return n_ == 0; }
    const Comun::Variant& Buffer() const { return buffer_; }

private:
    Comun::Variant buffer_ = Comun::Variant::Arreglo(0, 1, 0, 0);
    int n_ = 0;
};

}  // namespace GeneralQV
