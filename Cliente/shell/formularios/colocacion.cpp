#include "colocacion.h"

#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

#include "Comun/error_ejecucion.h"
#include "Cliente/shell/principal/buscar_ventana.h"
#include "twips.h"

namespace GeneralQV {

namespace {

// The main window's own place and size before task windows made it grow,
// and the size they gave it: while it keeps that size, the user has not
// resized it since.
struct Crecimiento {
    QPointer<QMainWindow> principal;
    QPoint posicion;
    QSize tamano;
    QSize dado;
};

Crecimiento& UltimoCrecimiento() {
    static Crecimiento crecimiento;
    return crecimiento;
}

QMdiArea* AreaDeTrabajo(const QMainWindow* principal) { return qobject_cast<QMdiArea*>(principal->centralWidget()); }

// A child window in the middle of a main window of size `tamano`, below its toolbar.
void Centrar(const QMainWindow* principal, QSize tamano, QWidget* marco) {
    auto* barra = principal->findChild<QToolBar*>(QStringLiteral("tlbMdi"));
    const int altoBarra = barra ? barra->height() : 0;
    marco->move(std::max(0, tamano.width() / 2 - marco->width() / 2),
                std::max(0, tamano.height() / 2 - altoBarra - marco->height() / 2));
}

// A rectangle moved inside `area`; one larger than the area keeps its top
// left corner in view.
QRect DentroDe(QRect rectangulo, const QRect& area) {
    rectangulo.moveLeft(std::max(area.left(), std::min(rectangulo.left(), area.right() + 1 - rectangulo.width())));
    rectangulo.moveTop(std::max(area.top(), std::min(rectangulo.top(), area.bottom() + 1 - rectangulo.height())));
    return rectangulo;
}

// Puts the top left corner of a window's frame as near `esquina` as its
// screen's available area lets the whole frame show.
void LlevarA(QWidget* ventana, QPoint esquina) {
    if (const QScreen* pantalla = ventana->screen())
        ventana->move(DentroDe(QRect(esquina, ventana->frameGeometry().size()), pantalla->availableGeometry()).topLeft());
}

// Gives the main window the size `tamano`, as far as its screen's available
// area allows, and takes it to `esquina` as LlevarA does, at the size its
// layout really gives it.
void Colocar(QMainWindow* principal, QSize tamano, QPoint esquina) {
    principal->resize(tamano.boundedTo(SitioEnPantalla(principal)));
    if (principal->layout()) principal->layout()->activate();
    LlevarA(principal, esquina);
}

// The main window grows by what its work area lacks for `hija`, as far as
// its screen's available area allows, and stays inside that area.
void Agrandar(QMainWindow* principal, QSize hija) {
    const QWidget* area = principal->centralWidget();
    if (!area || principal->isMaximized() || principal->isFullScreen()) return;
    const QSize falta = (hija - area->size()).expandedTo(QSize(0, 0));
    if (falta.width() == 0 && falta.height() == 0) return;
    Crecimiento& crecimiento = UltimoCrecimiento();
    if (crecimiento.principal != principal || principal->size() != crecimiento.dado)
        crecimiento = {principal, principal->pos(), principal->size(), {}};
    Colocar(principal, principal->size() + falta, principal->pos());
    crecimiento.dado = principal->size();
}

}  // namespace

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
        if (marco != ventana) Agrandar(principal, marco->size());
        Centrar(principal, principal->size(), marco);
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.PosicionaFormulario\n");
    }
}

void AjustarFormulario(QWidget* ventana, QSize contenido) {
    auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    if (!marco) {
        ventana->resize(contenido);
        return;
    }
    const QSize tamano = marco->size() - ventana->size() + contenido;
    if (tamano == marco->size()) return;
    marco->setFixedSize(tamano);
    if (auto* principal = qobject_cast<QMainWindow*>(BuscarVentana(QLatin1StringView("MDIQV"))))
        Agrandar(principal, marco->size());
    // A window grown and then made smaller again gives back what it took.
    DevolverTamanoPrincipal(nullptr);
    marco->move(DentroDe(marco->geometry(), marco->parentWidget()->rect()).topLeft());
}

void DevolverTamanoPrincipal(const QWidget* saliente) {
    Crecimiento& crecimiento = UltimoCrecimiento();
    QMainWindow* principal = crecimiento.principal;
    if (!principal) return;
    if (principal->size() != crecimiento.dado || principal->isMaximized() || principal->isFullScreen()) {
        // Resized by the user since: the size is theirs.
        crecimiento = {};
        return;
    }
    // The main window's own size, grown as much as each task window that
    // stays needs, and no larger than it is now.
    QSize tamano = crecimiento.tamano;
    QList<QMdiSubWindow*> quedan;
    if (const QMdiArea* area = AreaDeTrabajo(principal)) {
        const QSize alrededor = principal->size() - area->size();
        for (QMdiSubWindow* hija : area->subWindowList()) {
            if (!hija->isVisible() || hija->widget() == saliente) continue;
            tamano = tamano.expandedTo(hija->size() + alrededor);
            quedan << hija;
        }
    }
    tamano = tamano.boundedTo(principal->size());
    if (tamano == principal->size()) return;
    Colocar(principal, tamano, crecimiento.posicion);
    for (QMdiSubWindow* hija : quedan) Centrar(principal, principal->size(), hija);
    if (tamano == crecimiento.tamano)
        crecimiento = {};
    else
        crecimiento.dado = principal->size();
}

void MantenerEnPantalla(QWidget* ventana) { LlevarA(ventana, ventana->pos()); }

QSize SitioEnPantalla(const QWidget* ventana) {
    const QScreen* pantalla = ventana->screen();
    if (!pantalla) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return pantalla->availableGeometry().size() - (ventana->frameGeometry().size() - ventana->size());
}

void DarSitioAlTitulo(QWidget* dialogo) {
    // The title bar's buttons and icon, and its bold text.
    constexpr int kBotonesTitulo = 110;
    QFont negrita = dialogo->font();
    negrita.setBold(true);
    const int ancho = QFontMetrics(negrita).horizontalAdvance(dialogo->windowTitle()) + kBotonesTitulo;
    dialogo->setFixedSize(dialogo->sizeHint().expandedTo(QSize(ancho, 0)));
}

void MarcoDeDialogo(QWidget* ventana) {
    ventana->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void CentrarSobre(QWidget* ventana, const QWidget* sobre) {
    if (!sobre) return;
    if (!ventana->testAttribute(Qt::WA_Resized)) ventana->adjustSize();
    QRect destino(QPoint(), ventana->size());
    destino.moveCenter(sobre->window()->geometry().center());
    if (const QScreen* pantalla = sobre->screen()) destino = DentroDe(destino, pantalla->availableGeometry());
    ventana->setGeometry(destino);
}

}  // namespace GeneralQV
