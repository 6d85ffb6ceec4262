/*
 * Feeds hand-built movement lists to ProcesarMovimientos and checks the two arrays that come back,
 * the incidences and the census. Movimientos collects declarations in order and Lista turns them
 * into the array passed in. Estados and Codigos then cut each result down to pairs, so that a
 * whole outcome can be compared in one line. A Null result becomes an empty list of pairs, which
 * is why tests that care about Null check it separately.
 */
#include "Servidor/tablas/ProcesarMovimientos.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Comun::Variant;
using Veldat::ProcesarMovimientos;

namespace {

using Maquinas = std::vector<std::pair<std::string, std::string>>;  // permit, mark

// Builds a movement list as the query gives it: one row per machine (machine
// keys counted from 1), one row with Null machine columns for a declaration
// without machines.
class Movimientos {
public:
    // The machine counter runs on across declarations, so no key repeats within one list. The
    // return value allows calls to be chained.
    Movimientos& Declaracion(int cscd, int ejercicio, int periodo, const std::string& tipo,
                             const Maquinas& maquinas = {}) {
        // Without this row a declaration with no machines would leave no trace in the list.
        if (maquinas.empty()) filas_.push_back({cscd, Variant::Null(), ejercicio, periodo, tipo, Variant::Null(),
                                                Variant::Null()});
        for (const auto& [numper, marca] : maquinas)
            filas_.push_back({cscd, ++csma_, ejercicio, periodo, tipo, Variant(numper), Variant(marca)});
        return *this;
    }

    // The column is the first index and the row the second. Rows count from 1 and row 0 is left
    // unfilled: three movements give a second dimension of 0 to 3. With no movements the result is
    // Null, not an empty array.
    Variant Lista() const {
        if (filas_.empty()) return Variant::Null();
        Variant v = Variant::Arreglo(0, 8, 0, static_cast<int>(filas_.size()));
        for (int i = 0; i < static_cast<int>(filas_.size()); ++i) {
            const Fila& f = filas_[i];
            v(0, i + 1) = f.cscd;
            v(1, i + 1) = f.csma;
            v(2, i + 1) = f.ejercicio;
            // The quarter goes in as a byte, unlike the exercise, which is a 32-bit integer.
            v(3, i + 1) = Variant(static_cast<std::uint8_t>(f.periodo));
            v(4, i + 1) = " ";
            v(5, i + 1) = f.tipo;
            v(6, i + 1) = f.numper;
            v(7, i + 1) = f.marca;
        }
        return v;
    }

private:
    struct Fila {
        std::int32_t cscd;
        Variant csma;
        std::int32_t ejercicio;
        int periodo;
        std::string tipo;
        Variant numper, marca;
    };
    std::vector<Fila> filas_;
    std::int32_t csma_ = 0;
};

// Permit and state of each census row.
std::vector<std::pair<std::string, std::string>> Estados(const Variant& censo) {
    std::vector<std::pair<std::string, std::string>> estados;
    // Null has no bounds to ask for, so it is answered before UBound. The rows of the results
    // start at 0, unlike those of the input.
    if (censo.EsNull()) return estados;
    for (int i = 0; i <= censo.UBound(2); ++i) estados.emplace_back(censo(3, i).CStr(), censo(4, i).CStr());
    return estados;
}

// Declaration key and code of each incidence.
std::vector<std::pair<int, int>> Codigos(const Variant& incidencias) {
    std::vector<std::pair<int, int>> codigos;
    if (incidencias.EsNull()) return codigos;
    for (int i = 0; i <= incidencias.UBound(2); ++i)
        codigos.emplace_back(incidencias(0, i).CLng(), incidencias(5, i).CInt());
    return codigos;
}

// Declaration 15 repeats what 12 already did: it withdraws BS0002, already "B", and adds BS0003,
// already "A", which gives the codes 5 and 4. Declaration 17 then adds BS0002 again, which is
// valid. Steps below 4 all give the same three declarations.
Movimientos EjemploHasta(int paso) {
    Movimientos m;
    m.Declaracion(10, 2013, 1, "A", {{"BS0001", " "}, {"BS0002", " "}});
    m.Declaracion(12, 2013, 3, "M", {{"BS0002", "B"}, {"BS0003", "A"}});
    m.Declaracion(15, 2014, 1, "M", {{"BS0002", "B"}, {"BS0003", "A"}});
    if (paso >= 4) m.Declaracion(17, 2014, 2, "M", {{"BS0002", "A"}});
    return m;
}

// Both example tests share these rows because only declaration 15 raises anything. The ASSERT
// checks need a void function and leave this helper only, so the calling test goes on to its
// census checks.
void EsperarIncidenciasDelEjemplo(const Variant& incidencias) {
    ASSERT_FALSE(incidencias.EsNull());
    ASSERT_EQ(incidencias.UBound(1), 5);
    ASSERT_EQ(incidencias.UBound(2), 1);
    const Variant esperadas[2][6] = {{15, "BS0002", "Máquina", 2014, 1, std::int16_t{5}},
                                     {15, "BS0003", "Máquina", 2014, 1, std::int16_t{4}}};
    for (int fila = 0; fila < 2; ++fila)
        for (int columna = 0; columna < 6; ++columna)
            EXPECT_EQ(incidencias(columna, fila), esperadas[fila][columna]) << fila << "," << columna;
    // The type is checked apart from the value: the code has to be a 16-bit Integer.
    EXPECT_EQ(incidencias(5, 0).Tipo(), Comun::TipoVariant::Integer);
}

}  // namespace

