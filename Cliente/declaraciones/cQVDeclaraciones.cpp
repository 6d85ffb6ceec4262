#include "cQVDeclaraciones.h"

#include <memory>

namespace {
std::unique_ptr<cQVDeclaraciones>& Actual() {
    static std::unique_ptr<cQVDeclaraciones> declaracion;
    return declaracion;
}
}  // namespace

cQVDeclaraciones& gDeclaraciones() {
    if (!Actual()) Actual() = std::make_unique<cQVDeclaraciones>();
    return *Actual();
}

void LiberarDeclaraciones() { Actual().reset(); }
