/*
 * Turns the main window's menus, toolbar buttons and recent entries off, and on again according to
 * the declarants in the user database. Controls are looked up by object name below
 * MDIQV::Principal(), so a renamed one shows up as error 424 at run time. Habilitar_menu first
 * enables what needs no declarant, then asks the server for the list and lets the result decide
 * the rest.
 */
#include "Cliente/shell/principal/menu_principal.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVGeneral.h"

namespace GeneralQV {

namespace {

constexpr int kRecientes = 4;

// The type is part of the search: an object of the right name but another type counts as missing.
// Callers need no null check.
template <typename T>
T* Control(const MDIQV& principal, const char* nombre) {
    T* control = principal.findChild<T*>(QLatin1String(nombre));
    if (!control) Comun::LanzarError(424, std::string("Se requiere un objeto: ") + nombre);
    return control;
}

void ActivarMenu(const MDIQV& principal, const char* nombre, bool activo) {
    Control<QMenu>(principal, nombre)->menuAction()->setEnabled(activo);
}

void ActivarEntrada(const MDIQV& principal, const char* nombre, bool activo) {
    Control<QAction>(principal, nombre)->setEnabled(activo);
}

// Button 1 to 5 of the toolbar.
void ActivarBoton(const MDIQV& principal, int boton, bool activo) {
    // Buttons count from 1 and actions() from 0, so button 5 is at(4). A separator is an action
    // too and would shift the numbers.
    Control<QToolBar>(principal, "tlbMdi")->actions().at(boton - 1)->setEnabled(activo);
}

// A Null field joins as the empty text.
std::string Texto(const Comun::Variant& valor) { return valor.EsNull() ? std::string() : valor.CStr(); }

QAction* Reciente(const MDIQV& principal, int numero) {
    return Control<QAction>(principal, ("d" + QByteArray::number(numero)).constData());
}

}  // namespace

void Deshabilitar_menu() {
    try {
        const MDIQV& principal = MDIQV::Principal();
        ActivarMenu(principal, "mnuDeclarante", false);
        ActivarMenu(principal, "mnuUtil", false);
        // Button 4 is left as it is, both here and in Habilitar_menu.
        for (int boton : {1, 2, 3, 5}) ActivarBoton(principal, boton, false);
        for (int i = 1; i <= kRecientes; ++i) Reciente(principal, i)->setVisible(false);
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.Deshabilitar_menu\n");
    }
}

void Habilitar_menu() {
    try {
        const MDIQV& principal = MDIQV::Principal();
        ActivarMenu(principal, "mnuDeclarante", true);
        ActivarMenu(principal, "mnuUtil", true);
        ActivarBoton(principal, 5, true);

        Comun::Variant recientes;
        {
            // The path has to be set before the query. The block drops this reference to the
            // server as soon as the rows are in `recientes`.
            auto servidor = Comun::CrearObjeto<Comun::_cQVGeneral>("Veldat.cQVGeneral");
            servidor->mdbmod(RutaMdbMod.toStdString());
            recientes = servidor->ExisteDec();
        }
        const bool hayDeclarantes = !recientes.EsNull();
        ActivarEntrada(principal, "mnuExport", hayDeclarantes);
        ActivarEntrada(principal, "mnuAbrDec", hayDeclarantes);
        ActivarEntrada(principal, "mnuEliDec", hayDeclarantes);
        ActivarBoton(principal, 2, hayDeclarantes);
        ActivarBoton(principal, 3, hayDeclarantes);

        // Rows are the second dimension and are read from 1. Three rows show d1 to d3 and hide d4;
        // of seven, only the first four appear; a Null list hides all four.
        const int filas = hayDeclarantes ? recientes.UBound(2) : 0;
        for (int i = 1; i <= kRecientes; ++i) {
            QAction* entrada = Reciente(principal, i);
            entrada->setVisible(i <= filas);
            // No row exists past `filas`, so reading stops here; the hidden entry keeps its old
            // text and Tag.
            if (i > filas) continue;
            // Columns 1 and 2 form the caption: "A" and "B" give "A - B", and a Null second one
            // gives "A - ".
            entrada->setText(QString::fromStdString(Texto(recientes(1, i)) + " - " + Texto(recientes(2, i))));
            entrada->setProperty("Tag", QString::fromStdString(Texto(recientes(0, i))));
        }
        // Comes last, so button 1 is not enabled when reading the list throws.
        ActivarBoton(principal, 1, true);
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.Habilitar_menu\n");
    }
}

}  // namespace GeneralQV