TEST(ProcesarMovimientos, EjemploHastaElSegundoTrimestre) {
    auto [incidencias, censo] = ProcesarMovimientos(EjemploHasta(4).Lista());
    EsperarIncidenciasDelEjemplo(incidencias);
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Estados(censo), (E{{"BS0001", " "}, {"BS0002", "A"}, {"BS0003", "A"}}));
    // A machine added again keeps the exercise, quarter and key of its first entry.
    EXPECT_EQ(censo(0, 1), Variant(2));
    // Declaration 17 brings BS0002 with key 7, exercise 2014 and quarter 2, yet its row still
    // shows key 2, 2013 and quarter 1 from declaration 10. Only the state has changed.
    EXPECT_EQ(censo(1, 1), Variant(2013));
    EXPECT_EQ(censo(2, 1), Variant(1));
    // BS0003 first came in with declaration 12, so its row has quarter 3 of 2013, not the 2014 of
    // declaration 15.
    EXPECT_EQ(censo(1, 2), Variant(2013));
    EXPECT_EQ(censo(2, 2), Variant(3));
}

TEST(ProcesarMovimientos, EjemploHastaElPrimerTrimestre) {
    auto [incidencias, censo] = ProcesarMovimientos(EjemploHasta(3).Lista());
    EsperarIncidenciasDelEjemplo(incidencias);
    using E = std::vector<std::pair<std::string, std::string>>;
    // Without declaration 17, BS0002 stays withdrawn. Its row is kept with state "B", not removed.
    EXPECT_EQ(Estados(censo), (E{{"BS0001", " "}, {"BS0002", "B"}, {"BS0003", "A"}}));
}

TEST(ProcesarMovimientos, SinMovimientosAmbosNull) {
    auto [incidencias, censo] = ProcesarMovimientos(Variant::Null());
    EXPECT_TRUE(incidencias.EsNull());
    EXPECT_TRUE(censo.EsNull());
}

