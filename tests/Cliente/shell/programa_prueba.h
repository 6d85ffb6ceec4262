#pragma once

// What the tests of the start-up and the main window share: a program folder
// of their own whose "Tablas" holds fresh copies of the delivered databases,
// the real data server, and recorders in place of the waits, the platform's
// message box, the browser and the end of the program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>

#include <memory>
#include <vector>

#include "Cliente/shell/MDIQV.h"
#include "Cliente/shell/cActOnline.h"
#include "Cliente/shell/cQVFecha.h"
#include "Cliente/shell/carpeta_programa.h"
#include "Cliente/shell/espera.h"
#include "Cliente/shell/idioma.h"
#include "Cliente/shell/navegador.h"
#include "Cliente/shell/puntos_modales.h"
#include "Cliente/shell/rutas.h"
#include "Cliente/shell/terminar_programa.h"
#include "Cliente/shell/version_programa.h"
#include "tests/apoyo/almacen_idioma_memoria.h"
#include "tests/apoyo/bases_prueba.h"
#include "tests/apoyo/grabadores.h"

namespace Pruebas {

class ProgramaPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        ASSERT_TRUE(QFile::link(QString::fromStdString(bases.Carpeta().string()), carpeta.filePath("Tablas")));
        GeneralQV::PonerCarpetaPrograma(carpeta.path());
        GeneralQV::PuntosModales::Limpiar();
        gActOnline() = cActOnline{};
        gFecha().PonerAlmacen(nullptr);
        GeneralQV::PonerEspera([this](int milisegundos) { esperas.push_back(milisegundos); });
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("AvisoPlataforma"), {});
        GeneralQV::PonerNavegador([this](const QUrl& direccion) {
            abiertas.push_back(direccion);
            return true;
        });
        GeneralQV::PonerTerminarPrograma([this] { ++terminado; });
    }

    void TearDown() override {
        delete MDIQV::Instancia();
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (ventana->objectName().startsWith(QLatin1String("frm"))) delete ventana;
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PonerCarpetaPrograma({});
        GeneralQV::PonerEspera({});
        GeneralQV::PonerNavegador({});
        GeneralQV::PonerTerminarPrograma({});
        GeneralQV::RutaTablas.clear();
        GeneralQV::RutaMdbMod.clear();
        GeneralQV::RutaMdbLec.clear();
        GeneralQV::VersionPrograma.clear();
        gActOnline() = cActOnline{};
        // Spanish again, without touching any database.
        gFecha().PonerAlmacen(std::make_shared<AlmacenIdiomaEnMemoria>());
        gFecha().IDI(QStringLiteral("C"));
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
    static std::vector<QString> avisos() {
        std::vector<QString> textos;
        for (const QStringList& pregunta : GeneralQV::PuntosModales::Preguntas(QStringLiteral("AvisoPlataforma")))
            textos.push_back(pregunta.at(0));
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
    // Not named after the test program: "cliente" in the path moves the tables folder.
    QTemporaryDir carpeta{QDir::tempPath() + QStringLiteral("/tarvelo-XXXXXX")};
    std::vector<int> esperas;
    std::vector<QUrl> abiertas;
    int terminado = 0;
};

}  // namespace Pruebas
