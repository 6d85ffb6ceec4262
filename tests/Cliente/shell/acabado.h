#pragma once

// What a user sees of a window's finish, measured on what is drawn: lines
// that run through texts, texts that touch, read-only values too pale to
// read, a selection shown where the focus is not, list cells and figures
// cut, an empty band at a window's foot.

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegion>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTreeView>

#include <algorithm>
#include <cmath>

#include "tests/Cliente/shell/textos_enteros.h"

namespace Pruebas::Acabado {

// The room two texts on one line keep between their inks: two blanks of
// the program's font and a little.
constexpr int kAireEntreTextos = 10;

// The ink of a label's one-line text, in the coordinates of `ventana`; a
// text of several lines, the whole place it is drawn in.
inline QRect Tinta(const QLabel& etiqueta, const QWidget& ventana) {
    const QString texto = etiqueta.text();
    if (etiqueta.wordWrap() || texto.contains(QLatin1Char('\n')) || Qt::mightBeRichText(texto))
        return TextosEnteros::Dibujo(&etiqueta, ventana);
    const QFontMetrics metricas(etiqueta.font());
    QRect area = etiqueta.contentsRect();
    const int sangria = etiqueta.indent() > 0 ? etiqueta.indent() : 0;
    const Qt::Alignment alineacion = QStyle::visualAlignment(etiqueta.layoutDirection(), etiqueta.alignment());
    if (alineacion & Qt::AlignRight) area.setRight(area.right() - sangria);
    if (alineacion & Qt::AlignLeft) area.setLeft(area.left() + sangria);
    const QRect linea =
        QStyle::alignedRect(etiqueta.layoutDirection(), alineacion,
                            QSize(metricas.horizontalAdvance(texto), metricas.height()), area);
    // Blanks around the text leave no ink, though they take room.
    const QString delante = texto.left(texto.indexOf(texto.trimmed()));
    const QRect tinta = metricas.tightBoundingRect(texto.trimmed())
                            .translated(linea.left() + metricas.horizontalAdvance(delante), linea.top() + metricas.ascent());
    return QRect(etiqueta.mapTo(&ventana, tinta.topLeft()), tinta.size());
}

// The lines a frame draws, in the coordinates of `ventana`: the border of a
// box or panel, the middle of a rule, the frame of a group box.
inline QRegion Lineas(const QWidget& marco, const QWidget& ventana) {
    QRegion lineas;
    if (const auto* grupo = qobject_cast<const QGroupBox*>(&marco)) {
        QStyleOptionGroupBox opcion;
        opcion.initFrom(grupo);
        opcion.text = grupo->title();
        opcion.subControls = QStyle::SC_GroupBoxFrame;
        const QRect borde =
            grupo->style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxFrame, grupo);
        lineas = QRegion(borde) - QRegion(borde.adjusted(1, 1, -1, -1));
    } else if (const auto* cuadro = qobject_cast<const QFrame*>(&marco);
               cuadro && !qobject_cast<const QLabel*>(cuadro) && cuadro->frameShape() != QFrame::NoFrame) {
        const QRect r = cuadro->rect();
        const int grueso = std::max(1, cuadro->lineWidth());
        if (cuadro->frameShape() == QFrame::HLine)
            lineas = QRect(r.left(), r.center().y() - grueso / 2, r.width(), grueso);
        else if (cuadro->frameShape() == QFrame::VLine)
            lineas = QRect(r.center().x() - grueso / 2, r.top(), grueso, r.height());
        else
            lineas = QRegion(r) - QRegion(cuadro->contentsRect());
    }
    return lineas.translated(marco.mapTo(&ventana, QPoint()));
}

inline bool TextoVisible(const QWidget* control, const QWidget& ventana) {
    const auto* etiqueta = qobject_cast<const QLabel*>(control);
    return etiqueta && !etiqueta->text().isEmpty() && control->window() == ventana.window() &&
           control->isVisibleTo(&ventana);
}

// The labels whose ink a frame's line runs through or touches, each named
// with the frame ("label/frame").
inline QStringList LineasSobreTextos(const QWidget& ventana) {
    QStringList cruces;
    const QList<QWidget*> controles = ventana.findChildren<QWidget*>();
    for (const QWidget* marco : controles) {
        if (marco->window() != ventana.window() || !marco->isVisibleTo(&ventana)) continue;
        const QRegion lineas = Lineas(*marco, ventana);
        if (lineas.isEmpty()) continue;
        for (const QWidget* control : controles)
            if (TextoVisible(control, ventana) &&
                lineas.intersects(Tinta(*static_cast<const QLabel*>(control), ventana).adjusted(-1, -1, 1, 1)))
                cruces << control->objectName() + QLatin1Char('/') + marco->objectName();
    }
    return cruces;
}

