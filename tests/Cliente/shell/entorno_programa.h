#pragma once

// What every test of the program's windows and start-up replaces and gives
// back afterwards: a program folder of its own, the waits, the browser and
// the platform's notices (answered at their modal point), with the update
// state and the program's version starting empty.

#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

#include "Cliente/shell/version/cActOnline.h"
#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/nucleo/espera.h"
#include "Cliente/shell/version/navegador.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/version/version_programa.h"

namespace Pruebas {

struct Aviso {
    QString texto;
    QString titulo;
    QMessageBox::Icon icono;
};

class EntornoPrograma : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        GeneralQV::PonerCarpetaPrograma(carpeta.path());
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("AvisoPlataforma"), {});
        gActOnline() = cActOnline{};
        GeneralQV::PonerEspera([this](int milisegundos) { esperas.push_back(milisegundos); });
        GeneralQV::PonerNavegador([this](const QUrl& direccion) {
            abiertas.push_back(direccion);
            return hayNavegador;
        });
    }

    void TearDown() override {
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PonerCarpetaPrograma({});
        GeneralQV::PonerEspera({});
        GeneralQV::PonerNavegador({});
        GeneralQV::VersionPrograma.clear();
        gActOnline() = cActOnline{};
    }

    // The platform's notices shown so far.
    static std::vector<Aviso> avisos() {
        std::vector<Aviso> vistos;
        for (const QStringList& pregunta : GeneralQV::PuntosModales::Preguntas(QStringLiteral("AvisoPlataforma")))
            vistos.push_back({pregunta.at(0), pregunta.at(1), static_cast<QMessageBox::Icon>(pregunta.at(2).toInt())});
        return vistos;
    }

    // Not named after the test program: "cliente" in the path moves the tables folder.
    QTemporaryDir carpeta{QDir::tempPath() + QStringLiteral("/tarvelo-XXXXXX")};
    std::vector<int> esperas;
    std::vector<QUrl> abiertas;
    bool hayNavegador = true;
};

}  // namespace Pruebas
