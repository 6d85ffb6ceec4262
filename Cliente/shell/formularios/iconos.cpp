#include "iconos.h"

#include <QApplication>
#include <QHash>

namespace GeneralQV {

namespace {

// Emptied with the application: a picture must not outlive it.
QHash<int, QIcon>* gIconos = nullptr;

void VaciarIconos() {
    delete gIconos;
    gIconos = nullptr;
}

}  // namespace

QIcon IconoEstandar(QStyle::StandardPixmap imagen) {
    if (!gIconos) {
        gIconos = new QHash<int, QIcon>;
        qAddPostRoutine(VaciarIconos);
    }
    auto icono = gIconos->find(imagen);
    if (icono == gIconos->end()) icono = gIconos->insert(imagen, QApplication::style()->standardIcon(imagen));
    return *icono;
}

}  // namespace GeneralQV
