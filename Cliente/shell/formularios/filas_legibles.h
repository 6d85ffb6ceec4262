#pragma once

class QAbstractItemView;
class QFontMetrics;
class QLabel;

namespace GeneralQV {

// The height a list row needs for its text to show whole as the lists draw
// it, centred on the font's line: capitals with accents ("ÑÁÉÍÓÚÜ") rise
// above the font's ascent in the fonts in use, descenders reach its descent.
int AltoFilaLegible(const QFontMetrics& metricas);

// The height of `lista` that shows `filas` whole rows of text: the rows, its
// frame and its header when it shows one.
int AltoParaFilas(const QAbstractItemView* lista, int filas);

// Shortens a list placed by its window's layout to the whole rows that fit
// in the height the layout gave it, so that no row shows cut at its foot.
void DejarFilasEnteras(QAbstractItemView* lista);

// Makes a one-line label as high as the ink of capitals with accents and of
// descenders needs in its font, its text centred: for labels that show what
// the user wrote.
void DarAltoLegible(QLabel* etiqueta);

}  // namespace GeneralQV
