#pragma once

// A window bound to a record, for the tests of the binder and of each form's
// field codes.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "Cliente/shell/mensajes/puntos_modales.h"
#include "tests/apoyo/almacen_idioma_memoria.h"

namespace Pruebas {

// A bound window: counts the calls of PresentaBotones.
class VentanaEnlazada : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void PresentaBotones() { ++botones; }

    QLineEdit* caja(const QString& nombre, const QString& tag, const QString& texto);
    QRadioButton* opcion(const QString& nombre, const QString& tag, bool marcada);

    int botones = 0;
};

// Questions of an earlier test forgotten, texts in Spanish, and a bound window.
class PruebaEnlazador : public ::testing::Test {
protected:
    void SetUp() override {
        GeneralQV::PuntosModales::Limpiar();
        IdiomaEnMemoria(QStringLiteral("C"));
    }
    VentanaEnlazada ventana;
};

}  // namespace Pruebas
