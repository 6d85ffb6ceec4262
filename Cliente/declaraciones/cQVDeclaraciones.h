#pragma once

#include <QString>

#include <cstdint>

#include "Cliente/declaraciones/detalle_declaracion.h"
#include "Comun/variant.h"

// The open form-073 declaration: the machine, the premises where it is
// installed and the settlement, with the rates of its company type and quarter.
class cQVDeclaraciones : public DetalleDeclaracion {
public:
    // The key that the relation row and the detail row share.
    std::int32_t CSCI = 0;
    std::int16_t PUESTOS = 0;

    // Kept in the relation row; set by whoever opens the declaration.
    QString NUMPER;
    std::int16_t Ejercicio = 0;
    std::int16_t Periodo = 0;
    // 0 an existing declaration, 2 a new one whose next save inserts its detail row.
    std::int32_t Modo = 0;
    bool Modificado = false;

    // The rates of one place for the company type, year and quarter.
    std::int32_t TanualTASAS = 0;
    std::int32_t RanualTASAS = 0;
    std::int32_t CuotaTASAS = 0;
    std::int32_t RecargoTASAS = 0;
    std::int32_t TotalIngTASAS = 0;

    // Prepares the declaration for the editor by `Modo`: 2 a cleared record
    // with the one-place amounts of the new-declaration header's quarter; 0
    // the stored record of CSCI and the rates of its quarter. An existing
    // relation row without its detail row is prepared as a new declaration
    // of its own quarter and permit, in mode 2; no relation row either is
    // error RegistroEliminado.
    void InicializarDatos();
    // The detail row of CSCI; fails when there is none.
    void CargarDeclaracion();
    void CargarTasas(const QString& tipEmp, std::int16_t ejercicio, std::int16_t periodo);
    // Inserts the detail row (mode 2, then mode 0) or updates it.
    std::int32_t GuardarDeclaracion();
    // Writes a new declaration whole, in one step that leaves nothing when it
    // fails: the relation row of the new-declaration header, or the one of
    // that header left without its detail, and this record as its detail.
    // CSCI becomes its key, and the record is in mode 0. Returns the key.
    std::int32_t GuardarConCabecera();
    // The permit date is required; the faults go to the data-entry error
    // list, shown when asked.
    bool ValidarDatos(bool mostrarLista);
    // Quota, surcharge and total of that number of places at the rates;
    // nothing changes when one overflows.
    void AplicarPuestos(std::int16_t puestos);

private:
    void PrepararNueva(std::int16_t ejercicio, std::int16_t periodo);
    void LeerFila(const Comun::Variant& fila);
    Comun::Variant Fila() const;
};

// The open form-073 declaration of the program, created at first use.
cQVDeclaraciones& gDeclaraciones();
// Discards the open form-073 declaration: its next use finds it empty.
void LiberarDeclaraciones();
