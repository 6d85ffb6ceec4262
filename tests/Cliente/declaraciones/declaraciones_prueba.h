#pragma once

// The surroundings of the form-073 declaration tests: the program's test
// surroundings with the paths set, the accepted years of the delivery, one
// type-B declarant open, and declarations and rates written straight into
// the test's databases.

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/declaraciones/cQVNuevaDec.h"
#include "Cliente/declaraciones/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "tests/Cliente/shell/programa_prueba.h"

namespace Pruebas {

class PruebaDeclaraciones : public ProgramaPrueba {
protected:
    void SetUp() override {
        ProgramaPrueba::SetUp();
        if (HasFatalFailure()) return;
        Rutas();
        // Spanish, without touching any database.
        gFecha().PonerAlmacen(std::make_shared<AlmacenIdiomaEnMemoria>());
        gFecha().IDI(QStringLiteral("C"));
        GeneralQV::EjercicioMinimo = 2010;
        GeneralQV::EjercicioMaximo = 2026;
        GeneralQV::PeriodoMaximo = 2;
        gDeclarante() = cQVDeclarante{};
        gNuevaDec() = cQVNuevaDec{};
        gListaDeclaraciones() = cQVListaDeclaraciones{};
        LiberarDeclaraciones();
        Sql("INSERT INTO T01_DECLARANTES (T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE) "
            "VALUES ('B', 'OB12345', '00000001R', 'OPERADORA UNO')");
        gDeclarante().CSDE = Consulta("SELECT MAX(T01_CSDE) FROM T01_DECLARANTES")[0].CLng();
        gDeclarante().TipEmp = QStringLiteral("B");
        gDeclarante().EmpOpe = QStringLiteral("B12345");
        gDeclarante().NIF = QStringLiteral("00000001R");
        gDeclarante().Nombre = QStringLiteral("OPERADORA UNO");
    }

    void TearDown() override {
        LiberarDeclaraciones();
        gNuevaDec() = cQVNuevaDec{};
        gDeclarante() = cQVDeclarante{};
        GeneralQV::EjercicioMinimo = GeneralQV::EjercicioMaximo = GeneralQV::PeriodoMaximo = 0;
        ProgramaPrueba::TearDown();
    }

    void Sql(const std::string& sql) const { BasesPrueba::Ejecutar(bases.Usuario(), sql); }
    std::vector<Comun::Variant> Consulta(const std::string& sql) const {
        return BasesPrueba::Consultar(bases.Usuario(), sql);
    }
    std::int32_t Filas(const std::string& tabla) const { return Consulta("SELECT COUNT(*) FROM " + tabla)[0].CLng(); }

    // A relation row of the open declarant; returns its key.
    std::int32_t Relacion(int ejercicio, int periodo, const std::string& permiso) const {
        Sql("INSERT INTO T02_RelacionDeclaraciones (T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) VALUES (" +
            std::to_string(gDeclarante().CSDE) + ", " + std::to_string(ejercicio) + ", " + std::to_string(periodo) +
            ", '" + permiso + "')");
        return Consulta("SELECT MAX(T02_CSCI) FROM T02_RelacionDeclaraciones")[0].CLng();
    }

    // A declaration with its detail row: places, permit date and amounts as given.
    std::int32_t Declaracion(int ejercicio, int periodo, const std::string& permiso, int puestos = 1,
                             std::int32_t cuota = 90000, std::int32_t recargo = 0, std::int32_t fecha = 20200115) const {
        const std::int32_t clave = Relacion(ejercicio, periodo, permiso);
        Sql("INSERT INTO T03_DECLARACIONES (T03_CSCI, T03_NOMMOD, T03_NUMPUE, T03_FECPER, T03_TANUAL, T03_RANUAL, "
            "T03_CUOTA, T03_RECARGO, T03_TOTALING) VALUES (" +
            std::to_string(clave) + ", 'MODELO', " + std::to_string(puestos) + ", " + std::to_string(fecha) +
            ", 360000, 0, " + std::to_string(cuota) + ", " + std::to_string(recargo) + ", " +
            std::to_string(cuota + recargo) + ")");
        return clave;
    }

