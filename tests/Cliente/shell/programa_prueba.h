#pragma once

// What the tests of the start-up and the main window add to the program's
// test surroundings: a "Tablas" in the program folder with fresh copies of the
// delivered databases, the real data server, and a recorder in place of the
// end of the program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include <memory>
#include <utility>
#include <vector>

#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Cliente/shell/principal/terminar_programa.h"
#include "tests/Cliente/shell/entorno_programa.h"
#include "tests/apoyo/almacen_idioma_memoria.h"
#include "tests/apoyo/bases_prueba.h"
#include "tests/apoyo/grabadores.h"

namespace Pruebas {

class ProgramaPrueba : public EntornoPrograma {
protected:
    void SetUp() override {
        EntornoPrograma::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QFile::link(QString::fromStdString(bases.Carpeta().string()), carpeta.filePath("Tablas")));
        gFecha().PonerAlmacen(nullptr);
        GeneralQV::PonerTerminarPrograma([this] { ++terminado; });
    }

    void TearDown() override {
        // Every main window the test made, the last one and any before it.
        QList<QPointer<QWidget>> principales;
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (qobject_cast<MDIQV*>(ventana)) principales << ventana;
        for (const QPointer<QWidget>& principal : std::as_const(principales)) delete principal.data();
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (ventana->objectName().startsWith(QLatin1String("frm"))) delete ventana;
        EntornoPrograma::TearDown();
        GeneralQV::PonerTerminarPrograma({});
        GeneralQV::RutaTablas.clear();
        GeneralQV::RutaMdbMod.clear();
        GeneralQV::RutaMdbLec.clear();
        // Spanish again, without touching any database.
        IdiomaEnMemoria(QStringLiteral("C"));
        gFecha().PonerAlmacen(nullptr);
    }

    // The paths as start-up sets them, for tests that begin at the main window.
    void Rutas() const {
        GeneralQV::RutaTablas = QString::fromStdString(bases.CarpetaConSeparador());
        GeneralQV::RutaMdbMod = QString::fromStdString(bases.Usuario());
        GeneralQV::RutaMdbLec = QString::fromStdString(bases.Referencia());
    }

    // Declarants 1..n, named after their key.
    void Declarantes(int cuantos) const {
        for (int i = 1; i <= cuantos; ++i)
            BasesPrueba::Ejecutar(bases.Usuario(),
                                  "INSERT INTO T01_DECLARANTES (T01_NIF, T01_NOMBRE) VALUES ('NIF" +
                                      std::to_string(i) + "', 'NOMBRE " + std::to_string(i) + "')");
    }

    std::string Ajuste(const char* columna) const {
        return BasesPrueba::Consultar(bases.Usuario(), std::string("SELECT ") + columna + " FROM T00_GENERAL")
            .at(0)
            .CStr();
    }

    // The texts of the platform's notices shown so far.
    static std::vector<QString> textosAvisos() {
        std::vector<QString> textos;
        for (const Aviso& aviso : avisos()) textos.push_back(aviso.texto);
        return textos;
    }

    template <typename T>
    static T* Control(const char* nombre) {
        T* control = MDIQV::Instancia() ? MDIQV::Instancia()->findChild<T*>(QLatin1String(nombre)) : nullptr;
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }
    static QAction* Entrada(const char* nombre) { return Control<QAction>(nombre); }
    static bool MenuActivo(const char* nombre) { return Control<QMenu>(nombre)->menuAction()->isEnabled(); }
    // Toolbar button 1 to 5.
    static QAction* Boton(int numero) { return Control<QToolBar>("tlbMdi")->actions().at(numero - 1); }

    BasesPrueba bases;
    GrabadorGanchos ganchos;
    int terminado = 0;
};

}  // namespace Pruebas