// The pairs of labels on one line whose words stand closer than two blanks
// ("left/right").
inline QStringList TextosJuntos(const QWidget& ventana) {
    QStringList juntos;
    QList<const QLabel*> etiquetas;
    for (const QWidget* control : ventana.findChildren<QWidget*>())
        if (TextoVisible(control, ventana)) etiquetas << static_cast<const QLabel*>(control);
    // A sign between texts ("=", a sort marker) belongs to them.
    etiquetas.removeIf([](const QLabel* etiqueta) {
        return std::none_of(etiqueta->text().cbegin(), etiqueta->text().cend(), [](QChar c) { return c.isLetterOrNumber(); });
    });
    for (const QLabel* izquierda : etiquetas) {
        const QRect uno = Tinta(*izquierda, ventana);
        for (const QLabel* derecha : etiquetas) {
            const QRect otro = Tinta(*derecha, ventana);
            const bool enLinea = uno.top() <= otro.bottom() && otro.top() <= uno.bottom();
            const int aire = otro.left() - uno.right() - 1;
            if (izquierda != derecha && enLinea && aire >= 0 && aire < kAireEntreTextos)
                juntos << izquierda->objectName() + QLatin1Char('/') + derecha->objectName();
        }
    }
    return juntos;
}

// The buttons whose caption (and picture) leaves less than six pixels on
// either side, as if it filled the button edge to edge.
inline QStringList BotonesLlenos(const QWidget& ventana) {
    constexpr int kAireBoton = 6;
    QStringList llenos;
    for (const QPushButton* boton : ventana.findChildren<QPushButton*>()) {
        if (boton->text().isEmpty() || boton->window() != ventana.window() || !boton->isVisibleTo(&ventana)) continue;
        QString texto = boton->text();
        texto.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        int contenido = boton->fontMetrics().horizontalAdvance(texto);
        if (!boton->icon().isNull()) contenido += boton->iconSize().width() + 4;
        if ((boton->width() - contenido) / 2 < kAireBoton) llenos << boton->objectName();
    }
    return llenos;
}

// The contrast (1 to 21) between a box's text and its background as drawn:
// the background is its most frequent colour inside the frame, the text the
// colour farthest from it in luminance.
inline double ContrasteTexto(QWidget* caja) {
    const QImage imagen = caja->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto luminancia = [](QRgb color) {
        auto canal = [](int valor) {
            const double c = valor / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(qRed(color)) + 0.7152 * canal(qGreen(color)) + 0.0722 * canal(qBlue(color));
    };
    QHash<QRgb, int> veces;
    const QRect dentro = imagen.rect().adjusted(3, 3, -3, -3);
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) ++veces[imagen.pixel(x, y)];
    QRgb fondo = 0;
    for (auto it = veces.cbegin(); it != veces.cend(); ++it)
        if (it.value() > veces.value(fondo)) fondo = it.key();
    const double claro = luminancia(fondo);
    double texto = claro;
    for (auto it = veces.cbegin(); it != veces.cend(); ++it)
        if (std::abs(luminancia(it.key()) - claro) > std::abs(texto - claro)) texto = luminancia(it.key());
    return (std::max(claro, texto) + 0.05) / (std::min(claro, texto) + 0.05);
}

// Whether a box draws a selection: pixels in the colour of the program's
// selection.
inline bool MuestraSeleccion(QLineEdit* caja) {
    const QRgb seleccion = QApplication::palette(caja).color(QPalette::Active, QPalette::Highlight).rgb();
    const QImage imagen = caja->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int pintados = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) pintados += imagen.pixel(x, y) == seleccion;
    return pintados > 10;
}

// The fewest pixels between a row's text and the list's right edge, as
// drawn: the background of each row is its colour near that edge. Rows not
// selected: a selection draws an outline of its own.
inline int AireDerechoDeLasFilas(QAbstractItemView& lista) {
    const QImage imagen = lista.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int aire = imagen.width();
    for (int fila = 0; lista.model() && fila < lista.model()->rowCount(lista.rootIndex()); ++fila) {
        const QRect sitio = TextosEnteros::SitioFila(lista, fila) & imagen.rect();
        if (sitio.isEmpty() || lista.selectionModel()->isRowSelected(fila, lista.rootIndex())) continue;
        // The text's band of the row, inside the frame a current row may draw.
        const int arriba = sitio.top() + 2, abajo = sitio.bottom() - 2;
        const int borde = imagen.width() - 3;
        const QRgb fondo = imagen.pixel(borde, sitio.center().y());
        for (int x = borde; x >= 0; --x) {
            bool tinta = false;
            for (int y = arriba; y <= abajo && !tinta; ++y) tinta = imagen.pixel(x, y) != fondo;
            if (tinta) {
                aire = std::min(aire, imagen.width() - 1 - x);
                break;
            }
        }
    }
    return aire;
}

// The texts of a report list's cells wider than their column, which the list
// cuts short.
inline QStringList CeldasCortadas(QTreeView& lista) {
    QStringList cortadas;
    const QAbstractItemModel* modelo = lista.model();
    for (int fila = 0; modelo && fila < modelo->rowCount(lista.rootIndex()); ++fila)
        for (int columna = 0; columna < modelo->columnCount(lista.rootIndex()); ++columna) {
            const QModelIndex celda = modelo->index(fila, columna, lista.rootIndex());
            if (lista.isColumnHidden(columna) || lista.columnWidth(columna) == 0 || celda.data().toString().isEmpty())
                continue;
            if (lista.sizeHintForIndex(celda).width() > lista.columnWidth(columna))
                cortadas << celda.data().toString();
        }
    return cortadas;
}

// The empty band at the foot of a window: the pixels below its lowest
// visible control.
inline int BandaAlPie(const QWidget& ventana) {
    int pie = 0;
    for (const QWidget* control : ventana.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(&ventana) && !control->isWindow()) pie = std::max(pie, control->geometry().bottom() + 1);
    return ventana.height() - pie;
}

}  // namespace Pruebas::Acabado
