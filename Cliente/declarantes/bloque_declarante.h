#pragma once

class QGridLayout;
class QLabel;
class QWidget;

// The current declarant above a list of its declarations: a title, then the
// name, the NIF and the operator-company number, each after its label, in a
// grid of their own.
class BloqueDeclarante {
public:
    // Makes the labels in `padre`; with `imagen`, a picture beside the three
    // lines. The grid is the caller's to place.
    QGridLayout* Crear(QWidget* padre, QLabel* imagen = nullptr);
    // Texts in the current language and the declarant's data.
    void AnadirCaptions();

private:
    QLabel* titulo_ = nullptr;
    QLabel* etiquetaNombre_ = nullptr;
    QLabel* nombre_ = nullptr;
    QLabel* etiquetaNif_ = nullptr;
    QLabel* nif_ = nullptr;
    QLabel* etiquetaEmpOpe_ = nullptr;
    QLabel* empOpe_ = nullptr;
};
