#pragma once

#include <QString>

#include <cstdint>

// The current declarant: the one the user works with, read by every task window.
class cQVDeclarante {
public:
    // Operator-company number, held as typed after the "O" (stored with it).
    QString EmpOpe;
    // Company type letter, "B" or "C": the first character of the operator number.
    QString TipEmp;
    // 0 an existing declarant, 2 a new one.
    std::int32_t Modo = 0;
    std::int32_t CSDE = 0;
    QString Nombre;
    QString NIF;
    QString Siglas;
    QString Domicilio;
    std::int32_t Numero = 0;
    QString Mano;
    QString Letra;
    QString Escal;
    QString Piso;
    std::int16_t Provin = 0;
    // 0 when the municipality is given by name only.
    std::int16_t CMuni = 0;
    std::int16_t Telepre = 0;
    std::int32_t CPost = 0;
    QString Munici;
    std::int32_t TelNum = 0;
    bool Modificado = false;
    // The window that the declarant editor reopens when it closes.
    std::int32_t Procedencia = 0;

    // Prepares the declarant for the next window: clears `Modificado`.
    void InicializaDatos();
    // The key of the declarant with this NIF, 0 when there is none.
    std::int32_t NifRepetido(const QString& nif);
};

// The program's one current declarant, created at first use.
cQVDeclarante& gDeclarante();
