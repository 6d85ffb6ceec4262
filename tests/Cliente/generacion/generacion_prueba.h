/*
 * Brings up the main window and lets a test drive the generation form through it as a user would.
 * SetUp resets the program-wide objects, inserts one declarant, makes its key the current one and
 * shows the window; the row writers then store their data under that key. Abrir fills the list,
 * answers the option dialog and runs the command, after which the control helpers search the
 * loaded form, or the main window when no form is loaded. Rows meant for the list have to be
 * written before Abrir, which fills it.
 */
#pragma once

// The surroundings of the generation tests: the program's main window with a
// type-B declarant open, the accepted years 2010 to 2026 (the last up to its
// second quarter), and census records, declarations and rates written
// straight into the test's databases.

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/generacion/comandos_generacion.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "tests/Cliente/shell/programa_prueba.h"
#include "tests/apoyo/filas_vista.h"

namespace Pruebas {

class PruebaGeneracion : public ProgramaPrueba {
protected:
    void SetUp() override {
        ProgramaPrueba::SetUp();
        // A failed ASSERT inside the base SetUp only leaves that function, so the failure has to
        // be asked for here; otherwise the lines below would run on surroundings that were never
        // finished.
        if (HasFatalFailure()) return;
        Rutas();
        IdiomaEnMemoria(QStringLiteral("C"));
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::EjercicioMinimo = 2010;
        GeneralQV::EjercicioMaximo = 2026;
        GeneralQV::PeriodoMaximo = 2;
        // These objects are reached through global accessors and outlive a test, so whatever an
        // earlier one left in them is replaced before the declarant is set.
        gDeclarante() = cQVDeclarante{};
        gNuevaDec() = cQVNuevaDec{};
        gGenDec() = cQVGenDec{};
        gListaDeclaraciones() = cQVListaDeclaraciones{};
        Sql("INSERT INTO T01_DECLARANTES (T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE) "
            "VALUES ('B', 'OB12345', '00000001R', 'OPERADORA UNO')");
        // The insert gives no T01_CSDE, so the key the database assigned is read back; every row
        // written later hangs from it.
        gDeclarante().CSDE = Consulta("SELECT MAX(T01_CSDE) FROM T01_DECLARANTES")[0].CLng();
        gDeclarante().TipEmp = QStringLiteral("B");
        principal = new MDIQV;
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    }

    void TearDown() override {
        // The shared state is put back before the base class takes its own surroundings down, the
        // reverse of the order in SetUp.
        GeneralQV::PuntosModales::Limpiar();
        gNuevaDec() = cQVNuevaDec{};
        gGenDec() = cQVGenDec{};
        gListaDeclaraciones() = cQVListaDeclaraciones{};
        gDeclarante() = cQVDeclarante{};
        GeneralQV::EjercicioMinimo = GeneralQV::EjercicioMaximo = GeneralQV::PeriodoMaximo = 0;
        ProgramaPrueba::TearDown();
    }

    void Sql(const std::string& sql) const { BasesPrueba::Ejecutar(bases.Usuario(), sql); }
    std::vector<Comun::Variant> Consulta(const std::string& sql) const {
        return BasesPrueba::Consultar(bases.Usuario(), sql);
    }
    // Reads the first value of the result; at(0) throws when the query gives no row, which a MAX
    // query cannot do.
    std::int32_t Numero(const std::string& sql) const { return Consulta(sql).at(0).CLng(); }

