#pragma once

#include <QSize>

#include <cstdint>

class QWidget;

namespace GeneralQV {

// Gives a child window of the main window a new size (twips, 0 keeps each
// measure) and centres it in the main window, below its toolbar. A child
// larger than the main window's work area makes the main window grow within
// its screen, and keeps its title bar and left edge in view.
void PosicionaFormulario(QWidget* ventana, std::int32_t ancho, std::int32_t alto);

// Gives a child window of the main window the size `contenido` (pixels) for
// its contents, its frame around them fixed at that, keeping its place as
// far as the work area lets it show whole; the main window grows for it as
// for PosicionaFormulario, and takes back its own size as DevolverTamanoPrincipal
// does as far as the window, made smaller, needs less room. A window not yet
// framed is only resized.
void AjustarFormulario(QWidget* ventana, QSize contenido);

// A task window of the main window is going: the main window takes back
// the size it had before task windows made it grow, as far as those that
// stay need less room, and as near its place of then as its screen lets it
// show whole; those that stay are centred in it again. A main window the
// user has resized since keeps its size.
void DevolverTamanoPrincipal(const QWidget* saliente);

// Moves a window of its own as little as it takes for the whole of it, its
// frame too, to lie in its screen's available area.
void MantenerEnPantalla(QWidget* ventana);

// The largest contents that a frame like that of `ventana` (a window of its
// own) keeps inside its screen's available area; with no screen, no bound.
QSize SitioEnPantalla(const QWidget* ventana);

// Fixes a dialog at its contents' size, at least as wide as its title needs
// in a window manager's title bar (the bold text beside an icon and three
// buttons).
void DarSitioAlTitulo(QWidget* dialogo);

// A window of its own that is shown without modality yet is no more than a
// dialog: a title bar with its close button, neither minimise nor maximise.
// Before it is first shown.
void MarcoDeDialogo(QWidget* ventana);

// Places a control by its left, top, width and height in twips.
void ColocarTwips(QWidget* control, int izquierda, int arriba, int ancho, int alto);

// Puts a window of its own (a tool window, a dialog) centred over the window
// of `sobre`, at its own size, kept inside the available area of that screen;
// with no `sobre` the window manager places it.
void CentrarSobre(QWidget* ventana, const QWidget* sobre);

}  // namespace GeneralQV
