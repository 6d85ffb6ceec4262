#pragma once

// Lookups shared by the fixtures that drive task windows in the main window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLatin1String>
#include <QMdiArea>
#include <QTest>
#include <QWidget>

#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/principal/MDIQV.h"

namespace Pruebas {

struct VentanasDeTarea {
    // The loaded task window of that name, or none; windows on their way
    // out are gone first.
    static QWidget* Tarea(const char* nombre) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return GeneralQV::VentanaTarea::Cargada(QLatin1String(nombre));
    }
    static int TareasAbiertas() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<int>(MDIQV::Instancia()->Marco()->subWindowList().size());
    }
    // Closes every task window, each going where its own close leads.
    static void CerrarTareas() {
        while (TareasAbiertas() > 0) MDIQV::Instancia()->Marco()->closeAllSubWindows();
    }

    // The control of that name in the window; a missing one fails the test.
    template <typename T = QWidget>
    static T* Hijo(QWidget* ventana, const char* nombre) {
        T* control = ventana ? ventana->findChild<T*>(QLatin1String(nombre)) : nullptr;
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }
    // A click on the control of that name.
    static void Pulsar(QWidget* ventana, const char* control) {
        QTest::mouseClick(Hijo(ventana, control), Qt::LeftButton);
    }
};

}  // namespace Pruebas
