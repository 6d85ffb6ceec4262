/*
 * Checks the machines of a 73K declaration: permit rules, saving with a mark, deletion and the
 * search for blank marks. The fixture stores one declaration and makes it the current one; the
 * tests then set fields in the global machine object, call it and read the tables back with SQL.
 * Deletion works from the list that RellenarMaquinas_73K loads, so that call has to come first.
 * The declaration's stored total must follow the machines saved and deleted.
 */
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"

#include <gtest/gtest.h>

#include "tests/Cliente/domiciliacion/domiciliacion_prueba.h"

using Pruebas::Pares73K;

namespace {

class Maquinas73K : public Pruebas::EntornoDomiciliacion {
protected:
    // The base SetUp goes first, as the declaration is stored in the database it prepares. The new
    // key is then set both as the current declaration and as the one selected in the list.
    void SetUp() override {
        EntornoDomiciliacion::SetUp();
        declaracion = Declaracion73K(2014, 1, "A", "21000418450200051332");
        gDeclaraciones_73K().CSCD = declaracion;
        gListaDeclaraciones().SelCSCI = declaracion;
    }

    // Key 0 stands for a new machine. With the key of a stored one, that machine's own permit does
    // not count as a duplicate.
    Pares73K Faltas(const char* permiso, int clave = 0) {
        gMaquinas_73K().Permiso = QLatin1String(permiso);
        gMaquinas_73K().selCSMA = clave;
        return Pruebas::Pares(gMaquinas_73K().ErroresValidacion());
    }

