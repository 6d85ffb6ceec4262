#pragma once

#include <QString>

#include <cstdint>

#include "Comun/variant.h"

// The machines of the current form-73K declaration, and the one being edited.
class cQVMaquinas_73K {
public:
    // Key of the machine being edited; 0 for a new one.
    std::int32_t selCSMA = 0;
    bool Modificado = false;
    QString Permiso;
    // 0 blank, 1 addition, 2 withdrawal.
    std::int32_t AltaBaja = 0;
    // The declaration's machines, rows from 1: (0 machine key, 1 declaration
    // key, 2 permit number, 3 mark " ", "A", "B" or Null); Null when none.
    Comun::Variant BufferMaquinas_73K;

    // The most machines a declaration holds.
    static constexpr int kMaximoMaquinas = 44;

    // Stores the machine being edited (insert while selCSMA is 0) with the
    // current declaration, in one step that leaves neither when it fails: a
    // new declaration is never stored without its first machine. The
    // declaration's key goes into its CSCD; returns the machine's key.
    std::int32_t GuardarMaquina_73K();
    // The machine being edited as a last row of `filas`, in the layout of the
    // buffer (an array made when `filas` is none yet).
    void AnadirComoFila(Comun::Variant& filas) const;
    // Loads the machines of the declaration that the list selects.
    void RellenarMaquinas_73K();
    // Deletes the machine being edited from the declaration it belongs to in
    // the buffer; a key that the buffer does not hold is an error, one no
    // longer stored is gone already.
    void EliminarMaquinas_73K();
    // Blanks the marks of every stored machine of the current declaration.
    void BorrarAltaBaja();
    // Every check of the machine being edited; the faults are shown in the
    // data-entry error list. `porGuardar`: machines of the declaration not
    // stored yet, rows from 1 as AnadirComoFila leaves them; their permits
    // count as taken.
    bool ValidarDatos(const Comun::Variant& porGuardar = {});
    // The (group, code) pairs of the faults, or (0 To 1, 0 To 0) of Empty.
    Comun::Variant ErroresValidacion(const Comun::Variant& porGuardar = {});
    // True when a modification declaration still has a machine with a blank
    // mark in the buffer; Empty otherwise.
    Comun::Variant ComprobarBlancos() const;
    // Rows of the buffer (0 when Null).
    int NumeroMaquinas() const;
    // The machines stored under the current declaration (0 while it is new).
    std::int32_t MaquinasGuardadas();

private:
    // Another machine of the declaration, stored, in the buffer or among
    // `porGuardar`, has the permit.
    bool MaquinaRepetida(const Comun::Variant& porGuardar);
};

cQVMaquinas_73K& gMaquinas_73K();
