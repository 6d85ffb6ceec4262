/*
 * Plays a user by sending mouse and key events straight to controls found by name under one
 * window. Pulsar, Escribir, Tecla and Elegir first pass through Utilizable, which ends the run
 * unless a user could reach the control; Texto and Columna need only that it exists. sendEvent
 * runs the handlers before it returns, so a click that opens a dialog with exec() comes back once
 * that dialog has closed. Abortar never returns, and the code after each check relies on that.
 */
#include "usuario.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

#include "../filas_vista.h"
#include "guion.h"
#include "pantalla.h"

namespace Escenario {

namespace {

void EnviarTecla(QWidget* control, int tecla, const QString& texto) {
    QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(control, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(control, &soltada);
}

// Goes by role, not by caption, which changes with the language: Open, Save and OK all carry
// AcceptRole. Null means there is none.
QAbstractButton* BotonAceptar(QWidget* dialogo) {
    for (QDialogButtonBox* caja : dialogo->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* boton : caja->buttons())
            if (caja->buttonRole(boton) == QDialogButtonBox::AcceptRole) return boton;
    return nullptr;
}

}  // namespace

QString FilaLista::Texto(int columna) const { return Vista::Texto(lista, fila, columna); }

QString FilaLista::Clave() const { return lista->model()->index(fila, 0).data(Qt::UserRole).toString(); }

// Parents count in both tests: a control on a hidden tab page is not visible, one in a disabled
// group is not enabled.
QWidget* Usuario::Utilizable(const char* nombre) {
    QWidget* control = Control(nombre);
    if (!control->isVisible()) Abortar(QStringLiteral("«%1» no se ve").arg(QLatin1String(nombre)));
    if (!control->isEnabled()) Abortar(QStringLiteral("«%1» no está activo").arg(QLatin1String(nombre)));
    // A click or a key can only reach what no other dialog covers.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != control->window())
        Abortar(QStringLiteral("«%1» queda detrás de %2").arg(QLatin1String(nombre), Describir(modal)));
    return control;
}

// Qt buttons act on the release, so both halves are sent. The press may delete the control; the
// QPointer is then null and the release is dropped.
void Usuario::Clic(QWidget* control, QPoint donde) {
    QPointer<QWidget> vivo = control;
    const QPointF local(donde);
    const QPointF global(control->mapToGlobal(donde));
    QMouseEvent pulsado(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &pulsado);
    if (!vivo) return;
    QMouseEvent soltado(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &soltado);
}

void Usuario::Pulsar(const char* nombre) {
    QWidget* control = Utilizable(nombre);
    // The focus moves before the click, so that a box being left can finish its edit before the
    // button acts. StrongFocus includes the ClickFocus bit; TabFocus does not.
    if (control->focusPolicy() & Qt::ClickFocus) control->setFocus(Qt::MouseFocusReason);
    Clic(control, control->rect().center());
}

void Usuario::Escribir(const char* nombre, const QString& texto) {
    auto* caja = qobject_cast<QLineEdit*>(Utilizable(nombre));
    if (!caja) Abortar(QStringLiteral("«%1» no es una caja de texto").arg(QLatin1String(nombre)));
    // A click into the box, and what it held selected, so that typing replaces it.
    caja->setFocus(Qt::MouseFocusReason);
    caja->selectAll();
    for (const QChar c : texto) {
        // Qt's codes for ASCII letters are those of the capitals: «a» goes as 0x41, Key_A. For
        // «ñ», 0xF1, the key is 0 and the event's text alone carries the letter.
        const int tecla = c.unicode() < 0x80 ? c.toUpper().unicode() : 0;
        EnviarTecla(caja, tecla, QString(c));
    }
}

void Usuario::Tecla(const char* nombre, int tecla) {
    QWidget* control = Utilizable(nombre);
    if (!control->hasFocus()) control->setFocus(Qt::OtherFocusReason);
    // The press of Tab already moves the focus on, yet the release still goes to the control that
    // was left.
    EnviarTecla(control, tecla, tecla == Qt::Key_Tab ? QStringLiteral("\t") : QString());
}

void Usuario::Elegir(const char* nombre, const QString& que, const std::function<bool(const FilaLista&)>& elegir) {
    auto* lista = qobject_cast<QTreeView*>(Utilizable(nombre));
    if (!lista) Abortar(QStringLiteral("«%1» no es una lista").arg(QLatin1String(nombre)));
    int elegida = -1;
    QStringList filas;
    // Every row is described for the failure message, but the first match wins: after it, elegir
    // is no longer called.
    for (int i = 0; i < Vista::Filas(lista); ++i) {
        filas << Vista::Fila(lista, i).join(QLatin1Char('|'));
        if (elegida < 0 && elegir(FilaLista{lista, i})) elegida = i;
    }
    if (elegida < 0)
        Abortar(QStringLiteral("en «%1» no hay %2; filas: %3")
                    .arg(QLatin1String(nombre), que, filas.join(QStringLiteral("; "))));
    // Scrolled into view first, as a user would, then clicked in its middle.
    lista->scrollTo(lista->model()->index(elegida, 0));
    lista->setFocus(Qt::MouseFocusReason);
    // An item view takes its mouse events in the viewport. The rectangle is asked for after
    // scrollTo, because scrolling moves the row.
    Clic(lista->viewport(), Vista::Rectangulo(lista, elegida).center());
}

void Usuario::Menu(const char* nombre) {
    auto* entrada = ventana_->findChild<QAction*>(QLatin1String(nombre));
    if (!entrada) Abortar(QStringLiteral("no hay entrada de menú «%1»").arg(QLatin1String(nombre)));
    bool activa = entrada->isEnabled() && entrada->isVisible();
    // An enabled entry is still out of reach if a menu that holds it is disabled, so those menus
    // are checked too.
    for (QObject* menu : entrada->associatedObjects())
        if (auto* desplegable = qobject_cast<QMenu*>(menu)) activa = activa && desplegable->menuAction()->isEnabled();
    if (!activa) Abortar(QStringLiteral("la entrada de menú «%1» no está activa").arg(QLatin1String(nombre)));
    entrada->trigger();
}

// A button's text keeps its mnemonic mark, as in «&Guardar». A control of another class with no
// text property gives an empty string.
QString Usuario::Texto(const char* nombre) {
    QWidget* control = Control(nombre);
    if (auto* caja = qobject_cast<QLineEdit*>(control)) return caja->text();
    if (auto* etiqueta = qobject_cast<QLabel*>(control)) return etiqueta->text();
    if (auto* boton = qobject_cast<QAbstractButton*>(control)) return boton->text();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    return control->property("text").toString();
}

QStringList Usuario::Columna(const char* nombre, int columna) { return Vista::Columna(Control<QTreeView>(nombre), columna); }

void Usuario::ElegirFichero(const QString& ruta) {
    // Set whole, as a paste would: typed key by key, the box's completion
    // list would open over the dialog.
    Control<QLineEdit>("fileNameEdit")->setText(ruta);
    // Looked for after the path is set, since Qt's dialog enables the button according to the
    // name.
    QAbstractButton* aceptar = BotonAceptar(ventana_);
    if (!aceptar || !aceptar->isEnabled()) Abortar(QStringLiteral("el diálogo de archivos no deja aceptar ") + ruta);
    Clic(aceptar, aceptar->rect().center());
}

void Usuario::ImprimirEnPdf(const QString& ruta) {
    // The file printer is the last of the printer list, in every language.
    auto* impresoras = Control<QComboBox>("printers");
    impresoras->setFocus(Qt::MouseFocusReason);
    // End takes a combo box to its last entry: with four printers, index 3.
    EnviarTecla(impresoras, Qt::Key_End, {});
    if (impresoras->currentIndex() != impresoras->count() - 1)
        Abortar(QStringLiteral("la impresora de archivo PDF no se deja elegir"));
    auto* fichero = Control<QLineEdit>("filename");
    if (!fichero->isEnabled()) Abortar(QStringLiteral("el nombre del archivo PDF no se deja escribir"));
    fichero->setText(ruta);
    QAbstractButton* imprimir = BotonAceptar(ventana_);
    if (!imprimir) Abortar(QStringLiteral("el diálogo de impresión no tiene botón de imprimir"));
    Clic(imprimir, imprimir->rect().center());
}

QString Usuario::AceptarAviso() {
    auto* caja = qobject_cast<QMessageBox*>(ventana_);
    if (!caja) Abortar(QStringLiteral("no es un aviso: ") + Describir(ventana_));
    // Copied before the click, since closing the box may destroy it.
    const QString texto = caja->text();
    QAbstractButton* aceptar = caja->button(QMessageBox::Ok);
    if (!aceptar) aceptar = caja->defaultButton();
    if (!aceptar) Abortar(QStringLiteral("el aviso no tiene botón de aceptar: ") + texto);
    Clic(aceptar, aceptar->rect().center());
    return texto;
}

void Usuario::Comprobar(bool bien, const QString& que) {
    if (!bien) guion_.Fallo(paso_, que);
}

void Usuario::Igual(const QString& visto, const QString& esperado, const QString& que) {
    // One arg() call fills all three places, so a «%1» inside a seen value is not taken for a
    // place mark.
    if (visto != esperado)
        guion_.Fallo(paso_, QStringLiteral("%1: se esperaba «%2» y es «%3»").arg(que, esperado, visto));
}

void Usuario::ContarFilas(const char* lista, int esperadas, const QString& que) {
    Igual(QString::number(Vista::Filas(Control<QTreeView>(lista))), QString::number(esperadas), que);
}

void Usuario::Abortar(const QString& que) { guion_.Abortar(paso_, que); }

}  // namespace Escenario
