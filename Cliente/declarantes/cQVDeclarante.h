#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "Comun/variant.h"

// The current declarant: the one the user works with, read by every task window.
class cQVDeclarante {
public:
    // Operator-company number: the type letter and five digits after a load,
    // with the stored leading "O" once the editor's binder has stored its box.
    QString EmpOpe;
    // Company type letter, "B" or "C": the first character of the operator number.
    QString TipEmp;
    // 0 an existing declarant, 2 a new one.
    std::int32_t Modo = 0;
    std::int32_t CSDE = 0;
    QString Nombre;
    QString NIF;
    QString Siglas;
    QString Domicilio;
    std::int32_t Numero = 0;
    QString Mano;
    QString Letra;
    QString Escal;
    QString Piso;
    std::int16_t Provin = 0;
    // 0 when the municipality is given by name only.
    std::int16_t CMuni = 0;
    std::int16_t Telepre = 0;
    std::int32_t CPost = 0;
    QString Munici;
    std::int32_t TelNum = 0;
    bool Modificado = false;
    // The window that the declarant editor reopens when it closes.
    std::int32_t Procedencia = 0;

    // Prepares the declarant for a window by `Modo`: 0 loads `CSDE` with its
    // form-073 declarations, 2 sets the new-declarant defaults. A key that no
    // stored declarant has any longer (another copy of the program deleted
    // it) is error RegistroEliminado, and the declarant is forgotten.
    void InicializaDatos();
    // Reads the current declarant `CSDE` again as stored; one that another
    // copy of the program deleted is error RegistroEliminado, and forgotten.
    void Recargar();
    // Whether the current declarant is stored; one never saved is not.
    bool Guardado();
    // Back to no declarant, as at the program's start (key 0, mode 0, every
    // field empty), with no declaration of it: nothing is read or written
    // under a key that another copy of the program deleted.
    void Olvidar();
    void CargarDeclarante(std::int32_t clave);
    // Inserts (mode 2) or updates the declarant; returns its key.
    std::int32_t GuardarDeclarante();
    std::int32_t NifRepetido(const QString& nif);
    // The key of a declarant of this company type and NIF, 0 when there is none.
    std::int32_t NifTipoRepetido(const QString& nif, const QString& tipEmp);
    // Whether a stored declarant, whichever, has this operator-company number.
    bool EmpOpeRepetida(const QString& empOpe);
    // Every rule at once; the faults are shown in the data-entry error list.
    bool ValidarDatos();
    // The (group, code) pairs of the faults, (0 To 1, 0 To n - 1), or the
    // (0 To 1, 0 To 0) array of Empty elements when there is none.
    Comun::Variant ErroresValidacion();
    // Removes the declarant with its declarations, machines and census.
    void EliminarDeclarante(bool declaraciones);
    bool TieneDeclaraciones();
    std::int32_t NumDeclarante();

private:
    bool TipoEmpRep(const QString& tipEmp);

    // The company type as loaded: a change of type is refused to a declarant
    // with declarations.
    QString TipEmpOriginal;
    // The operator-company number as stored when loaded: another number is
    // checked against the other declarants', also for an existing declarant.
    QString EmpOpeOriginal;
};

// The program's one current declarant, created at first use.
cQVDeclarante& gDeclarante();

// Those that keep something of the current declarant hear here that
// InicializaDatos changed it: `cargado` true once it read the declarant, false
// when it cleared it for a new one. The program's wiring installs it at start.
inline std::function<void(bool cargado)> AlCambiarDeclarante;
