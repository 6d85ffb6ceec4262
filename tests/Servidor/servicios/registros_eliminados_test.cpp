/*
 * Simulates a second running copy that deletes rows between the moment this one reads them and the
 * moment it saves or deletes. A known set of linked rows is stored, some are removed with SQL, and
 * then a service call is made on what is gone. A save has to be refused with RegistroEliminado and
 * change nothing in the six tables, while a delete has to pass without error. Five services share
 * one user database, so the effect of a call on the tables of the others is seen as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Comun/error_ejecucion.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVCenso.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"
#include "Comun/interfaces/_cQVDeclarante.h"
#include "Comun/interfaces/_cQVMaquinas_73K.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"
#include "tests/apoyo/ayudas_servidor.h"

using Comun::Variant;
using Pruebas::BasesPrueba;
using Pruebas::Registro;

namespace {

// A second copy of the program deletes rows behind this one's back: every
// service of the user database on the same test databases.
class RegistrosEliminados : public ::testing::Test {
protected:
    // The services already exist when this body runs, because their member initializers come
    // first. The common base _Rutas lets one loop point them all at the same file.
    RegistrosEliminados() {
        for (Comun::_Rutas* servicio : std::initializer_list<Comun::_Rutas*>{
                 declarantes.get(), censo.get(), detalle.get(), lista.get(), maquinas.get()})
            servicio->mdbmod(bases.Usuario());
    }

    // Declarant 1 with census BS0001, form-073 declaration 4 with its
    // detail, form-73K declaration 10 with machine 100.
    void Guardados() const {
        // Empties the six tables first, so it can be called again for each case without traces of
        // the previous one. Stored names say VIEJO or UNO while the records to save say NUEVO, so
        // a write that gets through changes the text compared.
        Sql("DELETE FROM T01_DECLARANTES; DELETE FROM T02_RelacionDeclaraciones; DELETE FROM T03_DECLARACIONES;"
            "DELETE FROM T04_CENSO; DELETE FROM T05_DECLARACIONES_73K; DELETE FROM T06_MAQUINAS_73K;"
            "INSERT INTO T01_DECLARANTES (T01_CSDE, T01_NOMBRE) VALUES (1, 'UNO');"
            "INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER, T04_NOMMOD) VALUES (1, 'BS0001', 'VIEJO');"
            "INSERT INTO T02_RelacionDeclaraciones (T02_CSCI, T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) "
            "VALUES (4, 1, 2015, 1, 'BS0001');"
            "INSERT INTO T03_DECLARACIONES (T03_CSCI, T03_NOMMOD) VALUES (4, 'VIEJO');"
            "INSERT INTO T05_DECLARACIONES_73K (T05_CSCD, T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV, "
            "T05_TOTMAQ) VALUES (10, 1, 2015, 1, 'A', 1);"
            "INSERT INTO T06_MAQUINAS_73K (T06_CSMA, T06_CSCD, T06_NUMPER, T06_ALTABAJA) VALUES (100, 10, 'BS0001', "
            "'A');");
    }

    void Sql(const std::string& sql) const { BasesPrueba::Ejecutar(bases.Usuario(), sql); }

    // Every row of the six tables, as text.
    std::vector<std::string> Contenido() const {
        // Rows are reduced to columns that Guardados fills, for example "1UNO" or "4VIEJO". All of
        // them need a value, since joining with NULL would turn the whole row into NULL.
        std::vector<std::string> filas;
        for (const char* sql : {"SELECT T01_CSDE || T01_NOMBRE FROM T01_DECLARANTES",
                                "SELECT T02_CSCI || T02_CSDE || T02_NUMPER FROM T02_RelacionDeclaraciones",
                                "SELECT T03_CSCI || T03_NOMMOD FROM T03_DECLARACIONES",
                                "SELECT T04_CSDE || T04_NUMPER || T04_NOMMOD FROM T04_CENSO",
                                "SELECT T05_CSCD || T05_CSDE || T05_EJERCICIO || T05_TIPOMOV || T05_TOTMAQ "
                                "FROM T05_DECLARACIONES_73K",
                                "SELECT T06_CSMA || T06_CSCD || T06_NUMPER || T06_ALTABAJA FROM T06_MAQUINAS_73K"})
            for (const Variant& fila : BasesPrueba::Consultar(bases.Usuario(), sql)) filas.push_back(fila.CStr());
        return filas;
    }

    // Eighteen fields, 0 to 17, with the key first. Texts and numbers are filled separately so
    // that each field can be converted and the save fails only because of the missing row.
    static Variant Declarante(const Variant& clave) {
        Variant fila = Variant::Arreglo(0, 17);
        fila(0) = clave;
        for (int k : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 15}) fila(k) = "NUEVO";
        for (int k : {7, 12, 13, 14, 16, 17}) fila(k) = 0;
        return fila;
    }
    // The permit goes into fields 1 and 15 with the same value. BS0001 is the stored census row
    // and BS0002 one that does not exist yet.
    static Variant Censo(const std::string& permiso) {
        return Registro({1, permiso, 2, "", "NUEVO", "", 20150101, "", "", "", 0, "", "", 0, "", permiso});
    }
    // Carries key 4, the detail that Guardados stores, so the same record serves for the changed
    // and for the new case.
    static Variant Detalle() {
        return Registro({4, "", "NUEVO", std::int16_t{1}, "", 20150101, "", "", "", 0, "", "", 0, "", 0, 0, 0, 0, 0});
    }
    // Exercise and permit differ from the stored declaration, so the save has to add a row and
    // therefore needs its declarant.
    static Variant Relacion() { return Registro({1, 2016, std::int16_t{1}, "BS0002"}); }
    // Key 0 asks for a new declaration and 10 means the stored one. Every other field differs from
    // the stored row except the declarant, so an update could not go unnoticed.
    static Variant Declaracion73K(std::int32_t clave) { return Registro({clave, 1, 2016, 2, "M", "", 0}); }
    // Key 0 is a new machine and 100 the stored one; both belong to declaration 10.
    static Variant Maquina(std::int32_t clave) { return Registro({clave, 10, "BS0009", "B"}); }
    // Machine rows from 1, as the machine list holds them.
    static Variant FilaMaquinas(std::int32_t clave) {
        // The bounds are columns 0 to 3 and rows 1 to 1, so there is no row 0.
        Variant filas = Variant::Arreglo(0, 3, 1, 1);
        filas(0, 1) = clave;
        filas(1, 1) = 10;
        filas(2, 1) = "BS0009";
        filas(3, 1) = "B";
        return filas;
    }

    // Declared before the services, so the databases are created first and outlive them.
    BasesPrueba bases;
    std::shared_ptr<Comun::_cQVDeclarante> declarantes =
        Comun::CrearObjeto<Comun::_cQVDeclarante>("Veldat.cQVDeclarante");
    std::shared_ptr<Comun::_cQVCenso> censo = Comun::CrearObjeto<Comun::_cQVCenso>("Veldat.cQVCenso");
    std::shared_ptr<Comun::_cQVDeclaraciones> detalle =
        Comun::CrearObjeto<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones");
    std::shared_ptr<Comun::_cQVelDeclaraciones> lista =
        Comun::CrearObjeto<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones");
    std::shared_ptr<Comun::_cQVMaquinas_73K> maquinas =
        Comun::CrearObjeto<Comun::_cQVMaquinas_73K>("Veldat.cQVMaquinas_73K");
};

}  // namespace

// A save whose row, or the row it belongs to, went meanwhile changes no row:
// it is refused with RegistroEliminado and leaves every table as it was.
TEST_F(RegistrosEliminados, UnGuardadoSinSuFilaSeRechazaYNoEscribeNada) {
    // One situation: a name that appears when a check fails, the SQL that plays the other copy,
    // and the save tried afterwards.
    struct Caso {
        const char* nombre;
        const char* borrado;
        std::function<void()> guardar;
    };
    // The functions are only stored here and run later, once the rows have been written and
    // deleted. Some cases remove the row being saved, others the declarant or declaration it
    // belongs to, since both must lead to the same refusal.
    const Caso casos[] = {
        {"declarante", "DELETE FROM T01_DECLARANTES", [&] { declarantes->GuardarDeclarante(Declarante(1)); }},
        {"declarante importado", "DELETE FROM T01_DECLARANTES",
         [&] {
             // The import takes a table of columns 0 to 17 by rows, so the single record is copied
             // into row 0.
             Variant importado = Variant::Arreglo(0, 17, 0, 1);
             const Variant fila = Declarante(1);
             for (int k = 0; k <= 17; ++k) importado(k, 0) = fila(k);
             declarantes->ImportarDte(importado);
         }},
        {"censo", "DELETE FROM T04_CENSO", [&] { censo->GuardarRegCenso(Censo("BS0001"), false); }},
        {"censo nuevo", "DELETE FROM T01_DECLARANTES", [&] { censo->GuardarRegCenso(Censo("BS0002"), true); }},
        {"declaración 073", "DELETE FROM T02_RelacionDeclaraciones; DELETE FROM T03_DECLARACIONES",
         [&] { detalle->GuardarDeclaracion(Detalle(), false); }},
        {"declaración 073 nueva", "DELETE FROM T03_DECLARACIONES; DELETE FROM T02_RelacionDeclaraciones",
         [&] { detalle->GuardarDeclaracion(Detalle(), true); }},
        {"cabecera 073", "DELETE FROM T01_DECLARANTES", [&] { lista->GuardarDeclaraciones(Relacion()); }},
        {"cabecera y detalle 073", "DELETE FROM T01_DECLARANTES",
         [&] { lista->GuardarDeclaracionCompleta(Relacion(), Detalle()); }},
        {"declaración 73K", "DELETE FROM T06_MAQUINAS_73K; DELETE FROM T05_DECLARACIONES_73K",
         [&] { detalle->GuardarDeclaracion_73K(Declaracion73K(10)); }},
        {"declaración 73K nueva", "DELETE FROM T01_DECLARANTES",
         [&] { detalle->GuardarDeclaracion_73K(Declaracion73K(0)); }},
        {"declaración 73K con una máquina nueva", "DELETE FROM T06_MAQUINAS_73K; DELETE FROM T05_DECLARACIONES_73K",
         [&] {
             // The machine is new, but its declaration 10 is gone, so neither the declaration nor
             // the machine may be written.
             Variant filas = FilaMaquinas(0);
             detalle->GuardarDeclaracionConMaquinas_73K(Declaracion73K(10), filas, Comun::kMaquinasQuedan);
         }},
        {"declaración 73K con su máquina", "DELETE FROM T06_MAQUINAS_73K",
         [&] {
             // Here declaration 10 still exists and only machine 100 is gone. The change of the
             // declaration to 2016 and type M could succeed by itself, so the comparison also
             // proves that it does not stay when the machine fails.
             Variant filas = FilaMaquinas(100);
             detalle->GuardarDeclaracionConMaquinas_73K(Declaracion73K(10), filas, Comun::kMaquinasSinMarca);
         }},
        {"máquina", "DELETE FROM T06_MAQUINAS_73K", [&] { maquinas->GuardarMaquinas(Maquina(100)); }},
        {"máquina nueva", "DELETE FROM T06_MAQUINAS_73K; DELETE FROM T05_DECLARACIONES_73K",
         [&] { maquinas->GuardarMaquinas(Maquina(0)); }},
    };
    // The order matters: the content is taken after the delete and before the save, so that the
    // rows removed by the other copy do not count as a change made by the save.
    for (const Caso& caso : casos) {
        Guardados();
        Sql(caso.borrado);
        const std::vector<std::string> antes = Contenido();
        EXPECT_EQ(Pruebas::NumeroDeError(caso.guardar), Comun::Errores::RegistroEliminado) << caso.nombre;
        EXPECT_EQ(Contenido(), antes) << caso.nombre;
    }
}

// Deleting what another copy already deleted is no fault: nothing is said.
TEST_F(RegistrosEliminados, BorrarLoQueYaNoEstaNoEsUnError) {
    Guardados();
    Sql("DELETE FROM T01_DECLARANTES; DELETE FROM T02_RelacionDeclaraciones; DELETE FROM T03_DECLARACIONES;"
        "DELETE FROM T04_CENSO; DELETE FROM T05_DECLARACIONES_73K; DELETE FROM T06_MAQUINAS_73K;");
    // These are the keys that Guardados stored and the SQL above removed. The calls run one after
    // another on empty tables and need no new preparation in between.
    const std::function<void()> borrados[] = {
        [&] { declarantes->EliminarDeclarante(1, true); }, [&] { censo->EliminarRegCenso(1, "BS0001"); },
        [&] { lista->EliminarRelDeclaracion(4); },          [&] { detalle->EliminarDeclaraciones_73K(10); },
        [&] { maquinas->EliminarMaquinas_73K(100, 10); },
    };
    // NumeroDeError gives 0 when the call raises nothing.
    for (const auto& borrar : borrados) EXPECT_EQ(Pruebas::NumeroDeError(borrar), 0);
}

// The same question about declarant 1 changes its answer after the row is deleted, so the service
// has to look at the table on each call and not remember an earlier result. Key 0 must also count
// as not stored.
TEST_F(RegistrosEliminados, ExisteDeclaranteSoloParaUnDeclaranteGuardado) {
    Guardados();
    EXPECT_TRUE(declarantes->ExisteDeclarante(1));
    EXPECT_FALSE(declarantes->ExisteDeclarante(2));
    EXPECT_FALSE(declarantes->ExisteDeclarante(0));
    Sql("DELETE FROM T01_DECLARANTES");
    EXPECT_FALSE(declarantes->ExisteDeclarante(1));
}
