#pragma once

#include <QString>

#include <cstdint>

// The current form-73K declaration.
class cQVDeclaraciones_73K {
public:
    // The declaration's key, 0 while it is new.
    std::int32_t CSCD = 0;
    bool Modificado = false;
    std::int16_t Ejercicio = 0;
    std::int16_t Periodo = 0;
    QString EntidadCC;
    QString PaisDCCC;
    QString OficinaCC;
    QString DigControlCC;
    QString NumeroCC;
    // 0 addition, 1 withdrawal, 2 modification.
    std::int32_t TipoMov = 0;
    QString CTADOM;
};

cQVDeclaraciones_73K& gDeclaraciones_73K();
