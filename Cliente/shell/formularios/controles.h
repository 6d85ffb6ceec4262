#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

#include <initializer_list>

namespace GeneralQV {

// The room between a caption and the value it names, on its right: the
// caption's colon never touches the value.
constexpr int kAireTituloValor = 12;

// A control of the window `padre`, found by its name as the windows' code does.
template <typename Control>
Control* CrearControl(QWidget* padre, const char* nombre) {
    auto* control = new Control(padre);
    control->setObjectName(QLatin1String(nombre));
    return control;
}

inline QLabel* CrearEtiqueta(QWidget* padre, const char* nombre, const QString& texto = {}) {
    QLabel* etiqueta = CrearControl<QLabel>(padre, nombre);
    etiqueta->setText(texto);
    return etiqueta;
}

// A title: the window's font in bold, `mayor` points larger.
inline QLabel* CrearTitulo(QWidget* padre, const char* nombre, const QString& texto = {}, int mayor = 0) {
    QLabel* titulo = CrearEtiqueta(padre, nombre, texto);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    if (mayor != 0) negrita.setPointSize(negrita.pointSize() + mayor);
    titulo->setFont(negrita);
    return titulo;
}

// Buttons act on a click only; Enter does not press the first one by itself.
inline QPushButton* CrearBoton(QWidget* padre, const char* nombre, const QString& texto) {
    QPushButton* boton = CrearControl<QPushButton>(padre, nombre);
    boton->setText(texto);
    boton->setAutoDefault(false);
    return boton;
}

// Shows or hides the controls of `ventana` with those names.
inline void MostrarControles(QWidget* ventana, std::initializer_list<const char*> nombres, bool visible) {
    for (const char* nombre : nombres)
        if (auto* control = ventana->findChild<QWidget*>(QLatin1String(nombre))) control->setVisible(visible);
}

}  // namespace GeneralQV
