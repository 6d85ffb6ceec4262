#pragma once

// The surroundings of the declarant tests: the program's test surroundings
// with the paths set and the shared business objects empty, and declarants,
// declarations and census rows written straight into the test's database.

#include <QKeyEvent>
#include <QMdiArea>
#include <QTreeWidget>
#include <QMdiSubWindow>
#include <QString>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Datos/provincia_propia.h"
#include "tests/Cliente/shell/formas_de_editar.h"
#include "tests/Cliente/shell/mensajes/pares_errores.h"
#include "tests/Cliente/shell/programa_prueba.h"
#include "tests/Cliente/shell/ventanas_de_tarea.h"

namespace Pruebas {

// A NIF of eight digits with its right check letter.
inline QString NifConLetra(int numero) {
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1%2").arg(numero, 8, 10, QLatin1Char('0')).arg(QLatin1Char(kLetras[numero % 23]));
}

// A postcode of the province: its code, then three digits.
inline std::int32_t CodigoPostal(int provincia) { return provincia * 1000 + 1; }

class PruebaDeclarantes : public ProgramaPrueba {
protected:
    void SetUp() override {
        ProgramaPrueba::SetUp();
        Rutas();
        gDeclarante() = cQVDeclarante{};
        gListaDeclarantes() = cQVListaDeclarantes{};
        gListaDeclaraciones() = cQVListaDeclaraciones{};
        gGenDec() = cQVGenDec{};
        LiberarDeclaraciones();
        // An error dialog would wait for a user: it is recorded, and the test fails.
        GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
    }

    void TearDown() override {
        for (const QStringList& error : GeneralQV::PuntosModales::Preguntas("ShowError"))
            ADD_FAILURE() << error.join(" | ").toStdString();
        ProgramaPrueba::TearDown();
    }

    void Sql(const std::string& sql) const { BasesPrueba::Ejecutar(bases.Usuario(), sql); }
    std::vector<Comun::Variant> Consulta(const std::string& sql) const {
        return BasesPrueba::Consultar(bases.Usuario(), sql);
    }
    std::int32_t Filas(const std::string& tabla) const { return Consulta("SELECT COUNT(*) FROM " + tabla)[0].CLng(); }

    // A complete declarant, by default of the home province with its
    // municipality 1 (elsewhere the municipality is a name); returns its key.
    std::int32_t Declarante(const QString& nif, const QString& nombre, const QString& empOpe = "OB12345",
                            int provincia = kProvinciaPropia, const QString& municipio = "MUNICIPIO") const {
        Sql(QStringLiteral("INSERT INTO T01_DECLARANTES (T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE, T01_SIGLAS, "
                           "T01_VIAPUB, T01_NUMERO, T01_CODPRO, T01_CODMUN, T01_CODPOS, T01_NOMMUN) VALUES "
                           "('%1', '%2', '%3', '%4', 'CL', 'MAYOR', 1, %5, %8, %6, '%7')")
                .arg(empOpe.mid(1, 1), empOpe, nif, nombre)
                .arg(provincia)
                .arg(CodigoPostal(provincia))
                .arg(municipio)
                .arg(provincia == kProvinciaPropia ? 1 : 0)
                .toStdString());
        return Consulta("SELECT MAX(T01_CSDE) FROM T01_DECLARANTES")[0].CLng();
    }

    void Declaracion073(std::int32_t declarante, int ejercicio, int periodo, const std::string& permiso) const {
        Sql("INSERT INTO T02_RelacionDeclaraciones (T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) VALUES (" +
            std::to_string(declarante) + ", " + std::to_string(ejercicio) + ", " + std::to_string(periodo) + ", '" +
            permiso + "')");
    }

    void Declaracion73K(std::int32_t declarante, int ejercicio, int periodo) const {
        Sql("INSERT INTO T05_DECLARACIONES_73K (T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV) VALUES (" +
            std::to_string(declarante) + ", " + std::to_string(ejercicio) + ", " + std::to_string(periodo) + ", 'A')");
    }

    void Censo(std::int32_t declarante, const std::string& permiso) const {
        Sql("INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER) VALUES (" + std::to_string(declarante) + ", '" + permiso +
            "')");
    }

    // A province of the reference data other than the home one.
    int OtraProvincia() const {
        return BasesPrueba::Consultar(bases.Referencia(),
                                      "SELECT MIN(T01_PROID) FROM T01_PROVINCIAS WHERE T01_PROID <> " +
                                          std::to_string(kProvinciaPropia))[0]
            .CLng();
    }
    QString NombreReferencia(const std::string& sql) const {
        return QString::fromStdString(BasesPrueba::Consultar(bases.Referencia(), sql)[0].CStr());
    }
};

// The declarant windows inside a main window of their own.
class PruebaVentanasDeclarantes : public PruebaDeclarantes, protected VentanasDeTarea {
protected:
    void SetUp() override {
        PruebaDeclarantes::SetUp();
        // A data-entry error list that a test did not expect is recorded, not waited on.
        GeneralQV::PuntosModales::PrepararSiempre("frmQVListaErrores", {});
    }

    MDIQV* Principal() {
        auto* principal = new MDIQV;
        principal->show();
        principal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
        // Its first activation is handled before any command.
        QCoreApplication::processEvents();
        return principal;
    }

    // The shared Tarea, as the window's own type.
    template <typename Ventana = GeneralQV::VentanaTarea>
    static Ventana* Tarea(const char* nombre) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return qobject_cast<Ventana*>(GeneralQV::VentanaTarea::Cargada(QLatin1String(nombre)));
    }

    static void Teclear(QWidget* control, const QString& texto) { Edicion::Teclear(control, texto); }

    // Clicks an item of a list view, brought into view first.
    static void PulsarElemento(QTreeWidget* lista, QTreeWidgetItem* elemento) {
        lista->scrollToItem(elemento);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(elemento).center());
    }

    // The editor for a stored declarant, as a list opens it.
    static QWidget* EditarDesde(int procedencia, std::int32_t clave) {
        gDeclarante().Modo = 0;
        gDeclarante().CSDE = clave;
        gDeclarante().InicializaDatos();
        gDeclarante().Procedencia = procedencia;
        frmQVDeclarante::Mostrar();
        return Tarea("frmQVDeclarante");
    }

    // The texts of the program's messages asked so far.
    static QStringList Mensajes() {
        QStringList textos;
        for (const QStringList& pregunta : GeneralQV::PuntosModales::Preguntas("Mensaje")) textos << pregunta.at(0);
        return textos;
    }
};

}  // namespace Pruebas
