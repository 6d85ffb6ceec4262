#pragma once

#include <QPoint>

class QLabel;
class QWidget;

// The block of the current declarant that the census windows show above
// their work: a title, then the name, the NIF and the operator-company
// number, each after its label. Each window names the labels its own way.
class CabeceraDeclarante {
public:
    struct Nombres {
        const char* titulo;
        const char* etiquetaNombre;
        const char* nombre;
        const char* etiquetaNif;
        const char* nif;
        const char* etiquetaEmpOpe;
        const char* empOpe;
    };

    // `origen` is the top left corner in pixels; `titulo` the string of the title.
    CabeceraDeclarante(QWidget* padre, const Nombres& nombres, int titulo, QPoint origen);

    // Texts in the current language and the declarant's data.
    void AnadirCaptions();

    static constexpr int kAlto = 70;

private:
    QLabel* titulo_;
    QLabel* etiquetaNombre_;
    QLabel* nombre_;
    QLabel* etiquetaNif_;
    QLabel* nif_;
    QLabel* etiquetaEmpOpe_;
    QLabel* empOpe_;
    int idTitulo_;
};
