#pragma once

// The form-73K windows inside a main window of their own: the program's test
// surroundings with the paths set, the accepted years 2010 to 2026, one
// type-B declarant open, and declarations and machines written straight into
// the test's databases. No modal point may block, and an error reported
// through the error dialog fails the test unless the test expects it.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <string>
#include <utility>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/domiciliacion/entrada_73k.h"
#include "Cliente/impresion/ImprimirQV.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "tests/Cliente/shell/formas_de_editar.h"
#include "tests/Cliente/shell/programa_prueba.h"
#include "tests/Cliente/shell/ventanas_de_tarea.h"
#include "tests/apoyo/filas_vista.h"

namespace Pruebas {

class PruebaVentanas73K : public ProgramaPrueba, protected VentanasDeTarea {
protected:
    void SetUp() override {
        ProgramaPrueba::SetUp();
        if (HasFatalFailure()) return;
        Rutas();
        IdiomaEnMemoria(QStringLiteral("C"));
        GeneralQV::EjercicioMinimo = 2010;
        GeneralQV::EjercicioMaximo = 2026;
        GeneralQV::PeriodoMaximo = 4;
        AbrirDeclarante();
        gListaDeclaraciones() = cQVListaDeclaraciones{};
        gDeclaraciones_73K() = cQVDeclaraciones_73K{};
        gMaquinas_73K() = cQVMaquinas_73K{};
        gGenDec() = cQVGenDec{};
        gNuevaDec().Ejercicio = gNuevaDec().Periodo = 0;
        GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
        GeneralQV::PuntosModales::PrepararSiempre("frmQVListaErrores", {});
        principal = new MDIQV;
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    }

    void TearDown() override {
        EXPECT_TRUE(Errores().isEmpty()) << Errores().join('\n').toStdString();
        ImprimirQV::PonerComprobacion73K({});
        gDeclarante() = cQVDeclarante{};
        GeneralQV::EjercicioMinimo = GeneralQV::EjercicioMaximo = GeneralQV::PeriodoMaximo = 0;
        ProgramaPrueba::TearDown();
    }

    // A new type-B declarant, made the current one as the declarant windows leave it.
    void AbrirDeclarante() const {
        Sql("INSERT INTO T01_DECLARANTES (T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE) "
            "VALUES ('B', 'OB12345', '00000001R', 'OPERADORA UNO')");
        gDeclarante() = cQVDeclarante{};
        gDeclarante().CSDE = Entero("SELECT MAX(T01_CSDE) FROM T01_DECLARANTES");
        gDeclarante().TipEmp = QStringLiteral("B");
        gDeclarante().EmpOpe = QStringLiteral("B12345");
        gDeclarante().NIF = QStringLiteral("00000001R");
        gDeclarante().Nombre = QStringLiteral("OPERADORA UNO");
    }

    void Sql(const std::string& sql) const { BasesPrueba::Ejecutar(bases.Usuario(), sql); }
    int Entero(const std::string& sql) const { return BasesPrueba::Consultar(bases.Usuario(), sql).at(0).CLng(); }
    std::string Cadena(const std::string& sql) const { return BasesPrueba::Consultar(bases.Usuario(), sql).at(0).CStr(); }

    // A stored declaration of the open declarant; returns its key.
    int Declaracion(int ejercicio, int periodo, const char* movimiento, const std::string& cuenta) const {
        Sql("INSERT INTO T05_DECLARACIONES_73K (T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV, T05_CTADOM) "
            "VALUES (" + std::to_string(gDeclarante().CSDE) + ", " + std::to_string(ejercicio) + ", " +
            std::to_string(periodo) + ", '" + movimiento + "', '" + cuenta + "')");
        return Entero("SELECT MAX(T05_CSCD) FROM T05_DECLARACIONES_73K");
    }

