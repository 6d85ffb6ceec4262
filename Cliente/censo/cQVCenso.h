#pragma once

#include <QString>

#include <cstdint>

#include "Comun/variant.h"

// The census of the current declarant's machines: the record being shown or
// edited, the census as last read, and the theoretical census replayed from
// the declarant's form-73K declarations with its incidences.
class cQVCenso {
public:
    // ListaIncidencias of the last theoretical census, or Null.
    Comun::Variant BufferIncidencias;
    // CensoTeorico up to `Ejercicio` and `Periodo`, or Null.
    Comun::Variant BufferCensoTeorico;
    // The list that the census list returns to: 3 the form-073 list, any
    // other value the form-73K list.
    std::int32_t Procedencia = 0;
    std::int16_t Periodo = 0;
    std::int32_t Ejercicio = 0;
    // The permit that the census list selects when it is filled; empty
    // selects its last row.
    QString SelNUMPER;
    bool Modificado = false;
    std::int16_t NUMPUE = 0;
    QString NUMPER;
    // The declarant whose record was loaded: any key of the declarants'
    // counter, so 32 bits.
    std::int32_t CSDE = 0;
    // The permit as loaded: the row that an update replaces, so that the
    // permit itself can change.
    QString ORGNUMPER;
    QString NUMREG;
    QString NOMMOD;
    QString SERIE;
    // yyyymmdd; 0 none, -1 a text that is no date.
    std::int32_t FECPER = 0;
    QString INIF;
    QString INOMBRE;
    QString IDIRLOC;
    std::int32_t INUMLOC = 0;
    QString INOMLOC;
    QString INOMMUN;
    std::int32_t ICODPOS = 0;
    QString INOMPRO;
    // 0 an existing record, 2 a new one whose next save inserts it.
    std::int32_t Modo = 0;
    // ListaCenso after RellenarCenso, the one record after CargarRegCenso;
    // Null when there is none.
    Comun::Variant BufferCenso;

    void RellenarCenso();
    // Inserts (mode 2, which then becomes 0) or updates the row of the
    // permit as loaded; returns the server's result.
    std::int32_t GuardarRegCenso();
    // Every rule at once: the (group, code) pairs go to the data-entry error
    // list, which is shown when asked; true when there is none.
    bool ValidarDatos(bool blnMostrarLista);
    // Prepares the record for the editor by `Modo`: 2 empty with one place,
    // 0 the current declarant's record of permit `NUMPER`, which is error
    // RegistroEliminado when no such record is stored.
    void InicializarDatos();
    void CargarRegCenso();
    void EliminarRegCenso(const QString& strNumPer);
    // The current declarant's stored record of permit `NUMPER`, or Null.
    Comun::Variant CensoDuplicado();
    std::int32_t NumeroDeRegCenso();
    // Recomputes both theoretical buffers for the current declarant,
    // `Ejercicio` and `Periodo`.
    void RellenarCensoTeorico();
};

// The program's one census, created at first use.
cQVCenso& gCenso();
