/*
 * Checks that HabilitarMunicipio leaves either the municipality code or its name open for typing,
 * depending on the province in the box.
 */
#include "Cliente/declarantes/municipio_declarante.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Datos/provincia_propia.h"

namespace {

TEST(HabilitarMunicipio, CodigoDeListaSoloParaLaProvinciaPropia) {
    QWidget editor;
    // The function receives only the parent widget, so the boxes are made its children and carry
    // the object names used in the real editor.
    auto caja = [&](const char* nombre, const QString& texto) {
        auto* c = new QLineEdit(texto, &editor);
        c->setObjectName(nombre);
        return c;
    };
    auto* provincia = caja("txtProvin", "45");
    auto* codigo = caja("txtMuni", "12");
    auto* nombre = caja("txtNombreMunicipio", "TOLEDO");
    auto* boton = new QPushButton(&editor);
    boton->setObjectName("picMuni");
    // Set along with the box, to show that both are cleared.
    gDeclarante().CMuni = 12;

    GeneralQV::HabilitarMunicipio(&editor);
    EXPECT_TRUE(nombre->isEnabled());
    EXPECT_FALSE(codigo->isEnabled());
    EXPECT_FALSE(boton->isEnabled());
    EXPECT_EQ(codigo->text(), "");
    EXPECT_EQ(gDeclarante().CMuni, 0);

    // The same widgets are used again, so the switch back is tested from the disabled state.
    provincia->setText(QString::number(kProvinciaPropia));
    GeneralQV::HabilitarMunicipio(&editor);
    EXPECT_FALSE(nombre->isEnabled());
    EXPECT_TRUE(codigo->isEnabled());
    EXPECT_TRUE(boton->isEnabled());
    EXPECT_EQ(nombre->text(), "");  // no code chosen: no name either
}

}  // namespace
