/*
 * Gives a widget a click by watching its events with a filter object that holds the action and
 * runs it when the left button is released.
 */
#include "Cliente/shell/formularios/pulsable.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

// Lives as the control's child, so it goes with the control.
class FiltroPulsacion : public QObject {
public:
    FiltroPulsacion(QWidget* control, std::function<void()> accion) : QObject(control), accion_(std::move(accion)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            accion_();
            // The release is used up: neither the control nor a filter installed earlier sees it,
            // so after a second HacerPulsable on one control only the newer action runs.
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> accion_;
};

}  // namespace

namespace GeneralQV {

void HacerPulsable(QWidget* control, std::function<void()> accion) {
    control->setCursor(Qt::PointingHandCursor);
    control->installEventFilter(new FiltroPulsacion(control, std::move(accion)));
}

}  // namespace GeneralQV
