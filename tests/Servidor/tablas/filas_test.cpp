/*
 * Puts the same texts through setters of three row classes and reads them back, to pin down how
 * each field treats empty text and blanks. Two of the objects come from the factory by ProgID and
 * the third is built directly.
 */
#include <gtest/gtest.h>

#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVT05.h"
#include "Comun/interfaces/_cQVT06.h"
#include "Servidor/tablas/cQVT03.h"

TEST(FilasDeTabla, TextosComoLosGuardaCadaFila) {
    auto t05 = Comun::CrearObjeto<Comun::_cQVT05>("Veldat.cQVT05");
    auto t06 = Comun::CrearObjeto<Comun::_cQVT06>("Veldat.cQVT06");
    Veldat::cQVT03 t03;
    struct Caso {
        std::string entrada, cuenta, permiso, marca, texto073, titular;
    };
    // The row of three blanks tells the rules apart: the account keeps them, the permit and the
    // holder become empty, and the mark shrinks to one blank. Empty input turns into one blank for
    // the account and the mark. The trimmed field loses outer blanks only, so the double blank
    // inside " la  casa " stays.
    const Caso casos[] = {
        // entrada   account  permit   mark   trimmed  holder name
        {"", " ", "", " ", "", ""},
        {"   ", "   ", "", " ", "", ""},
        {" B1 ", " B1 ", " B1 ", " B1 ", "B1", " B1 "},
        {"A", "A", "A", "A", "A", "A"},
        {" la  casa ", " la  casa ", " la  casa ", " la  casa ", "la  casa", " la  casa "},
    };
    for (const auto& c : casos) {
        t05->datT05_CTADOM(c.entrada);
        t06->datT06_NUMPER(c.entrada);
        t06->datT06_ALTABAJA(c.entrada);
        t03.datT03_NOMMOD(c.entrada);
        t03.datT03_INOMBRE(c.entrada);
        EXPECT_EQ(t05->datT05_CTADOM(), c.cuenta) << "'" << c.entrada << "'";
        EXPECT_EQ(t06->datT06_NUMPER(), c.permiso) << "'" << c.entrada << "'";
        EXPECT_EQ(t06->datT06_ALTABAJA(), c.marca) << "'" << c.entrada << "'";
        EXPECT_EQ(t03.datT03_NOMMOD(), c.texto073) << "'" << c.entrada << "'";
        EXPECT_EQ(t03.datT03_INOMBRE(), c.titular) << "'" << c.entrada << "'";
    }
    // The movement type is kept as it comes.
    t05->datT05_TIPOMOV(" m");
    // Neither the leading blank nor the lower case is changed.
    EXPECT_EQ(t05->datT05_TIPOMOV(), " m");
}
