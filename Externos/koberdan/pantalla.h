#pragma once

#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

class QWidget;

namespace Koberdan {

struct PeticionArchivo {
    QWidget* propietaria = nullptr;
    QString titulo;
    QString propuesta;  // proposed file, with its folder
    QString filtro;     // in Qt's form, "Description (*.ext)"
};

// Every point at which the library waits for the user or leaves the program,
// so that a test can answer it. Defaults: Qt's file dialogs and message box,
// and the desktop's browser for https addresses only.
struct Pantalla {
    // The file chosen, or the empty text when the user cancels.
    std::function<QString(const PeticionArchivo&)> GuardarComo;
    std::function<QString(const PeticionArchivo&)> Abrir;
    std::function<void(QWidget* propietaria, const QString& texto, bool error)> Mensaje;
    // True when the address was handed to the browser.
    std::function<bool(const QUrl&)> AbrirDireccion;
};

Pantalla& pantalla();

// The top-level window whose native handle has these low 32 bits, else the active window.
QWidget* VentanaPropietaria(std::int32_t ventana);

// The text of the language: 1000 Basque, any other value Spanish.
QString SegunIdioma(std::int16_t idioma, const char* castellano, const char* euskera);

// A filter of the form "description|pattern;pattern|..." in Qt's form.
QString FiltroQt(const std::string& filtro);

}  // namespace Koberdan
