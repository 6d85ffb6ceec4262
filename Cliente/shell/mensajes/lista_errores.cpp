/*
 * Turns the (group, code) pairs of a check into the rows the user reads. FilasListaErrores puts
 * the faults in order and numbers them, gets each message from the function it is given and leaves
 * the wrapping to anadirFilas. TextoErrorSobre supplies those messages for frmQVListaErrores,
 * going from code to string number through a table.
 */
#include "lista_errores.h"

#include <array>

#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/datos_generales.h"

namespace GeneralQV {

namespace {

// String of the message of each code, 0 to 34.
constexpr std::array<int, 35> kTextoDeCodigo = {44,  45,  46,  52,  47,  48,  49,  50,  51,  78,  79,  91,
                                                92,  93,  186, 187, 175, 188, 192, 197, 198, 199, 200, 201,
                                                201, 203, 206, 207, 208, 212, 213, 214, 216, 283, 340};
constexpr std::int16_t kCodigoPermisoRepetido = 29;
constexpr std::int16_t kCodigoEjercicioNoAdmitido = 34;

// Position, counted from 1, of the first blank at or after `desde`; 0 when none.
qsizetype blancoDesde(const QString& texto, qsizetype desde) {
    // QString counts from 0 and this function from 1, hence the two corrections: with desde 50 the
    // search starts at index 49, and a blank found there gives 50.
    qsizetype i = texto.indexOf(QLatin1Char(' '), desde - 1);
    return i < 0 ? 0 : i + 1;
}

// Only the first row carries the number. With blanks found at 53 and 104 in a text of 130
// characters, the rows hold characters 1 to 53, 54 to 104 and 105 to 130, trimmed. With no blank
// from 50 on, the text stays in one row, however long.
void anadirFilas(QStringList& filas, int numero, const QString& texto) {
    const QString cabeza = QString::number(numero) + QStringLiteral("- ");
    const qsizetype p50 = blancoDesde(texto, 50);
    if (p50 == 0) {
        filas << (cabeza + texto).trimmed();
        return;
    }
    filas << (cabeza + texto.left(p50).trimmed()).trimmed();
    const qsizetype p100 = blancoDesde(texto, 100);
    qsizetype resto = p50;
    if (p100 != 0) {
        filas << texto.mid(p50, p100 - p50).trimmed();
        resto = p100;
    }
    filas << texto.mid(resto).trimmed();
}

}  // namespace

QStringList FilasListaErrores(const Comun::Variant& buffer, const std::function<QString(std::int16_t)>& textoError) {
    const int primera = buffer.LBound(2), ultima = buffer.UBound(2);
    int grupoMayor = 0;
    for (int i = primera; i <= ultima; ++i) grupoMayor = std::max(grupoMayor, buffer(0, i).CLng());
    QStringList filas;
    int numero = 0;
    // One pass over the buffer per group keeps equal groups in their order, and the number runs on
    // across groups: groups 2, 0, 2 come out as the second fault, the first and the third,
    // numbered 1 to 3.
    for (int grupo = 0; grupo <= grupoMayor; ++grupo)
        for (int j = primera; j <= ultima; ++j)
            if (buffer(0, j).CLng() == grupo) anadirFilas(filas, ++numero, textoError(buffer(1, j).CInt()));
    return filas;
}

QString TextoErrorSobre(std::int16_t codigo, const QString& sujeto) {
    // Guards the table access below: -1 or 35 gives an empty text.
    if (codigo < 0 || codigo >= static_cast<std::int16_t>(kTextoDeCodigo.size())) return {};
    QString texto = CargarTexto(kTextoDeCodigo[static_cast<std::size_t>(codigo)]);
    if (codigo == kCodigoPermisoRepetido) texto += QLatin1Char(' ') + sujeto;
    // Each arg fills the lowest-numbered marker left, so the minimum must go in before the
    // maximum.
    if (codigo == kCodigoEjercicioNoAdmitido) texto = texto.arg(EjercicioMinimo).arg(EjercicioMaximo);
    return texto;
}

QString TextoError(std::int16_t codigo) { return TextoErrorSobre(codigo, QString()); }

}  // namespace GeneralQV
