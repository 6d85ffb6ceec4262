/*
 * Finds the main window by its object name and turns visible widgets into text. The list of the
 * whole screen gives one short entry for each visible top-level window and describes in full just
 * the modal one in front, which is usually what blocks a step.
 */
#include "pantalla.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTreeView>

#include "../filas_vista.h"

namespace Escenario {

QWidget* VentanaPrincipal() {
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName() == QLatin1String("MDIQV")) return ventana;
    return nullptr;
}

QString Describir(QWidget* ventana) {
    QStringList textos;
    // The search goes through the whole tree of children, so texts inside nested frames are found;
    // hidden controls and blank texts are left out. A list contributes its rows in one piece, with
    // the columns separated by spaces. The window must not be null.
    for (QWidget* control : ventana->findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        QString texto;
        if (auto* etiqueta = qobject_cast<QLabel*>(control))
            texto = etiqueta->text();
        else if (auto* caja = qobject_cast<QLineEdit*>(control))
            texto = caja->text();
        else if (auto* area = qobject_cast<QPlainTextEdit*>(control))
            texto = area->toPlainText();
        else if (auto* boton = qobject_cast<QAbstractButton*>(control))
            texto = boton->text();
        else if (auto* lista = qobject_cast<QTreeView*>(control))
            for (int i = 0; i < Vista::Filas(lista); ++i) texto += Vista::Fila(lista, i).join(QLatin1Char(' ')) + QLatin1Char(' ');
        if (!texto.trimmed().isEmpty()) textos << texto.trimmed();
    }
    return QStringLiteral("%1 «%2» «%3» [%4]")
        .arg(QLatin1String(ventana->metaObject()->className()), ventana->objectName(), ventana->windowTitle(),
             textos.join(QStringLiteral(" | ")));
}

QString Pantalla() {
    QStringList ventanas;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        if (!ventana->isVisible()) continue;
        QString linea =
            QStringLiteral("%1 «%2»").arg(QLatin1String(ventana->metaObject()->className()), ventana->objectName());
        // A window without a frame for tasks gives just its class and name; otherwise the visible
        // task windows follow, each after a " > ".
        if (auto* marco = ventana->findChild<QMdiArea*>())
            for (QMdiSubWindow* tarea : marco->subWindowList())
                if (tarea->isVisible() && tarea->widget())
                    linea += QStringLiteral(" > %1").arg(tarea->widget()->objectName());
        ventanas << linea;
    }
    // The modal window is normally in the list already; it is added again at the end with its
    // texts.
    if (QWidget* modal = QApplication::activeModalWidget()) ventanas << QStringLiteral("delante: ") + Describir(modal);
    return ventanas.join(QStringLiteral("; "));
}

}  // namespace Escenario