    int declaracion = 0;
};

TEST_F(Maquinas73K, ValidacionDelPermiso) {
    const int repetida = Maquina73K(declaracion, "BS123");
    // The duplicate test runs even when the permit is too short.
    EXPECT_EQ(Faltas("BS123"), (Pares73K{{4, 22}, {2, 29}}));
    EXPECT_EQ(Faltas("BS123", repetida), (Pares73K{{4, 22}}));
    // One permit may break several rules at once: X12345 gives three faults, C12345 just one of
    // them.
    EXPECT_EQ(Faltas("X12345"), (Pares73K{{2, 18}, {2, 19}, {2, 22}}));
    EXPECT_EQ(Faltas("C12345"), (Pares73K{{2, 19}}));
    EXPECT_EQ(Faltas("BS1234"), Pares73K{});

    GeneralQV::PuntosModales::Preparar(QStringLiteral("frmQVListaErrores"), {});
    gMaquinas_73K().Permiso = QStringLiteral("BS123");
    gMaquinas_73K().selCSMA = 0;
    EXPECT_FALSE(gMaquinas_73K().ValidarDatos());
    const auto filas = GeneralQV::PuntosModales::Preguntas(QStringLiteral("frmQVListaErrores"));
    // ErroresValidacion gave {4, 22} before {2, 29}, but on screen the duplicate comes first.
    ASSERT_EQ(filas.size(), 1);
    // Sorted by group, and the duplicate names its permit.
    EXPECT_TRUE(filas[0].at(0).startsWith(QStringLiteral("1- Ya existe un registro"))) << filas[0].join('|').toStdString();
    EXPECT_TRUE(filas[0].join(' ').contains(QStringLiteral("BS123")));
}

// Saves two machines in reverse permit order, so the list read back shows its own sorting and not
// the order of saving.
TEST_F(Maquinas73K, GuardaConLaMarcaYRecuentaLaDeclaracion) {
    cQVMaquinas_73K& m = gMaquinas_73K();
    m.Permiso = QStringLiteral("BS0001");
    m.AltaBaja = 0;
    const int clave = m.GuardarMaquina_73K();
    m.Permiso = QStringLiteral("BG0002");
    m.AltaBaja = 2;
    m.GuardarMaquina_73K();
    EXPECT_EQ(Entero("SELECT T05_TOTMAQ FROM T05_DECLARACIONES_73K"), 2);
    m.RellenarMaquinas_73K();
    ASSERT_EQ(m.NumeroMaquinas(), 2);
    // In the buffer the first index is the field, 0 the key, 2 the permit and 3 the mark, and the
    // second is the machine, from 1. BG0002, saved last with AltaBaja 2, comes first with mark B;
    // BS0001, saved with 0, follows with a blank.
    EXPECT_EQ(m.BufferMaquinas_73K(2, 1).CStr(), "BG0002");  // in permit order
    EXPECT_EQ(m.BufferMaquinas_73K(3, 1).CStr(), "B");
    EXPECT_EQ(m.BufferMaquinas_73K(3, 2).CStr(), " ");
    EXPECT_EQ(m.BufferMaquinas_73K(0, 2).CLng(), clave);
}

// A second declaration with its own machine shows that a deletion and its recount stay within the
// right declaration.
TEST_F(Maquinas73K, BorraLaMaquinaDeSuPropiaDeclaracion) {
    const int otra = Declaracion73K(2014, 2, "A", "");
    const int ajena = Maquina73K(otra, "BS0009");
    const int propia = Maquina73K(declaracion, "BS0001");
    Maquina73K(declaracion, "BS0002");
    cQVMaquinas_73K& m = gMaquinas_73K();
    m.RellenarMaquinas_73K();

    // The current declaration's key is stale: the machine's own is used.
    gDeclaraciones_73K().CSCD = 0;
    m.selCSMA = propia;
    m.EliminarMaquinas_73K();
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K WHERE T06_CSMA = " + std::to_string(propia)), 0);
    EXPECT_EQ(Entero("SELECT T05_TOTMAQ FROM T05_DECLARACIONES_73K WHERE T05_CSCD = " + std::to_string(declaracion)), 1);

    // A key that the list does not hold, or none, is reported, and nothing goes.
    for (int clave : {0, ajena}) {
        m.selCSMA = clave;
        EXPECT_THROW(m.EliminarMaquinas_73K(), Comun::ErrorEjecucion) << clave;
    }
    // One that the list holds but that is no longer stored (deleted by
    // another copy of the program) is gone already: nothing else goes.
    m.selCSMA = propia;
    EXPECT_NO_THROW(m.EliminarMaquinas_73K());
    // Four deletions were tried and one took a row: BS0009 and BS0002 are left of the three.
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K"), 2);
}

TEST_F(Maquinas73K, BorrarTodasYQuitarMarcas) {
    Maquina73K(declaracion, "BS0001", "A");
    Maquina73K(declaracion, "BS0002", "B");
    // Blanks the marks A and B alike; the machines themselves stay.
    gMaquinas_73K().BorrarAltaBaja();
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K WHERE T06_ALTABAJA = ' '"), 2);
    // A withdrawal stored takes its machines away with it.
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    d.Ejercicio = 2014;
    d.Periodo = 1;
    d.TipoMov = 1;
    Comun::Variant ninguna;
    // SetUp left the key in CSCD, so this updates the stored row and returns that key. Here the
    // total does drop to 0, unlike a plain GuardarDeclaracion_73K, which leaves it alone.
    EXPECT_EQ(d.GuardarConMaquinas_73K(ninguna, Comun::kMaquinasBorradas), declaracion);
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K"), 0);
    EXPECT_EQ(Texto("SELECT T05_TIPOMOV || T05_TOTMAQ FROM T05_DECLARACIONES_73K"), "B0");
}

// A movement, the marks of its machines and whether a blank one must be found; no marks means no
// machines.
struct CasoBlancos {
    int movimiento;
    std::vector<Comun::Variant> marcas;
    bool blancos;
};

class Blancos73K : public ::testing::TestWithParam<CasoBlancos> {};

TEST_P(Blancos73K, SoloUnaModificacionConMarcaEnBlanco) {
    gDeclaraciones_73K().TipoMov = GetParam().movimiento;
    const auto& marcas = GetParam().marcas;
    Comun::Variant buffer = Comun::Variant::Null();
    if (!marcas.empty()) {
        // The bounds run from 0 to 4 and from 0 to the number of machines. Column 0 stays unused,
        // so mark i goes to column i + 1.
        buffer = Comun::Variant::Arreglo(0, 4, 0, static_cast<int>(marcas.size()));
        for (std::size_t i = 0; i < marcas.size(); ++i) buffer(3, static_cast<int>(i) + 1) = marcas[i];
    }
    gMaquinas_73K().BufferMaquinas_73K = buffer;
    const Comun::Variant resultado = gMaquinas_73K().ComprobarBlancos();
    // The negative answer is an Empty value, not False, so it is tested with EsEmpty.
    if (GetParam().blancos)
        EXPECT_TRUE(resultado.CBool());
    else
        EXPECT_TRUE(resultado.EsEmpty());
}

// A Null mark is not a blank one, and a blank counts for movement 2 but not for 0 or 1.
INSTANTIATE_TEST_SUITE_P(Casos, Blancos73K,
                         ::testing::Values(CasoBlancos{2, {Comun::Variant("A"), Comun::Variant(" ")}, true},
                                           CasoBlancos{2, {Comun::Variant::Null()}, false},
                                           CasoBlancos{2, {Comun::Variant("A"), Comun::Variant("B")}, false},
                                           CasoBlancos{2, {}, false},
                                           CasoBlancos{0, {Comun::Variant(" ")}, false},
                                           CasoBlancos{1, {Comun::Variant(" ")}, false}));

}  // namespace
