#pragma once

// What the user finds once another copy of the program deleted the current
// declarant under a task window: the declarant chooser in its place.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMenu>
#include <QString>
#include <QTest>

#include <functional>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/principal/MDIQV.h"

namespace Pruebas {

// A case of the declarant deleted under a task window: the window that
// `ventana` leaves the user in (given what the case needs, such as a
// declaration's key), the button then clicked, and what the program says.
template <typename... Datos>
struct TrasBorrarElDeclarante {
    const char* nombre;
    std::function<QWidget*(Datos...)> ventana;
    const char* boton;
    QString texto;
};

// The declarant chooser alone took over, with the main window's menus as a
// task window leaves them and no declarant current; its own cancel then
// leads to the main window, with the menus on.
inline void ElSelectorTomoElRelevo() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GeneralQV::VentanaTarea* selector = GeneralQV::VentanaTarea::Cargada(QStringLiteral("frmQVListaDeclarantes"));
    ASSERT_NE(selector, nullptr);
    const QMdiArea* marco = MDIQV::Instancia()->Marco();
    const QAction* menu = MDIQV::Instancia()->findChild<QMenu*>(QStringLiteral("mnuDeclarante"))->menuAction();
    EXPECT_EQ(marco->subWindowList().size(), 1);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(gDeclarante().CSDE, 0);
    QTest::mouseClick(selector->findChild<QWidget*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(marco->subWindowList().isEmpty());
    EXPECT_TRUE(menu->isEnabled());
}

}  // namespace Pruebas