    // A rate row of the reference data, in force from its year and quarter.
    void Tasa(const char* tipo, int ejercicio, int periodo, std::int32_t cuotaTri, std::int32_t recargoTri) const {
        BasesPrueba::Ejecutar(bases.Referencia(),
                              std::string("INSERT INTO T04_TASAS VALUES ('") + tipo + "', " +
                                  std::to_string(ejercicio) + ", " + std::to_string(periodo) + ", " +
                                  std::to_string(cuotaTri * 4) + ", " + std::to_string(recargoTri * 4) + ", " +
                                  std::to_string(cuotaTri) + ", " + std::to_string(recargoTri) + ")");
    }
};

// The declaration windows inside a main window of their own.
class PruebaVentanasDeclaraciones : public PruebaDeclaraciones {
protected:
    void SetUp() override {
        PruebaDeclaraciones::SetUp();
        if (HasFatalFailure()) return;
        // No modal point may block: errors and lists are recorded.
        GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
        GeneralQV::PuntosModales::PrepararSiempre("frmQVListaErrores", {});
        principal = new MDIQV;
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    }

    // The loaded task window of that name, or none; windows on their way
    // out are gone first.
    static QWidget* Tarea(const char* nombre) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return GeneralQV::VentanaTarea::Cargada(QLatin1String(nombre));
    }
    static int TareasAbiertas() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return MDIQV::Instancia()->Marco()->subWindowList().size();
    }
    template <typename T>
    static T* Hijo(QWidget* ventana, const char* nombre) {
        T* control = ventana ? ventana->findChild<T*>(QLatin1String(nombre)) : nullptr;
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }
    static QString Texto(QWidget* ventana, const char* caja) { return Hijo<QLineEdit>(ventana, caja)->text(); }
    static void Pulsar(QWidget* ventana, const char* control) {
        QTest::mouseClick(Hijo<QWidget>(ventana, control), Qt::LeftButton);
    }
    // Types into a box as a user does, once it has the focus: a key press
    // and release with its text for each character, accented letters included.
    static void Escribir(QWidget* ventana, const char* caja, const QString& texto) {
        QLineEdit* control = Hijo<QLineEdit>(ventana, caja);
        control->setFocus();
        for (const QChar c : texto) {
            const int tecla = c.unicode() < 0x80 ? c.toUpper().unicode() : 0;
            QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(control, &pulsada);
            QCoreApplication::sendEvent(control, &soltada);
        }
    }

    // The texts of the program's messages asked so far.
    static QStringList Mensajes() {
        QStringList textos;
        for (const QStringList& pregunta : GeneralQV::PuntosModales::Preguntas("Mensaje")) textos << pregunta.at(0);
        return textos;
    }
    static QStringList Errores() {
        QStringList textos;
        for (const QStringList& pregunta : GeneralQV::PuntosModales::Preguntas("ShowError")) textos << pregunta.join(" | ");
        return textos;
    }
    static QStringList ListaErrores() {
        QStringList filas;
        for (const QStringList& pregunta : GeneralQV::PuntosModales::Preguntas("frmQVListaErrores")) filas << pregunta;
        return filas;
    }

    MDIQV* principal = nullptr;
};

// The (group, code) pairs of an error buffer, in buffer order.
inline std::vector<std::pair<int, int>> ParesErrores(const Comun::Variant& errores) {
    std::vector<std::pair<int, int>> pares;
    if (errores(0, 0).EsEmpty()) return pares;
    for (int i = 0; i <= errores.UBound(2); ++i) pares.emplace_back(errores(0, i).CLng(), errores(1, i).CLng());
    return pares;
}

}  // namespace Pruebas
