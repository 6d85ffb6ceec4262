#pragma once

#include <QString>

#include <cstdint>

#include "Comun/interfaces/_cQVDeclaraciones.h"
#include "Comun/variant.h"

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
    // Sent unchanged: the data server counts the machines itself.
    std::int16_t TOTMAQ = 0;

    // The last exercise whose account is the 20-digit code; an IBAN after it.
    static constexpr std::int16_t kUltimoEjercicioCuenta20 = 2014;
    // Whether the account of that exercise is entered in the four boxes of
    // the 20-digit code (exercises 1 to 2014) rather than the six of the IBAN
    // (no exercise yet, or from 2015).
    static bool CuentaDeVeinteDigitos(std::int16_t ejercicio) {
        return ejercicio >= 1 && ejercicio <= kUltimoEjercicioCuenta20;
    }

    // Stores the declaration (insert while CSCD is 0) and returns its key.
    std::int32_t GuardarDeclaracion_73K();
    // Stores the declaration and what changes of its machines in one step
    // that leaves nothing when it fails: first what becomes of the machines
    // it holds (`guardadas`), then `maquinas`, rows in the layout of the
    // machine buffer (key, 0 for a new machine; declaration key, ignored;
    // permit; mark letter) or none, whose new machines get their keys in
    // column 0. Returns the declaration's key.
    std::int32_t GuardarConMaquinas_73K(Comun::Variant& maquinas,
                                        Comun::MaquinasGuardadas73K guardadas = Comun::kMaquinasQuedan);
    // Every check at once; the faults are shown in the data-entry error list.
    bool ValidarDatos();
    // The checks before the declaration is shown with its machines or
    // printed: a stored declaration without changes keeps the exercise it was
    // stored with, though the accepted years no longer include it.
    bool ValidarParaConsultar();
    // The (group, code) pairs of the faults, or (0 To 1, 0 To 0) of Empty;
    // `limitesEjercicio`: an exercise outside the accepted years is a fault.
    Comun::Variant ErroresValidacion(bool limitesEjercicio = true);
    // The exercise lies within the accepted years.
    bool EjercicioAdmitido() const;
    // Local check of the 20-digit account in the four parts: 0, 26, 27 or 28.
    Comun::Variant ComprobarCuentaCorriente() const;
    // `texto` filled up to `longitud`: with "0" zeros on the left, with a
    // blank cut or filled on the right, with any other first character filled
    // on the right. A negative fill is error 5.
    static QString RellenarCadena(const QString& texto, std::int16_t longitud, const QString& relleno);

    // The account in the layout of the exercise.
    QString CuentaSegunEjercicio() const;
    // The parts from a stored account, in the layout of the exercise; then
    // CTADOM from them.
    void RepartirCuenta(const QString& cuenta);

private:
    // The declaration as the data server stores it (FilaDeclaracion73K).
    Comun::Variant Fila() const;
};

cQVDeclaraciones_73K& gDeclaraciones_73K();
