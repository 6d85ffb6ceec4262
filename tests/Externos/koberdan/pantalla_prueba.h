#pragma once

#include <QString>
#include <QUrl>
#include <utility>
#include <vector>

#include "Externos/koberdan/pantalla.h"

namespace Pruebas {

// Answers the library's dialogs in advance and records what it showed, for
// its lifetime; the real dialogs come back afterwards.
class PantallaPrueba {
public:
    PantallaPrueba() : anterior_(Koberdan::pantalla()) {
        auto& p = Koberdan::pantalla();
        p.GuardarComo = [this](const Koberdan::PeticionArchivo& peticion) {
            peticiones.push_back(peticion);
            return archivoElegido;
        };
        p.Abrir = p.GuardarComo;
        p.Mensaje = [this](QWidget*, const QString& texto, bool error) { mensajes.emplace_back(texto, error); };
        p.AbrirDireccion = [this](const QUrl& direccion) {
            direcciones.push_back(direccion);
            return navegadorAbre;
        };
    }
    ~PantallaPrueba() { Koberdan::pantalla() = anterior_; }

    QString archivoElegido;  // empty: the user cancels
    bool navegadorAbre = true;
    std::vector<Koberdan::PeticionArchivo> peticiones;
    std::vector<std::pair<QString, bool>> mensajes;  // text, error
    std::vector<QUrl> direcciones;

private:
    Koberdan::Pantalla anterior_;
};

}  // namespace Pruebas
