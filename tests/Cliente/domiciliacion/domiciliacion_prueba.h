/*
 * Puts the program's global state in a known condition before a test and clears part of it
 * afterwards. The helpers insert rows straight into the user database by SQL, past the program's
 * own checks, so a test can store data that the windows would refuse, and then read results back
 * with plain queries. Paths, year limits and the record objects are globals, so a derived fixture
 * that overrides SetUp must call this one before it opens a window.
 */
#pragma once

// Surroundings of the form-73K tests: fresh databases with one declarant of
// company type B (key 1), the program's paths, Spanish kept in memory, the
// accepted years 2010 to 2026 and the form-73K records empty.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "tests/Cliente/shell/mensajes/pares_errores.h"
#include "tests/apoyo/almacen_idioma_memoria.h"
#include "tests/apoyo/bases_prueba.h"

namespace Pruebas {

using Pares73K = std::vector<std::pair<int, int>>;

// GoogleTest builds a new fixture object for each test, so the databases held here are not shared
// between tests.
class EntornoDomiciliacion : public ::testing::Test {
protected:
    void SetUp() override {
        // Questions and prepared answers are global too; without this a test could count those of
        // the one before it.
        GeneralQV::PuntosModales::Limpiar();
        IdiomaEnMemoria(QStringLiteral("C"));
        GeneralQV::RutaTablas = QString::fromStdString(bases.CarpetaConSeparador());
        GeneralQV::RutaMdbMod = QString::fromStdString(bases.Usuario());
        GeneralQV::RutaMdbLec = QString::fromStdString(bases.Referencia());
        // The window tests rely on these limits: 2009 and 2027 are the nearest years refused.
        GeneralQV::EjercicioMinimo = 2010;
        GeneralQV::EjercicioMaximo = 2026;
        GeneralQV::PeriodoMaximo = 4;
        BasesPrueba::Ejecutar(bases.Usuario(),
                              "INSERT INTO T01_DECLARANTES (T01_CSDE, T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE) "
                              "VALUES (1, 'B', 'OB12345', '12345678Z', 'RECREATIVOS ARANA')");
        // The record must name the same declarant as the row just inserted, key 1, because the
        // windows work from the record and the helpers store under that key.
        gDeclarante() = cQVDeclarante{};
        gDeclarante().CSDE = 1;
        gDeclarante().TipEmp = QStringLiteral("B");
        gDeclarante().EmpOpe = QStringLiteral("B12345");
        gDeclarante().NIF = QStringLiteral("12345678Z");
        gDeclarante().Nombre = QStringLiteral("RECREATIVOS ARANA");
        gDeclaraciones_73K() = cQVDeclaraciones_73K{};
        gMaquinas_73K() = cQVMaquinas_73K{};
        gListaDeclaraciones() = cQVListaDeclaraciones{};
    }

    void TearDown() override {
        GeneralQV::PuntosModales::Limpiar();
        IdiomaEnMemoria(QStringLiteral("C"));
        gFecha().PonerAlmacen(nullptr);
        GeneralQV::RutaTablas.clear();
        GeneralQV::RutaMdbMod.clear();
        GeneralQV::RutaMdbLec.clear();
    }

    // A stored form-73K declaration of declarant 1; returns its key.
    int Declaracion73K(int ejercicio, int periodo, const char* movimiento, const std::string& cuenta) const {
        // The values are pasted into the SQL text, so an account or movement containing a single
        // quote would break the statement.
        BasesPrueba::Ejecutar(bases.Usuario(),
                              "INSERT INTO T05_DECLARACIONES_73K (T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV, "
                              "T05_CTADOM) VALUES (1, " +
                                  std::to_string(ejercicio) + ", " + std::to_string(periodo) + ", '" + movimiento +
                                  "', '" + cuenta + "')");
        // The new row is taken to be the one with the highest key.
        return Entero("SELECT MAX(T05_CSCD) FROM T05_DECLARACIONES_73K");
    }

    // A stored machine of a declaration, with the declaration's total counted again.
    int Maquina73K(int declaracion, const std::string& permiso, const char* marca = " ") const {
        const std::string k = std::to_string(declaracion);
        BasesPrueba::Ejecutar(bases.Usuario(), "INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER, T06_ALTABAJA) VALUES (" +
                                                   k + ", '" + permiso + "', '" + marca + "')");
        // The total is counted afresh instead of raised by one, so two calls for one declaration
        // leave 2 whatever it held before.
        BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T05_DECLARACIONES_73K SET T05_TOTMAQ = (SELECT COUNT(*) FROM "
                                               "T06_MAQUINAS_73K WHERE T06_CSCD = " +
                                                   k + ") WHERE T05_CSCD = " + k);
        return Entero("SELECT MAX(T06_CSMA) FROM T06_MAQUINAS_73K");
    }

    // Reads just the first value of the result, so it suits queries such as COUNT or MAX.
    int Entero(const std::string& consulta) const {
        return BasesPrueba::Consultar(bases.Usuario(), consulta).at(0).CLng();
    }
    std::string Texto(const std::string& consulta) const {
        return BasesPrueba::Consultar(bases.Usuario(), consulta).at(0).CStr();
    }

    BasesPrueba bases;
};

}  // namespace Pruebas
