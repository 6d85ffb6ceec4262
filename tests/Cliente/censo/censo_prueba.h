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
#include "tests/Cliente/shell/mensajes/pares_errores.h"
#include "tests/Cliente/shell/programa_prueba.h"
#include "tests/Cliente/shell/ventanas_de_tarea.h"
#include "tests/apoyo/almacen_idioma_memoria.h"

namespace Pruebas {

class PruebaCenso : public ProgramaPrueba {
protected:
    void SetUp() override {
        ProgramaPrueba::SetUp();
        if (HasFatalFailure()) return;
        Rutas();
        // Spanish, whatever an earlier test left.
        IdiomaEnMemoria(QStringLiteral("C"));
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

}  // namespace Pruebas

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>

#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/mensajes/puntos_modales.h"

namespace Pruebas {

// The census windows inside a main window of their own.
class PruebaVentanasCenso : public PruebaCenso, protected VentanasDeTarea {
protected:
    void SetUp() override {
        PruebaCenso::SetUp();
        if (HasFatalFailure()) return;
        // No window test waits on a box: messages accept, the error list closes.
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("frmQVListaErrores"), {});
        auto* principal = new MDIQV;
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    }

    // The visible top-level window of that name (the modal dialogs), or none.
    static QWidget* Dialogo(const char* nombre) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (ventana->objectName() == QLatin1String(nombre) && ventana->isVisible()) return ventana;
        return nullptr;
    }

    // Types into a box as a user does, after selecting what it holds.
    static void Escribir(QWidget* ventana, const char* caja, const QString& texto) {
        auto* destino = Hijo<QLineEdit>(ventana, caja);
        destino->setFocus();
        destino->selectAll();
        QTest::keyClick(destino, Qt::Key_Backspace);
        Teclear(destino, texto);
    }
    // Each character as a key with its text, accented letters included.
    static void Teclear(QWidget* destino, const QString& texto) {
        for (const QChar caracter : texto) {
            QKeyEvent pulsar(QEvent::KeyPress, 0, Qt::NoModifier, QString(caracter));
            QKeyEvent soltar(QEvent::KeyRelease, 0, Qt::NoModifier, QString(caracter));
            QApplication::sendEvent(destino, &pulsar);
            QApplication::sendEvent(destino, &soltar);
        }
    }
    static QStringList Columna(QWidget* ventana, int columna) {
        auto* lista = Hijo<QTreeWidget>(ventana, "lsvCenso");
        QStringList textos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) textos << lista->topLevelItem(i)->text(columna);
        return textos;
    }
    static QString Elegida(QWidget* ventana) {
        auto* lista = Hijo<QTreeWidget>(ventana, "lsvCenso");
        QTreeWidgetItem* fila = lista->currentItem();
        return fila && fila->isSelected() ? fila->text(0) : QString();
    }
    // The texts of the program's messages asked so far.
    static QStringList Mensajes() {
        QStringList textos;
        for (const QStringList& pregunta : GeneralQV::PuntosModales::Preguntas(QStringLiteral("Mensaje")))
            textos << pregunta.at(0);
        return textos;
    }
    // The program in Basque from here on; the fixture restores Spanish.
    static void Euskera() {
        gFecha().IDI(QStringLiteral("E"));
    }
};

}  // namespace Pruebas