    // A census record of the declarant.
    void Censo(const std::string& permiso, int puestos) const {
        // The permit is pasted into the SQL text, so it must not contain a quote. Register number,
        // model and permit date differ from those that Declaracion writes, which lets a test tell
        // census data from data kept in a declaration.
        Sql("INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER, T04_NUMPUE, T04_NUMREG, T04_NOMMOD, T04_FECPER, "
            "T04_INOMBRE, T04_INUMLOC, T04_INOMMUN) VALUES (" +
            std::to_string(gDeclarante().CSDE) + ", '" + permiso + "', " + std::to_string(puestos) +
            ", 'R-" + permiso + "', 'MODELO Ñ', 20190301, 'BAR ÚNICO', 7, 'VALDORA')");
    }
    // A declaration with its detail row; returns its key.
    std::int32_t Declaracion(int ejercicio, int periodo, const std::string& permiso, int puestos = 2,
                             std::int32_t cuota = 18300, std::int32_t recargo = 50) const {
        // The relation row goes first because the detail row needs the key it receives. With the
        // default amounts the stored total is 18300 + 50 = 18350.
        Sql("INSERT INTO T02_RelacionDeclaraciones (T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) VALUES (" +
            std::to_string(gDeclarante().CSDE) + ", " + std::to_string(ejercicio) + ", " + std::to_string(periodo) +
            ", '" + permiso + "')");
        const std::int32_t clave = Numero("SELECT MAX(T02_CSCI) FROM T02_RelacionDeclaraciones");
        Sql("INSERT INTO T03_DECLARACIONES (T03_CSCI, T03_NUMREG, T03_NOMMOD, T03_NUMPUE, T03_FECPER, T03_INOMBRE, "
            "T03_TANUAL, T03_RANUAL, T03_CUOTA, T03_RECARGO, T03_TOTALING) VALUES (" +
            std::to_string(clave) + ", 'R1', 'ANTIGUO', " + std::to_string(puestos) + ", 20180101, 'LOCAL', 1, 2, " +
            std::to_string(cuota) + ", " + std::to_string(recargo) + ", " + std::to_string(cuota + recargo) + ")");
        return clave;
    }
    // Rates of type B from a quarter on.
    void Tasas(int ejercicio, int periodo, int anual, int recargoAnual, int cuota, int recargo) const {
        // Rates go to the reference database, not the user's. The INSERT names no columns, so the
        // values must keep the order of the table's columns.
        BasesPrueba::Ejecutar(bases.Referencia(),
                              "INSERT INTO T04_TASAS VALUES ('B', " + std::to_string(ejercicio) + ", " +
                                  std::to_string(periodo) + ", " + std::to_string(anual) + ", " +
                                  std::to_string(recargoAnual) + ", " + std::to_string(cuota) + ", " +
                                  std::to_string(recargo) + ")");
    }

    // The list's generate command, with the option dialog answered.
    QWidget* Abrir(const char* origen) {
        gListaDeclaraciones().RellenarDeclaraciones(0, 0);
        // The answer is queued before the command runs, because the dialog is asked for inside
        // that call.
        GeneralQV::PuntosModales::Preparar(QStringLiteral("frmQVOptGen"), QString::fromLatin1(origen));
        const bool abierta = ComandosGeneracion::OpcionesGeneracion(principal, [this] { ++vueltas; });
        // EXPECT and not ASSERT: a function that returns a value cannot use ASSERT, so the failure
        // is recorded and the window is still returned.
        EXPECT_TRUE(abierta);
        return Ventana();
    }
    QWidget* Ventana() const { return GeneralQV::VentanaTarea::Cargada(QStringLiteral("frmQVGenDec")); }

    template <typename T>
    T* De(const char* nombre) const {
        // Within the loaded window: a closed one lingers until its deferred delete.
        QWidget* dentro = Ventana() ? Ventana() : static_cast<QWidget*>(principal);
        T* control = dentro->findChild<T*>(QLatin1String(nombre));
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }
    QStringList Filas(const char* lista) const { return Vista::Columna(De<QTreeWidget>(lista), 0); }
    QStringList Seleccionadas(const char* lista) const { return Vista::ColumnaSeleccionada(De<QTreeWidget>(lista), 0); }
    bool Activo(const char* control) const { return De<QWidget>(control)->isEnabled(); }
    void Pulsar(const char* boton) const { QTest::mouseClick(De<QPushButton>(boton), Qt::LeftButton); }
    void PulsarFila(const char* lista, int fila) const {
        QTreeWidget* vista = De<QTreeWidget>(lista);
        // Item views take their mouse events on the viewport, and visualItemRect is given in the
        // viewport's coordinates. The row counts top-level items from 0.
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualItemRect(vista->topLevelItem(fila)).center());
    }
    // Picks an entry of a combo box from its drop-down list.
    void Elegir(const char* combo, const QString& texto) const {
        QComboBox* caja = De<QComboBox>(combo);
        caja->setFocus();
        // F4 opens the list and Return accepts the entry, so the combo box reports a choice made
        // by the user, which setting its index from code would not do.
        QTest::keyClick(caja, Qt::Key_F4);
        const int indice = caja->findText(texto);
        // An ASSERT here ends only this helper; the calling test goes on.
        ASSERT_GE(indice, 0) << texto.toStdString();
        caja->view()->setCurrentIndex(caja->model()->index(indice, 0));
        QTest::keyClick(caja->view(), Qt::Key_Return);
        ASSERT_EQ(caja->currentText(), texto);
    }

    MDIQV* principal = nullptr;
    // Counts the calls of the callback that Abrir hands to the command.
    int vueltas = 0;
};

}  // namespace Pruebas
