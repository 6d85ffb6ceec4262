#pragma once

#include <cstdint>
#include <memory>

#include <QString>

#include "Cliente/shell/nucleo/almacen_idioma.h"

// The current language and the conversions of dates between their text on
// the screen ("dd/mm/yyyy" in Spanish, "yyyy/mm/dd" in Basque, exactly) and
// their number yyyymmdd (0 no date, -1 a text that is no date).
class cQVFecha {
public:
    // The current language code, "C" Spanish or "E" Basque; writing it stores
    // it first and then sets GeneralQV::IdiomaOffset and Qt's own texts.
    QString IDI() const;
    void IDI(const QString& codigo);

    void ModificarIdioma(const QString& codigo);
    void LeerIdioma();

    QString fecVacia() const;

    std::int32_t StringToLong(const QString& texto, std::int16_t anioMinimo = 0) const;
    // An empty language code means the current one.
    bool EsFecha(const QString& texto, const QString& idioma = {}, std::int16_t anioMinimo = 0) const;
    QString LongToString(std::int32_t fecha, const QString& idioma = {}) const;

    // Basque case ending after the day of the month.
    QString SufijoFecha(std::int16_t dia) const;

    // Where the code is read from and stored; the user database unless replaced.
    void PonerAlmacen(std::shared_ptr<AlmacenIdioma> almacen);

private:
    AlmacenIdioma& Almacen();

    QString idi_;
    std::shared_ptr<AlmacenIdioma> almacen_;
};

// The program's one instance, created at its first use.
cQVFecha& gFecha();
