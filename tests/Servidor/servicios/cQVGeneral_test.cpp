/*
 * Checks that ExisteDec returns Null while no declarant exists, and afterwards an array of columns
 * by rows with the later insert first. The path given to mdbmod on one object also serves a second
 * object created on the same thread.
 */
#include <gtest/gtest.h>

#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVGeneral.h"
#include "tests/apoyo/bases_prueba.h"

using Comun::Variant;

TEST(cQVGeneral, ExisteDecDevuelveLosDeclarantesRecientes) {
    Pruebas::BasesPrueba bases;
    auto general = Comun::CrearObjeto<Comun::_cQVGeneral>("Veldat.cQVGeneral");
    general->mdbmod(bases.Usuario());
    EXPECT_TRUE(general->ExisteDec().EsNull());

    Pruebas::BasesPrueba::Ejecutar(bases.Usuario(),
                                   "INSERT INTO T01_DECLARANTES (T01_NIF, T01_NOMBRE) VALUES ('11111111H', 'UNO');");
    Variant uno = general->ExisteDec();
    EXPECT_EQ(uno.UBound(1), 3);
    EXPECT_EQ(uno.UBound(2), 1);
    EXPECT_EQ(uno(1, 1).CStr(), "11111111H");
    // Column 1 holds the NIF and column 2 the name; column 3 and the zero slot stay Empty.
    EXPECT_TRUE(uno(3, 1).EsEmpty());
    EXPECT_TRUE(uno(0, 0).EsEmpty());

    Pruebas::BasesPrueba::Ejecutar(bases.Usuario(),
                                   "INSERT INTO T01_DECLARANTES (T01_NIF, T01_NOMBRE) VALUES ('22222222J', 'DOS');");
    // A path set through another object of the thread is the one in force.
    auto otro = Comun::CrearObjeto<Comun::_cQVGeneral>("Veldat.cQVGeneral");
    Variant dos = otro->ExisteDec();
    EXPECT_EQ(dos(2, 1).CStr(), "DOS");
    EXPECT_EQ(dos(2, 2).CStr(), "UNO");
}
