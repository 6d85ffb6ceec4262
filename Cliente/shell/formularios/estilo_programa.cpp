#include "estilo_programa.h"

#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <algorithm>

#include "Cliente/shell/formularios/filas_legibles.h"

namespace GeneralQV {

namespace {

// The room, in pixels, on either side of a button's caption.
constexpr int kAireBoton = 10;
// What a list's figures keep from their column's right edge beyond the
// platform's own margin, which lets them touch the list's border.
constexpr int kSangriaCifras = 4;

bool ACifras(const QStyleOption* opcion) {
    const auto* celda = qstyleoption_cast<const QStyleOptionViewItem*>(opcion);
    return celda && (celda->displayAlignment & Qt::AlignRight);
}

class EstiloPrograma : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcion, const QSize& contenido,
                           const QWidget* control) const override {
        QSize medida = QProxyStyle::sizeFromContents(tipo, opcion, contenido, control);
        if (const auto* fila = qstyleoption_cast<const QStyleOptionViewItem*>(opcion); fila && tipo == CT_ItemViewItem) {
            medida.setHeight(std::max(medida.height(), AltoFilaLegible(QFontMetrics(fila->font))));
            if (ACifras(opcion)) medida.rwidth() += kSangriaCifras;
        } else if (const auto* boton = qstyleoption_cast<const QStyleOptionButton*>(opcion);
                   boton && tipo == CT_PushButton && !boton->text.isEmpty()) {
            medida.setWidth(std::max(medida.width(), contenido.width() + 2 * kAireBoton));
        }
        return medida;
    }

    // A box shows its caret beside a selection only while it has the focus,
    // as it shows the selection itself (seleccion_texto.h).
    int styleHint(StyleHint pista, const QStyleOption* opcion, const QWidget* control,
                  QStyleHintReturn* respuesta) const override {
        const int valor = QProxyStyle::styleHint(pista, opcion, control, respuesta);
        if (pista == SH_BlinkCursorWhenTextSelected) return valor && control && control->hasFocus();
        return valor;
    }

    QRect subElementRect(SubElement elemento, const QStyleOption* opcion, const QWidget* control) const override {
        QRect sitio = QProxyStyle::subElementRect(elemento, opcion, control);
        if (elemento == SE_ItemViewItemText && ACifras(opcion)) sitio.setRight(sitio.right() - kSangriaCifras);
        return sitio;
    }

    // Read once a run: the platform's style decodes its image files at every
    // request, and every window frame asks for its title bar's pictures.
    QIcon standardIcon(StandardPixmap imagen, const QStyleOption* opcion, const QWidget* control) const override {
        if (opcion) return QProxyStyle::standardIcon(imagen, opcion, control);
        auto icono = iconos_.constFind(imagen);
        // Asked for no widget in particular, as it serves every widget.
        if (icono == iconos_.constEnd()) icono = iconos_.insert(imagen, QProxyStyle::standardIcon(imagen));
        return *icono;
    }

private:
    mutable QHash<int, QIcon> iconos_;
};

}  // namespace

QStyle* CrearEstiloPrograma() { return new EstiloPrograma; }

int MargenIzquierdoCeldas(const QWidget* lista) {
    // The platform draws a cell's text one pixel inside its focus frame's margin.
    return lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1;
}

int MargenDerechoCifras(const QWidget* lista) { return MargenIzquierdoCeldas(lista) + kSangriaCifras; }

}  // namespace GeneralQV
