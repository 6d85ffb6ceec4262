#pragma once

// What a user does in the window of the current step, and the checks a
// step makes of what it sees: controls are found by name in that window;
// a control that is not there, not shown or not enabled ends the run, as a
// user could not go on either.

#include <QString>
#include <QWidget>

#include <functional>

class QAbstractItemView;

namespace Escenario {

class Guion;

// A row of a list view, read through the view's model.
struct FilaLista {
    const QAbstractItemView* lista;
    int fila;

    QString Texto(int columna) const;
    // The item key a pick list keeps in its first column.
    QString Clave() const;
};

class Usuario {
public:
    Usuario(Guion& guion, QString paso, QWidget* ventana) : guion_(guion), paso_(std::move(paso)), ventana_(ventana) {}

    // The control of that name in the window.
    template <typename T = QWidget>
    T* Control(const char* nombre) {
        T* control = ventana_->findChild<T*>(QLatin1String(nombre));
        if (!control)
            Abortar(QStringLiteral("no hay control «%1» de clase %2 en %3")
                        .arg(QLatin1String(nombre), QLatin1String(T::staticMetaObject.className()),
                             ventana_->objectName()));
        return control;
    }

    // A click on a button, check box or option, which takes the focus as a click does.
    void Pulsar(const char* nombre);
    // Replaces what a box holds by typing `texto`, key by key (accented letters too).
    void Escribir(const char* nombre, const QString& texto);
    // A key that moves on rather than types (Tab), pressed and released in the control.
    void Tecla(const char* nombre, int tecla);
    // A click on the row of a list view that `elegir` picks among its rows.
    void Elegir(const char* lista, const QString& que, const std::function<bool(const FilaLista&)>& elegir);
    // A menu entry of the main window.
    void Menu(const char* entrada);
    // The text a box, label or button shows; the current text of a combo box.
    QString Texto(const char* nombre);
    // The texts of one column of a list view, row by row.
    QStringList Columna(const char* lista, int columna);

    // Qt's own dialogs: a file dialog given a path, the print dialog sent to a
    // PDF file, and a message box accepted, returning its text.
    void ElegirFichero(const QString& ruta);
    void ImprimirEnPdf(const QString& ruta);
    QString AceptarAviso();

    void Comprobar(bool bien, const QString& que);
    // The rows a list view shows.
    void ContarFilas(const char* lista, int esperadas, const QString& que);
    void Igual(const QString& visto, const QString& esperado, const QString& que);
    [[noreturn]] void Abortar(const QString& que);

private:
    QWidget* Utilizable(const char* nombre);
    void Clic(QWidget* control, QPoint donde);

    Guion& guion_;
    QString paso_;
    QWidget* ventana_;
};

}  // namespace Escenario
