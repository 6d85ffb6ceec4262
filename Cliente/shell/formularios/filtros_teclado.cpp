/*
 * Decides for a single key whether a box takes it and in what form, keeping no state between keys.
 * A result of 0 refuses the key: CaracterAceptable returns it, the Keypress functions write it
 * into their argument. Keypress_Permiso chooses between the other two by the caret, the selection
 * and the text already held.
 */
#include "filtros_teclado.h"

#include <QChar>

#include "Comun/error_ejecucion.h"

namespace GeneralQV {

namespace {

const QString kAceptados = QStringLiteral(
    "0123456789"
    "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"
    " !$%&()*+,-./:;<=>?\\_ºª¿¡çÇ");

bool esDigito(char32_t tecla) { return tecla >= U'0' && tecla <= U'9'; }

int contarDigitos(const QString& texto) {
    int digitos = 0;
    for (QChar c : texto)
        if (esDigito(c.unicode())) ++digitos;
    return digitos;
}

}  // namespace

char32_t CaracterAceptable(char32_t tecla) {
    try {
        // Raised before the lookup because the list holds capitals only: "ñ" comes out as "Ñ",
        // while "á" is refused.
        char32_t mayuscula = QChar::toUpper(tecla);
        if (kAceptados.contains(QString::fromUcs4(&mayuscula, 1))) return mayuscula;
        return tecla == kRetroceso ? kRetroceso : 0;
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.CaracterAceptable\n");
    }
}

void Keypress_Naturales(char32_t& tecla, std::int16_t bandera, const QString& tipoEmpresa) {
    try {
        bool letraDePermisoB = tipoEmpresa == QLatin1String("B") && bandera == 0 &&
                               (tecla == U'S' || tecla == U'G' || tecla == U'H');
        if (letraDePermisoB || esDigito(tecla) || tecla == kRetroceso) return;
        tecla = 0;
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.Keypress_Naturales\n");
    }
}

void Keypress_Permiso(char32_t& tecla, const EstadoCaja& caja, std::int16_t bandera) {
    if (tecla == kRetroceso) return;
    const bool empiezaPorB = caja.texto.startsWith(QLatin1Char('B'));
    // Positions that take a letter: the first, and the second of a type-B permit.
    const int ultimaPosicionLetra = (bandera != -1 && empiezaPorB) ? 1 : 0;
    const bool corto = caja.texto.size() < 6;

    if (caja.inicioSeleccion <= ultimaPosicionLetra && (corto || caja.longitudSeleccion > 0)) {
        // A digit cannot open the text unless it already starts with B: "7" is refused in an empty
        // box but accepted after "B".
        tecla = (empiezaPorB || !esDigito(tecla)) ? CaracterAceptable(tecla) : 0;
    } else if (caja.inicioSeleccion > 0 && corto && esDigito(tecla)) {
        // Text this short holds five digits only when it is "12345"-like, with no letter, so a
        // sixth digit is refused there, while "A1234" still takes one.
        if (contarDigitos(caja.texto) == 5) tecla = 0;
    } else {
        Keypress_Naturales(tecla, 1, QString());
    }
}

}  // namespace GeneralQV
