/*
 * Moves the update address and the start-up setting between memory and the store; the plain
 * setters change memory alone, so a new setting lasts only after GuardarActOnline.
 */
#include "Cliente/shell/version/cActOnline.h"

void cActOnline::ObtenerURLAct() { URLAct_ = QString::fromStdString(Almacen().URLAct()); }

void cActOnline::GuardarActOnline() { Almacen().GuardarActOnline(ActOnline_); }

void cActOnline::LeerActOnline() { ActOnline_ = Almacen().ObtenerActOnline(); }

void cActOnline::PonerAlmacen(std::shared_ptr<AlmacenActualizacion> almacen) { almacen_ = std::move(almacen); }

// Made at first need; putting a null store brings the data server back at the next use.
AlmacenActualizacion& cActOnline::Almacen() {
    if (!almacen_)
        almacen_ = AlmacenActualizacionServidor();
    return *almacen_;
}

cActOnline& gActOnline() {
    static cActOnline instancia;
    return instancia;
}
