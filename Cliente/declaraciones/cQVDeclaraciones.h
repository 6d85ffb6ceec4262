#pragma once

#include <QString>

#include <cstdint>

// The open form-073 declaration.
class cQVDeclaraciones {
public:
    std::int32_t CSCI = 0;
    QString NUMREG;
    QString NOMMOD;
    std::int16_t PUESTOS = 0;
    QString SERIE;
    std::int32_t FECPER = 0;
    QString INIF;
    QString INOMBRE;
    QString IDIRLOC;
    std::int32_t INUMLOC = 0;
    QString INOMLOC;
    QString INOMMUN;
    std::int32_t ICODPOS = 0;
    QString INOMPRO;
    bool Modificado = false;
};

// The open form-073 declaration of the program, created at first use.
cQVDeclaraciones& gDeclaraciones();
// Discards the open form-073 declaration: its next use finds it empty.
void LiberarDeclaraciones();