    // Machines BS0001... of a declaration, with its total counted.
    void Maquinas(int declaracion, int cuantas, const char* marca = " ") const {
        const std::string k = std::to_string(declaracion);
        for (int i = 1; i <= cuantas; ++i) {
            char permiso[16];
            std::snprintf(permiso, sizeof permiso, "BS%04d", i);
            Sql("INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER, T06_ALTABAJA) VALUES (" + k + ", '" + permiso +
                "', '" + marca + "')");
        }
        Sql("UPDATE T05_DECLARACIONES_73K SET T05_TOTMAQ = (SELECT COUNT(*) FROM T06_MAQUINAS_73K WHERE T06_CSCD = " +
            k + ") WHERE T05_CSCD = " + k);
    }

    static QWidget* Lista() { return Tarea("frmQVListaDeclaraciones_73K"); }
    static QWidget* ListaMaquinas() { return Tarea("frmQVListaMaquinas_73K"); }
    static QString Texto(QWidget* ventana, const char* caja) { return Hijo<QLineEdit>(ventana, caja)->text(); }
    static bool Activo(QWidget* ventana, const char* control) { return Hijo<QWidget>(ventana, control)->isEnabled(); }
    // A click on a control; on an option, on its circle, as the option may
    // be wider than its caption.
    static void Pulsar(QWidget* ventana, const char* control) {
        QWidget* pulsado = Hijo<QWidget>(ventana, control);
        const QPoint punto = qobject_cast<QRadioButton*>(pulsado) ? QPoint(6, pulsado->height() / 2) : QPoint();
        QTest::mouseClick(pulsado, Qt::LeftButton, {}, punto);
    }
    // Types into a box as a user does, once it has the focus: a key press
    // and release with its text for each character.
    static void Escribir(QWidget* ventana, const char* caja, const QString& texto) {
        Edicion::Teclear(Hijo<QLineEdit>(ventana, caja), texto);
    }
    // Empties a box with the keyboard: the whole text selected, then backspace.
    static void Vaciar(QWidget* ventana, const char* caja) {
        QLineEdit* control = Hijo<QLineEdit>(ventana, caja);
        control->setFocus();
        control->selectAll();
        QTest::keyClick(control, Qt::Key_Backspace);
    }
    // Opens the quarter picker with its button and clicks the quarter.
    static void ElegirTrimestre(QWidget* lista, int trimestre) {
        Pulsar(lista, "picPeriodo");
        auto* periodos = Hijo<QTreeWidget>(lista, "lsvPeriodos");
        ASSERT_TRUE(periodos->isVisible());
        QTreeWidgetItem* item = periodos->topLevelItem(trimestre - 1);
        QTest::mouseClick(periodos->viewport(), Qt::LeftButton, {}, periodos->visualItemRect(item).center());
    }
    // A new addition typed into the open list's panel after its
    // new-declaration command: 2014, its third quarter, a 20-digit account.
    static void TeclearNuevaAlta() {
        ASSERT_NE(Lista(), nullptr);
        Pulsar(Lista(), "cmdnuedecla");
        QWidget* lista = Lista();
        ASSERT_NE(lista, nullptr);
        Escribir(lista, "txtEjercicio", QStringLiteral("2014"));
        ElegirTrimestre(lista, 3);
        for (const auto& [caja, texto] : {std::pair{"txtEntidad", "2100"}, {"txtOficina", "0418"}, {"txtDC", "45"},
                                          {"txtNoCC", "0200051332"}})
            Escribir(lista, caja, QLatin1String(texto));
    }
    // The texts of a list's row.
    static QStringList Fila(QWidget* ventana, const char* lista, int fila) {
        const QTreeView* vista = Hijo<QTreeView>(ventana, lista);
        return fila < Vista::Filas(vista) ? Vista::Fila(vista, fila) : QStringList();
    }

    static QStringList Preguntas(const char* punto, int campo = 0) {
        QStringList textos;
        for (const QStringList& pregunta : GeneralQV::PuntosModales::Preguntas(QLatin1String(punto)))
            textos << pregunta.value(campo);
        return textos;
    }
    static QStringList Errores() { return Preguntas("ShowError", 2); }
    static QString Txt(int id) { return GeneralQV::CargarTexto(id); }

    MDIQV* principal = nullptr;
};

}  // namespace Pruebas
