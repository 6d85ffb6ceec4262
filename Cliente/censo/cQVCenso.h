#pragma once

#include <QString>

#include <cstdint>

// The census: the record being shown or edited.
class cQVCenso {
public:
    QString NUMPER;
    QString NUMREG;
    QString NOMMOD;
    QString SERIE;
    QString INIF;
    QString INOMBRE;
    QString IDIRLOC;
    QString INOMLOC;
    QString INOMMUN;
    QString INOMPRO;
    std::int16_t NUMPUE = 0;
    std::int32_t FECPER = 0;
    std::int32_t INUMLOC = 0;
    std::int32_t ICODPOS = 0;
    bool Modificado = false;
    // The permit that the census list selects when it is next filled; empty for its last row.
    QString SelNUMPER;
};

// The one census of the program, created at first use.
cQVCenso& gCenso();
