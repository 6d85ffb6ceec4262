/*
 * Ahora asks the clock given to Fijar, or the system's while none, or an empty one, is set.
 */
#include "reloj.h"

namespace GeneralQV::Reloj {

namespace {
std::function<QDateTime()>& reloj() {
    static std::function<QDateTime()> r;
    return r;
}
}  // namespace

QDateTime Ahora() { return reloj() ? reloj()() : QDateTime::currentDateTime(); }

void Fijar(std::function<QDateTime()> r) { reloj() = std::move(r); }

}  // namespace GeneralQV::Reloj