// Codes raised by sequences of movement types, each declaration with one
// machine BS0001 marked "A".
TEST(ProcesarMovimientos, CodigosDeDeclaracion) {
    struct Caso {
        const char* tipos;
        std::vector<std::pair<int, int>> codigos;  // (declaration index from 1, code)
        bool censoNull;
    };
    // Code 1 is an "A" while an earlier one is still in force, 2 is a "B" with none in force, and
    // 3 is an "M" with none in force. In "ABM" the "B" ends the first declaration, so the third
    // finds nothing to modify. In "ABA" the same "B" makes the second "A" valid.
    const Caso casos[] = {
        {"B", {{1, 2}}, true},
        {"AB", {}, true},
        {"ABB", {{3, 2}}, true},
        {"ABM", {{3, 3}}, true},
        {"ABMB", {{3, 3}}, true},  // a withdrawal after an ignored modification raises nothing
        {"M", {{1, 3}}, true},
        {"AMA", {{2, 4}, {3, 1}}, false},  // the modification re-adds a machine already there
        {"AA", {{2, 1}}, false},
        {"ABA", {}, false},
    };
    for (const Caso& caso : casos) {
        Movimientos m;
        const std::string tipos = caso.tipos;
        // Each letter becomes a declaration whose key is its position from 1, so the keys in the
        // incidences match the indexes in the table.
        for (int i = 0; i < static_cast<int>(tipos.size()); ++i)
            m.Declaracion(i + 1, 2013, 1, std::string(1, tipos[i]), {{"BS0001", "A"}});
        auto [incidencias, censo] = ProcesarMovimientos(m.Lista());
        EXPECT_EQ(Codigos(incidencias), caso.codigos) << caso.tipos;
        EXPECT_EQ(censo.EsNull(), caso.censoNull) << caso.tipos;
        // The Null test comes first in the condition because several cases raise no incidence and
        // have no bounds.
        for (int i = 0; !incidencias.EsNull() && i <= incidencias.UBound(2); ++i) {
            // Codes 4 and 5 concern a machine and have its permit in column 1. The others concern
            // the declaration and repeat its key there. In "AMA" the row with code 4 is skipped
            // and the one with code 1 is checked.
            if (incidencias(5, i).CInt() > 3) continue;
            EXPECT_EQ(incidencias(2, i), Variant("Declaración")) << caso.tipos;
            EXPECT_EQ(incidencias(1, i), incidencias(0, i)) << caso.tipos;
        }
    }
}

// The declaration raises a single code 3 and its machines are not looked at: withdrawing the
// unknown BS0002 adds no code 5, and BS0001 does not enter the census.
TEST(ProcesarMovimientos, UnaModificacionIgnoradaNoTocaElCenso) {
    Movimientos m;
    m.Declaracion(1, 2013, 1, "M", {{"BS0001", "A"}, {"BS0002", "B"}});
    auto [incidencias, censo] = ProcesarMovimientos(m.Lista());
    EXPECT_EQ(Codigos(incidencias), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_TRUE(censo.EsNull());
}

// The census holds BS0001, BS0002 and BS0003 when the second "A" arrives. That one raises code 1
// but still takes effect, so only BS0009 is left.
TEST(ProcesarMovimientos, UnaSegundaAltaSustituyeElCenso) {
    Movimientos m;
    m.Declaracion(1, 2013, 1, "A", {{"BS0001", " "}, {"BS0002", " "}});
    m.Declaracion(2, 2013, 2, "M", {{"BS0003", "A"}});
    m.Declaracion(3, 2013, 3, "A", {{"BS0009", " "}});
    auto [incidencias, censo] = ProcesarMovimientos(m.Lista());
    EXPECT_EQ(Codigos(incidencias), (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(Estados(censo), (std::vector<std::pair<std::string, std::string>>{{"BS0009", " "}}));
}

// The census is one row, not Null: exercise and quarter are filled in, while key, permit and state
// are Null.
TEST(ProcesarMovimientos, AltaSinMaquinasDejaUnaFilaNula) {
    Movimientos m;
    m.Declaracion(7, 2015, 2, "A");
    auto [incidencias, censo] = ProcesarMovimientos(m.Lista());
    EXPECT_TRUE(incidencias.EsNull());
    ASSERT_EQ(censo.UBound(2), 0);
    EXPECT_TRUE(censo(0, 0).EsNull());
    EXPECT_EQ(censo(1, 0), Variant(2015));
    EXPECT_EQ(censo(2, 0), Variant(2));
    EXPECT_TRUE(censo(3, 0).EsNull());
    EXPECT_TRUE(censo(4, 0).EsNull());
}

// "bs0001" does not match BS0001, so it enters as a new machine with no code 4. "Bs0002" is in no
// row, so its withdrawal raises code 5, with the permit spelled as it came, and adds nothing to
// the census.
TEST(ProcesarMovimientos, UnPermisoQueSoloDifiereEnMayusculasEsOtraMaquina) {
    Movimientos m;
    m.Declaracion(1, 2013, 1, "A", {{"BS0001", " "}});
    m.Declaracion(2, 2013, 2, "M", {{"bs0001", "A"}, {"Bs0002", "B"}});
    auto [incidencias, censo] = ProcesarMovimientos(m.Lista());
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Estados(censo), (E{{"BS0001", " "}, {"bs0001", "A"}}));
    ASSERT_EQ(Codigos(incidencias), (std::vector<std::pair<int, int>>{{2, 5}}));
    EXPECT_EQ(incidencias(1, 0), Variant("Bs0002"));
}
