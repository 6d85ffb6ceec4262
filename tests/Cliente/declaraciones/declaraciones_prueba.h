#pragma once

// The surroundings of the form-073 declaration tests: those of the declarant
// tests with the accepted years of the delivery, Spanish, one type-B
// declarant open, and declarations and rates written straight into the
// test's databases.

#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <string>
#include <utility>
#include <vector>

#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "tests/Cliente/declarantes/declarantes_prueba.h"
#include "tests/apoyo/filas_vista.h"

namespace Pruebas {

class PruebaDeclaraciones : public PruebaVentanasDeclarantes {
protected:
    void SetUp() override {
        PruebaVentanasDeclarantes::SetUp();
        if (HasFatalFailure()) return;
        // Spanish, without touching any database.
        IdiomaEnMemoria(QStringLiteral("C"));
        GeneralQV::EjercicioMinimo = 2010;
        GeneralQV::EjercicioMaximo = 2026;
        GeneralQV::PeriodoMaximo = 2;
        gNuevaDec() = cQVNuevaDec{};
        gDeclarante().CSDE = Declarante(NifConLetra(1), "OPERADORA UNO", "OB12345");
        gDeclarante().CargarDeclarante(gDeclarante().CSDE);
    }

    void TearDown() override {
        LiberarDeclaraciones();
        gNuevaDec() = cQVNuevaDec{};
        gDeclarante() = cQVDeclarante{};
        GeneralQV::EjercicioMinimo = GeneralQV::EjercicioMaximo = GeneralQV::PeriodoMaximo = 0;
        PruebaVentanasDeclarantes::TearDown();
    }

    // A relation row of the open declarant; returns its key.
    std::int32_t Relacion(int ejercicio, int periodo, const std::string& permiso) const {
        Declaracion073(gDeclarante().CSDE, ejercicio, periodo, permiso);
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

// The declaration windows inside a main window of their own, which has the
// focus as a user's would.
class PruebaVentanasDeclaraciones : public PruebaDeclaraciones {
protected:
    void SetUp() override {
        PruebaDeclaraciones::SetUp();
        if (HasFatalFailure()) return;
        Respuestas();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Principal()));
    }

    // No modal point may block: lists, notices and messages are recorded and
    // accepted.
    static void Respuestas() {
        using GeneralQV::PuntosModales::PrepararSiempre;
        PrepararSiempre("ShowError", {});
        PrepararSiempre("frmQVListaErrores", {});
        PrepararSiempre("AvisoPlataforma", {});
        PrepararSiempre("Mensaje", 1);
    }

    // The errors reported so far, which the test expected: forgotten, so
    // that only an unexpected one fails the test.
    static QStringList ErroresEsperados() {
        const QStringList errores = Errores();
        GeneralQV::PuntosModales::Limpiar();
        Respuestas();
        return errores;
    }

    // The list's new-declaration panel with permit BS1234 typed, after a
    // declaration of 2024's second quarter: the panel proposes the third.
    QWidget* PanelNueva() {
        Declaracion(2024, 2, "BS0002");
        frmQVListaDeclaraciones::Mostrar();
        QWidget* lista = Tarea("frmQVListaDeclaraciones");
        Pulsar(lista, "cmdnuedecla");
        Escribir(lista, "txtNumPer", "S1234");
        return lista;
    }
    // That new declaration begun; the editor on it.
    QWidget* Nueva() {
        Pulsar(PanelNueva(), "ImgNueva1");
        return Tarea("frmQVDeclaraciones");
    }
    // The list with the declaration of that key selected.
    static QWidget* ListaEnLaDeclaracion(std::int32_t clave) {
        gListaDeclaraciones().SelCSCI = clave;
        frmQVListaDeclaraciones::Mostrar();
        QWidget* lista = Tarea("frmQVListaDeclaraciones");
        QTreeView* filas = Hijo<QTreeView>(lista, "lsvDeclaraciones");
        QTest::mouseClick(filas->viewport(), Qt::LeftButton, {},
                          Vista::Rectangulo(filas, filas->currentIndex().row()).center());
        return lista;
    }
    // The declaration of that key, opened from the list by a double click.
    static QWidget* Abrir(std::int32_t clave) {
        QTreeView* filas = Hijo<QTreeView>(ListaEnLaDeclaracion(clave), "lsvDeclaraciones");
        QTest::mouseDClick(filas->viewport(), Qt::LeftButton, {},
                           Vista::Rectangulo(filas, filas->currentIndex().row()).center());
        return Tarea("frmQVDeclaraciones");
    }

    static QString Texto(QWidget* ventana, const char* caja) { return Hijo<QLineEdit>(ventana, caja)->text(); }
    static void Escribir(QWidget* ventana, const char* caja, const QString& texto) {
        Teclear(Hijo<QLineEdit>(ventana, caja), texto);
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
};

}  // namespace Pruebas
