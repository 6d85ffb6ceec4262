#pragma once

#include <QStyle>

#include <functional>

class QEvent;
class QLabel;
class QObject;
class QPushButton;
class QTreeWidget;
class QWidget;

// The two lists of a selection window (the rows offered and the rows chosen),
// between which the user moves permits one at a time or all at once.
namespace GeneralQV {

// Ascending by permit, with the focus and the current row in view.
void OrdenarPorPermiso(QTreeWidget* lista);

// Moves the current row of `origen` into `destino`, sorted there and left
// unselected. When `siguienteEnOrigen`, the row that takes its place in
// `origen` becomes current and selected; otherwise `origen` keeps no selection.
void MoverFila(QTreeWidget* origen, QTreeWidget* destino, bool siguienteEnOrigen);

// A 16 x 16 icon over the left edge of a button that acts as the button
// while the button is enabled.
QLabel* IconoPulsable(QWidget* padre, const char* nombre, QPushButton* boton, QStyle::StandardPixmap imagen);

// One of the four arrow buttons between the lists, `arriba` twips from the top.
QPushButton* CrearFlecha(QWidget* padre, const char* nombre, QStyle::StandardPixmap imagen, int arriba);
// A list of permits in one column without header, where both windows have
// it: `izquierda` twips from the left, `ancho` twips wide.
QTreeWidget* CrearListaPermisos(QWidget* padre, const char* nombre, int izquierda, int ancho);
// The heading of a list, on a shaded band above it, `ancho` pixels wide.
QLabel* CrearCabecera(QWidget* padre, const char* nombre, const QTreeWidget* lista, int ancho);

// The two lists and the commands that follow their rows.
struct DosListas {
    QTreeWidget* fuente;
    QTreeWidget* destino;
    QPushButton* unoF;
    QPushButton* todosF;
    QPushButton* todosB;
    QPushButton* unoB;
    QPushButton* aceptar;
    QLabel* picAceptar;

    // A single move while its list has a current row, a move of all rows
    // while its list has rows, Aceptar (and its picture drawn enabled) while
    // the target list has rows.
    void PresentaBotones() const;
    // The single moves follow the current row of each list as the keyboard
    // or the mouse changes it; `contexto` ends the following.
    void SeguirFilaActual(QObject* contexto) const;
    // Moves the current row of `origen`, one of the two lists, to the other
    // (MoverFila) with the busy pointer, whether it is highlighted or not: the
    // row that shows the focus is the one a move takes. Then the buttons are
    // set again and the windows redrawn.
    void MoverUno(QTreeWidget* origen) const;
    // A click in `lista`: with rows, a current row with a key enables that
    // list's single move and nothing else changes; without rows, the other
    // list loses its selection and the buttons are set again.
    void Click(QTreeWidget* lista) const;
    // For the window's event filter: a click in a list runs Click, and Enter
    // in a list runs `enter` with that list and goes no further (true).
    // `ventana` names the window in the error dialog.
    bool FiltrarListas(QObject* objeto, QEvent* evento, const char* ventana,
                       const std::function<void(QTreeWidget*)>& enter) const;
};

}  // namespace GeneralQV
