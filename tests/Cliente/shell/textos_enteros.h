#pragma once

// Whether what a window shows can be read whole, measured with the fonts of
// its controls.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>

#include "Cliente/shell/principal/apariencia_programa.h"

namespace Pruebas {

namespace TextosEnteros {

// The tallest capitals and the deepest descenders of the program's texts.
inline const QString kMuestra = QStringLiteral("ÑÁÉÍÓÚÜgjpqy");

// A row `alto` pixels high shows the sample whole, its line centred in the
// row as the lists draw it.
inline bool FilaLegible(int alto, const QFontMetrics& metricas) {
    const QRect tinta = metricas.tightBoundingRect(kMuestra);
    const int linea = (alto - metricas.height()) / 2 + metricas.ascent();
    return linea + tinta.top() >= 0 && linea + tinta.bottom() < alto;
}

// The height of the list's first row as drawn, or -1 when it has none.
inline int AltoPrimeraFila(const QAbstractItemView& lista) {
    const QAbstractItemModel* modelo = lista.model();
    if (!modelo || modelo->rowCount(lista.rootIndex()) == 0) return -1;
    for (int columna = 0; columna < modelo->columnCount(lista.rootIndex()); ++columna)
        if (const int alto = lista.visualRect(modelo->index(0, columna, lista.rootIndex())).height(); alto > 0)
            return alto;
    return lista.sizeHintForRow(0);
}

// Controls that show a text of their own.
inline bool MuestraTexto(const QWidget* control) {
    if (const auto* etiqueta = qobject_cast<const QLabel*>(control)) return !etiqueta->text().isEmpty();
    if (const auto* boton = qobject_cast<const QAbstractButton*>(control)) return !boton->text().isEmpty();
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QAbstractItemView*>(control);
}

// What a user sees of `control`: its rectangle, clipped by every widget that
// holds it, in the coordinates of `ventana`.
inline QRect Visible(const QWidget* control, const QWidget& ventana) {
    QRect visto(control->mapTo(&ventana, QPoint()), control->size());
    for (const QWidget* padre = control->parentWidget(); padre && padre != &ventana; padre = padre->parentWidget())
        visto &= QRect(padre->mapTo(&ventana, QPoint()), padre->size());
    return visto & ventana.rect();
}

// Where a control draws its text: a label only where its text lies, any
// other control over the whole of it.
inline QRect Dibujo(const QWidget* control, const QWidget& ventana) {
    QRect sitio = control->rect();
    if (const auto* etiqueta = qobject_cast<const QLabel*>(control)) {
        const QRect area = etiqueta->contentsRect();
        const int ajuste = etiqueta->wordWrap() ? Qt::TextWordWrap : 0;
        const QSize texto = QFontMetrics(etiqueta->font())
                                .boundingRect(QRect(0, 0, area.width(), 1 << 20), ajuste, etiqueta->text())
                                .size();
        sitio = QStyle::alignedRect(etiqueta->layoutDirection(), QStyle::visualAlignment(etiqueta->layoutDirection(),
                                                                                          etiqueta->alignment()),
                                    texto, area);
    }
    return QRect(control->mapTo(&ventana, sitio.topLeft()), sitio.size()) & Visible(control, ventana);
}

// A one-line label draws its text's ink inside itself: accents over capitals
// rise above the font's ascent and are cut by a label only as high as its line.
inline bool TintaDentro(const QLabel& etiqueta) {
    const QString texto = etiqueta.text();
    if (texto.contains(QLatin1Char('\n')) || Qt::mightBeRichText(texto)) return true;
    const QFontMetrics metricas(etiqueta.font());
    const QRect tinta = metricas.tightBoundingRect(texto);
    const QRect area = etiqueta.contentsRect();
    const QRect linea = QStyle::alignedRect(etiqueta.layoutDirection(), etiqueta.alignment(),
                                            QSize(area.width(), metricas.height()), area);
    const int base = linea.top() + metricas.ascent();
    return base + tinta.top() >= 0 && base + tinta.bottom() < etiqueta.height();
}

// The window the user sees framed: a task window's frame in the main
// window, or the window itself.
inline const QWidget* Marco(const QWidget& ventana) {
    if (auto* marco = qobject_cast<const QMdiSubWindow*>(ventana.parentWidget())) return marco;
    return ventana.window();
}

// A modal dialog shows only what a dialog has: no minimise or maximise
// button, and a size of its own that the window manager cannot change.
inline bool DialogoSobrio(const QWidget& dialogo) {
    const Qt::WindowFlags botones = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    return !(dialogo.windowFlags() & botones) && dialogo.minimumSize() == dialogo.maximumSize();
}

}  // namespace TextosEnteros

// The names of the window's visible controls whose text does not show whole:
// a label narrower or lower than its text (wrapped at its width when it
// wraps) or, on one line, lower than the ink of its accents and descenders, a button with a caption smaller than its caption and mark, a list
// whose rows are lower than their text, two controls whose texts cover each
// other (both named, joined by "/"), or a control cut by the edge of the
// window; and "windowIcon" when a window with a title bar does not show the
// program's icon there, and "windowFlags" when a modal dialog can be
// resized or minimised. A task window's controls belong to the main window
// that frames it; those of a pop-up of their own are skipped.
inline QStringList TextosCortados(const QWidget& ventana) {
    using namespace TextosEnteros;
    QStringList cortados;
    QList<const QWidget*> conTexto;
    for (const QWidget* control : ventana.findChildren<QWidget*>()) {
        if (control->window() != ventana.window() || !control->isVisibleTo(&ventana)) continue;
        bool entero = ventana.rect().contains(QRect(control->mapTo(&ventana, QPoint()), control->size()));
        if (const auto* etiqueta = qobject_cast<const QLabel*>(control); etiqueta && !etiqueta->text().isEmpty()) {
            const QRect area = etiqueta->contentsRect();
            const int ajuste = etiqueta->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect texto = QFontMetrics(etiqueta->font())
                                    .boundingRect(QRect(0, 0, area.width(), 1 << 20), ajuste, etiqueta->text());
            entero = entero && texto.width() <= area.width() && texto.height() <= area.height() &&
                     (etiqueta->wordWrap() || TintaDentro(*etiqueta));
        } else if (const auto* boton = qobject_cast<const QAbstractButton*>(control); boton && !boton->text().isEmpty()) {
            entero = entero && boton->width() >= boton->sizeHint().width() &&
                     boton->height() >= boton->sizeHint().height();
        } else if (const auto* lista = qobject_cast<const QAbstractItemView*>(control)) {
            const int alto = AltoPrimeraFila(*lista);
            entero = entero && (alto < 0 || FilaLegible(alto, QFontMetrics(lista->font())));
        }
        if (!entero) cortados << control->objectName();
        if (MuestraTexto(control)) conTexto << control;
    }
    for (qsizetype i = 0; i < conTexto.size(); ++i)
        for (qsizetype j = i + 1; j < conTexto.size(); ++j) {
            const QWidget* uno = conTexto[i];
            const QWidget* otro = conTexto[j];
            if (uno->isAncestorOf(otro) || otro->isAncestorOf(uno)) continue;
            if (Dibujo(uno, ventana).intersects(Dibujo(otro, ventana)))
                cortados << uno->objectName() + QLatin1Char('/') + otro->objectName();
        }
    const QWidget* marco = Marco(ventana);
    if (!marco->windowFlags().testFlag(Qt::FramelessWindowHint) && marco->windowType() != Qt::SplashScreen) {
        const QIcon programa = GeneralQV::IconoPrograma();
        const QIcon icono = marco->windowIcon();
        if (icono.isNull() || icono.pixmap(16).toImage() != programa.pixmap(16).toImage())
            cortados << QStringLiteral("windowIcon");
        if (marco->isWindow() && marco->isModal() && !DialogoSobrio(*marco)) cortados << QStringLiteral("windowFlags");
    }
    return cortados;
}

namespace TextosEnteros {

// Where row `fila` of the list is drawn, in the list's viewport, and whether
// the list shows whole inside what its window shows of it.
inline QRect SitioFila(const QAbstractItemView& lista, int fila) {
    const QAbstractItemModel* modelo = lista.model();
    QModelIndex indice = modelo->index(fila, 0, lista.rootIndex());
    for (int columna = 1; lista.visualRect(indice).width() == 0 && columna < modelo->columnCount(lista.rootIndex());
         ++columna)
        indice = modelo->index(fila, columna, lista.rootIndex());
    return lista.visualRect(indice);
}

inline bool ListaEntera(const QAbstractItemView& lista) {
    const QWidget* ventana = &lista;
    while (!ventana->isWindow() && !qobject_cast<const QMdiSubWindow*>(ventana->parentWidget()))
        ventana = ventana->parentWidget();
    QRect visto = Visible(&lista, *ventana);
    if (ventana->isVisible() && !ventana->isWindow())  // a task window, inside the main window's work area
        visto &= ventana->visibleRegion().boundingRect();
    return visto == QRect(lista.mapTo(ventana, QPoint()), lista.size());
}

inline QString TextoFila(const QAbstractItemView& lista, int fila) {
    const QAbstractItemModel* modelo = lista.model();
    for (int columna = 0; columna < modelo->columnCount(lista.rootIndex()); ++columna)
        if (const QString texto = modelo->index(fila, columna, lista.rootIndex()).data().toString(); !texto.isEmpty())
            return texto;
    return QString::number(fila);
}

}  // namespace TextosEnteros

// Whether row `fila` of a list shows whole: inside the list's viewport, the
// list inside what its window shows of it.
inline bool FilaEntera(const QAbstractItemView& lista, int fila) {
    const QRect sitio = TextosEnteros::SitioFila(lista, fila);
    return TextosEnteros::ListaEntera(lista) && sitio.height() > 0 && sitio.top() >= 0 &&
           sitio.bottom() < lista.viewport()->height();
}

// The texts of the rows of a list that do not show whole, whether scrolled
// away or cut: none for a pick list whose every row is in view.
inline QStringList FilasTapadas(const QAbstractItemView& lista) {
    QStringList tapadas;
    for (int fila = 0; lista.model() && fila < lista.model()->rowCount(lista.rootIndex()); ++fila)
        if (!FilaEntera(lista, fila)) tapadas << TextosEnteros::TextoFila(lista, fila);
    return tapadas;
}

// The texts of the rows of a list that show only in part: cut by the edge of
// the list or of its window.
inline QStringList FilasPartidas(const QAbstractItemView& lista) {
    QStringList partidas;
    for (int fila = 0; lista.model() && fila < lista.model()->rowCount(lista.rootIndex()); ++fila)
        if (TextosEnteros::SitioFila(lista, fila).intersects(lista.viewport()->rect()) && !FilaEntera(lista, fila))
            partidas << TextosEnteros::TextoFila(lista, fila);
    return partidas;
}

}  // namespace Pruebas
