#pragma once

// The surroundings of the census tests: the program's test surroundings with
// the paths set, a current declarant of type B, and census rows and form-73K
// declarations written straight into the test's database.

#include <string>
#include <utility>
#include <vector>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "tests/Cliente/shell/programa_prueba.h"

namespace Pruebas {

class PruebaCenso : public ProgramaPrueba {
protected:
    void SetUp() override {
        ProgramaPrueba::SetUp();
        if (HasFatalFailure()) return;
        Rutas();
        gCenso() = cQVCenso{};
        gDeclarante() = cQVDeclarante{};
        frmQVListaErrores::vBufferErrores = Comun::Variant();
        Actual(Declarante(1, "B"));
    }

    void Sql(const std::string& sql) const { BasesPrueba::Ejecutar(bases.Usuario(), sql); }
    std::vector<Comun::Variant> Consulta(const std::string& sql) const {
        return BasesPrueba::Consultar(bases.Usuario(), sql);
    }

    // A declarant of that key and company type; returns its key.
    std::int32_t Declarante(std::int32_t clave, const std::string& tipo) const {
        const std::string k = std::to_string(clave);
        Sql("INSERT INTO T01_DECLARANTES (T01_CSDE, T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE) VALUES (" + k +
            ", '" + tipo + "', 'O" + tipo + "12345', 'NIF" + k + "', 'NOMBRE " + k + "')");
        return clave;
    }
    // The current declarant as the declarant windows leave it after a load.
    static void Actual(std::int32_t clave, const QString& tipo = QStringLiteral("B")) {
        cQVDeclarante& d = gDeclarante();
        d.CSDE = clave;
        d.TipEmp = tipo;
        d.EmpOpe = tipo + QStringLiteral("12345");
        d.NIF = QStringLiteral("NIF%1").arg(clave);
        d.Nombre = QStringLiteral("NOMBRE %1").arg(clave);
    }

    void Censo(std::int32_t declarante, const std::string& permiso, const std::string& modelo = "MODELO",
               const std::string& registro = "REG", const std::string& serie = "SERIE") const {
        Sql("INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER, T04_NUMPUE, T04_NOMMOD, T04_NUMREG, T04_SERIE, "
            "T04_FECPER, T04_INOMMUN) VALUES (" +
            std::to_string(declarante) + ", '" + permiso + "', 3, '" + modelo + "', '" + registro + "', '" + serie +
            "', 20230115, 'VALDORA')");
    }
    std::vector<std::string> Permisos(std::int32_t declarante) const {
        std::vector<std::string> permisos;
        for (const auto& v : Consulta("SELECT T04_NUMPER FROM T04_CENSO WHERE T04_CSDE = " +
                                      std::to_string(declarante) + " ORDER BY T04_NUMPER"))
            permisos.push_back(v.CStr());
        return permisos;
    }

    // A form-73K declaration of that key with its machines (permit, mark).
    void Declaracion73K(std::int32_t clave, std::int32_t declarante, int ejercicio, int periodo,
                        const std::string& tipo,
                        const std::vector<std::pair<std::string, std::string>>& maquinas) const {
        Sql("INSERT INTO T05_DECLARACIONES_73K (T05_CSCD, T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV) "
            "VALUES (" + std::to_string(clave) + ", " + std::to_string(declarante) + ", " +
            std::to_string(ejercicio) + ", " + std::to_string(periodo) + ", '" + tipo + "')");
        for (const auto& [permiso, marca] : maquinas)
            Sql("INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER, T06_ALTABAJA) VALUES (" +
                std::to_string(clave) + ", '" + permiso + "', '" + marca + "')");
    }
    // The four declarations of the worked example: BS0001..BS0003 added,
    // withdrawn, refused and added again between 2013 and 2014.
    void EjemploCensoTeorico(std::int32_t declarante) const {
        Declaracion73K(10, declarante, 2013, 1, "A", {{"BS0001", " "}, {"BS0002", " "}});
        Declaracion73K(12, declarante, 2013, 3, "M", {{"BS0002", "B"}, {"BS0003", "A"}});
        Declaracion73K(15, declarante, 2014, 1, "M", {{"BS0002", "B"}, {"BS0003", "A"}});
        Declaracion73K(17, declarante, 2014, 2, "M", {{"BS0002", "A"}});
    }
};

// The (group, code) pairs of an error buffer, in buffer order.
inline std::vector<std::pair<int, int>> Pares(const Comun::Variant& errores) {
    std::vector<std::pair<int, int>> pares;
    if (!errores.EsArreglo() || errores(0, 0).EsEmpty()) return pares;
    for (int i = 0; i <= errores.UBound(2); ++i) pares.emplace_back(errores(0, i).CLng(), errores(1, i).CLng());
    return pares;
}

}  // namespace Pruebas
