#include "delegado_texto.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <utility>

namespace GeneralQV {

namespace {

// One line of `texto` laid out `ancho` wide; true when it fits.
bool Disponer(QTextLayout& diseno, const QString& texto, qreal ancho) {
    diseno.setText(texto);
    diseno.beginLayout();
    QTextLine linea = diseno.createLine();
    linea.setLineWidth(ancho);
    diseno.endLayout();
    return linea.naturalTextWidth() <= ancho;
}

bool UnaLineaDeTexto(const QStyleOptionViewItem& celda) {
    constexpr auto kOtros = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator |
                            QStyleOptionViewItem::WrapText;
    return (celda.features & QStyleOptionViewItem::HasDisplay) && !(celda.features & kOtros) &&
           !(celda.state & QStyle::State_Editing) && !celda.text.contains(QChar::LineSeparator);
}

}  // namespace

void DelegadoTexto::paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    QStyleOptionViewItem celda = opcion;
    initStyleOption(&celda, indice);
    const QWidget* control = celda.widget;
    const QStyle* estilo = control ? control->style() : QApplication::style();
    if (!UnaLineaDeTexto(celda)) {
        estilo->drawControl(QStyle::CE_ItemViewItem, &celda, pintor, control);
        return;
    }

    // The cell's background, selection and focus frame, then its text where
    // and in the colour the platform puts it.
    const QString texto = std::exchange(celda.text, QString());
    celda.features &= ~QStyleOptionViewItem::HasDisplay;
    estilo->drawControl(QStyle::CE_ItemViewItem, &celda, pintor, control);
    // The text's place does not depend on the text: asked without it, the
    // style does not lay it out to measure it.
    const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, control) + 1;
    const QRect sitio =
        estilo->subElementRect(QStyle::SE_ItemViewItemText, &celda, control).adjusted(margen, 0, -margen, 0);
    QTextOption forma(QStyle::visualAlignment(celda.direction, celda.displayAlignment));
    forma.setWrapMode(QTextOption::ManualWrap);
    forma.setTextDirection(celda.direction);
    QTextLayout diseno;
    diseno.setFont(celda.font);
    diseno.setTextOption(forma);
    // Kept after the layout, so that drawing does not shape the text again.
    diseno.setCacheEnabled(true);
    if (!Disponer(diseno, texto, sitio.width()))
        Disponer(diseno, QFontMetrics(celda.font).elidedText(texto, celda.textElideMode, sitio.width()), sitio.width());
    const QSize medida(sitio.width(), static_cast<int>(diseno.lineAt(0).height()));
    const QRect caja = QStyle::alignedRect(celda.direction, celda.displayAlignment, medida, sitio);

    QPalette::ColorGroup grupo = celda.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (grupo == QPalette::Normal && !(celda.state & QStyle::State_Active)) grupo = QPalette::Inactive;
    pintor->save();
    pintor->setClipRect(celda.rect);
    pintor->setPen(celda.palette.color(grupo, celda.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
    diseno.draw(pintor, QPointF(sitio.x(), caja.top()));
    pintor->restore();
}

}  // namespace GeneralQV
