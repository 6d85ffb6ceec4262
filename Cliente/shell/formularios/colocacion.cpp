#include "colocacion.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

#include "Comun/error_ejecucion.h"
#include "Cliente/shell/principal/buscar_ventana.h"
#include "twips.h"

namespace GeneralQV {

void ColocarTwips(QWidget* control, int izquierda, int arriba, int ancho, int alto) {
    control->setGeometry(TwipsAPixeles(izquierda), TwipsAPixeles(arriba), TwipsAPixeles(ancho), TwipsAPixeles(alto));
}

void PosicionaFormulario(QWidget* ventana, std::int32_t ancho, std::int32_t alto) {
    try {
        // Inside the main window a child lives in its MDI frame: that is what moves.
        QWidget* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()) ? ventana->parentWidget() : ventana;
        if (ancho != 0) marco->resize(TwipsAPixeles(ancho), marco->height());
        if (alto != 0) marco->resize(marco->width(), TwipsAPixeles(alto));
        auto* principal = qobject_cast<QMainWindow*>(BuscarVentana(QLatin1StringView("MDIQV")));
        if (!principal) Comun::LanzarError(91, "La ventana principal no está cargada");
        auto* barra = principal->findChild<QToolBar*>(QStringLiteral("tlbMdi"));
        const int altoBarra = barra ? barra->height() : 0;
        marco->move(principal->width() / 2 - marco->width() / 2,
                    principal->height() / 2 - altoBarra - marco->height() / 2);
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.PosicionaFormulario\n");
    }
}

void CentrarSobre(QWidget* ventana, const QWidget* sobre) {
    if (!sobre) return;
    if (!ventana->testAttribute(Qt::WA_Resized)) ventana->adjustSize();
    QRect destino(QPoint(), ventana->size());
    destino.moveCenter(sobre->window()->geometry().center());
    if (const QScreen* pantalla = sobre->screen()) {
        // Its top left corner stays on screen when it is larger than the screen.
        const QRect area = pantalla->availableGeometry();
        destino.moveLeft(std::max(area.left(), std::min(destino.left(), area.right() + 1 - destino.width())));
        destino.moveTop(std::max(area.top(), std::min(destino.top(), area.bottom() + 1 - destino.height())));
    }
    ventana->setGeometry(destino);
}

}  // namespace GeneralQV
