// The checks of an imported line and the log messages of their codes.

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Cliente/declarantes/nif.h"
#include "Cliente/intercambio/ImportacionQV.h"
#include "Cliente/intercambio/blancos.h"
#include "Cliente/intercambio/registro_declarante.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"

namespace ImportacionQV {

namespace {

using Comun::Variant;

// The largest values accepted, 255, 32767 and 2147483647, each included. With the widths in
// kCamposRegistro only the municipality code can go past its limit: three digits reach 999, so 256
// is refused with code 15, while two digits of province stop at 99.
constexpr int kByte = std::numeric_limits<std::uint8_t>::max();
constexpr int kEntero16 = std::numeric_limits<std::int16_t>::max();
constexpr int kEntero32 = std::numeric_limits<std::int32_t>::max();

// The error codes of one line, from element 1 in the order found.
class ListaErrores {
public:
    // Element 0 is never filled, so an upper bound of 0 means no errors. After codes 2 and 8 the
    // list holds 2 in element 1 and 8 in element 2. Codes are stored as 16-bit integers and must
    // fit in one.
    void Anotar(int codigo) {
        lista_.RedimPreserve(++ultimo_);
        lista_(ultimo_) = static_cast<std::int16_t>(codigo);
    }
    bool Tiene(int codigo) const {
        for (int i = 1; i <= ultimo_; ++i)
            if (lista_(i).CInt() == codigo) return true;
        return false;
    }
    const Variant& Lista() const { return lista_; }

private:
    Variant lista_ = Variant::Arreglo(0, 0);
    int ultimo_ = 0;
};

void ComprobarVacio(const QString& valor, ListaErrores& errores, int codigo) {
    if (Intercambio::SinBlancos(valor).isEmpty()) errores.Anotar(codigo);
}

// Digits with blanks around them, no sign or separators, and no larger than
// the declarant record stores: anything else would stop the data server.
void ComprobarNumerico(const QString& valor, ListaErrores& errores, int maximo, int codigo) {
    // An empty field is not a number here, so a blank numeric field gets the code too. "48" with
    // blanks around it passes; "-5" and "4.8" do not.
    const QString cifras = Intercambio::SinBlancos(valor);
    bool numero = !cifras.isEmpty();
    for (QChar c : cifras) numero = numero && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // The digits are tested first, so the conversion only sees clean numbers. It returns 0 for a
    // value beyond 64 bits, so the limit relies on short fields; the widest numeric one has 7
    // digits.
    if (!numero || cifras.toLongLong() > maximo) errores.Anotar(codigo);
}

// A control character (a tab, a NUL, or one of the C1 set that the code
// page's unassigned bytes decode to) would be stored inside the value; the
// line ends were taken away before.
void ComprobarSinControles(const QString& valor, ListaErrores& errores) {
    const bool control =
        std::any_of(valor.cbegin(), valor.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    // This code is noted once per line, however many text fields hold such a character. Other
    // codes can repeat: blank SIGLAS and VIAPUBLICA note 8 twice.
    if (control && !errores.Tiene(kCaracterDeControl)) errores.Anotar(kCaracterDeControl);
}

// The comparison is exact: a lower-case "b" or a blank beside the letter is refused.
void ComprobarTipoEmpresa(const QString& valor, ListaErrores& errores, int codigo) {
    if (valor != QLatin1String("B") && valor != QLatin1String("C")) errores.Anotar(codigo);
}

// The NIF's check and the company type's refuse a control character already,
// the number fields' too; the other texts have it checked apart.
void ComprobarCampo(const QString& nombre, const QString& valor, ListaErrores& errores) {
    // The names are compared in capitals because Validar converts them first: "EmpOpe" in the
    // record table arrives as "EMPOPE". A name that matches no branch passes unchecked, so a new
    // field needs its own branch.
    if (nombre == QLatin1String("NIF")) {
        if (!Declarantes::NifValido(valor)) errores.Anotar(1);
    } else if (nombre == QLatin1String("EMPOPE")) {
        ComprobarVacio(valor, errores, 18);
        // The second character of the operator number has to be a company type too: "0B12345"
        // passes and "0112345" gets 17. A value of fewer than two characters gives an empty piece,
        // which also gets 17.
        ComprobarTipoEmpresa(valor.mid(1, 1), errores, 17);
        ComprobarSinControles(valor, errores);
    } else if (nombre == QLatin1String("TIPOEMP")) {
        // A blank type notes both 16 and 17, since the second check does not depend on the first.
        ComprobarVacio(valor, errores, 16);
        ComprobarTipoEmpresa(valor, errores, 17);
    } else if (nombre == QLatin1String("NOMBRE")) {
        ComprobarVacio(valor, errores, 2);
        ComprobarSinControles(valor, errores);
    } else if (nombre == QLatin1String("SIGLAS") || nombre == QLatin1String("VIAPUBLICA")) {
        ComprobarVacio(valor, errores, 8);
        ComprobarSinControles(valor, errores);
    } else if (nombre == QLatin1String("LETRA") || nombre == QLatin1String("ESCALERA") ||
               nombre == QLatin1String("PISO") || nombre == QLatin1String("MANO")) {
        // These four may be blank; only their characters are checked.
        ComprobarSinControles(valor, errores);
    } else if (nombre == QLatin1String("NUMERO")) {
        ComprobarNumerico(valor, errores, kEntero32, 9);
    } else if (nombre == QLatin1String("PROVINCIA")) {
        // A blank province notes 10 and then 4, while "4A" notes 10 alone.
        ComprobarNumerico(valor, errores, kByte, 10);
        ComprobarVacio(valor, errores, 4);
    } else if (nombre == QLatin1String("CP")) {
        ComprobarNumerico(valor, errores, kEntero32, 11);
    } else if (nombre == QLatin1String("CM")) {
        ComprobarNumerico(valor, errores, kByte, 15);
    } else if (nombre == QLatin1String("MUNICIPIO")) {
        ComprobarVacio(valor, errores, 7);
        ComprobarSinControles(valor, errores);
    } else if (nombre == QLatin1String("PREFIJO")) {
        ComprobarNumerico(valor, errores, kEntero16, 12);
    } else if (nombre == QLatin1String("TELEFONO")) {
        ComprobarNumerico(valor, errores, kEntero32, 13);
    }
}

}  // namespace

Variant Validar(const Variant& registro, int longitudLinea) {
    try {
        ListaErrores errores;
        // An overlong line gets code 14 and nothing else, as its fields are not judged. A line of
        // 149 characters stops here; one of 148 or fewer goes on to the field checks.
        if (longitudLinea > Intercambio::kLongitudRegistro) {
            errores.Anotar(14);
            return errores.Lista();
        }
        // Each row holds the value in column 0 and the field's name in column 1. The codes follow
        // the order of the rows and not the places in the line: by the `fila` numbers of
        // kCamposRegistro the NIF comes first, though TipoEmp opens the line.
        for (int k = registro.LBound(1); k <= registro.UBound(1); ++k)
            ComprobarCampo(QString::fromStdString(registro(k, 1).CStr()).toUpper(),
                           QString::fromStdString(registro(k, 0).CStr()), errores);
        return errores.Lista();
    } catch (...) {
        // A check that cannot run is reported as such; the line it leaves
        // unjudged then stops the run, which reports it too.
        GeneralQV::InformarErrorActual(QStringLiteral("Validar"), QStringLiteral("Importación.Validar"));
        // There is no list to return at this point, so the error has to go on to the caller; an
        // empty list would pass the line as correct.
        Comun::RelanzarConEtiqueta("Importacion.Validar\r\n");
    }
}

QString MensajeError(int codigo) {
    struct Mensajes {
        const char* castellano;
        const char* euskera;
    };
    // Built once, on the first call. Each code that the checks note needs a row here.
    // kEmpOpeRepetida has one too, although no field check notes it: those see a single line and
    // cannot know of other declarants.
    static const QHash<int, Mensajes> mensajes{
        {1, {"El NIF es erróneo o carece de dígito de control", "IFZ okerra da edo kontrol-digitua falta zaio"}},
        {2, {"Falta el nombre del declarante", "Aitortzailearen izena falta da"}},
        {4, {"Falta el nombre de la provincia", "Probintziaren izena falta da"}},
        {7, {"Falta el nombre del municipio", "Udalerriaren izena falta da"}},
        {8, {"Falta el nombre de la vía pública", "Kalearen izena falta da"}},
        {9, {"El número de la vivienda debe ser numérico", "Zenbakia eremuak zenbakizkoa izan behar du"}},
        {10, {"El Código de Provincia debe ser numérico", "Probintziaren Kodea eremuak zenbakizkoa izan behar du"}},
        {11, {"El Código Postal debe ser numérico", "Posta-Kodea eremuak zenbakizkoa izan behar du"}},
        {12, {"El Prefijo debe ser numérico", "Telefonoaren Aurrezenbakia eremuak zenbakizkoa izan behar du"}},
        {13, {"El Número de Teléfono debe ser numérico", "Telefono-Zenbakia eremuak zenbakizkoa izan behar du"}},
        {14,
         {"El registro que se desea importar carece de la longitud requerida.",
          "Inportatu nahi duzun erregistroak ez du behar den luzera."}},
        {15, {"El código de municipio debe ser numérico.", "Udalerriaren kodea numerikoa izan behar da."}},
        {16, {"Falta el tipo de empresa.", "Enpresa mota jarri gabe dago."}},
        {17, {"El tipo de empresa debe ser B o C.", "Enpresa mota B edo C izan behar da."}},
        {18, {"Falta la empresa operadora.", "Enpresa operadorea jarri gabe dago."}},
        {kEmpOpeRepetida,
         {"Este número de empresa operadora ya existe: lo tiene otro declarante",
          "Enpresa operadorearen zenbaki hau lehendik badago: beste aitortzaile batek du"}},
        {kCaracterDeControl,
         {"Un campo de texto contiene un carácter de control (un tabulador, por ejemplo)",
          "Testu-eremu batek kontrol-karaktere bat du (tabulazio bat, adibidez)"}},
    };
    // A code without a row, such as 3, gives an empty text in both languages instead of an error.
    const Mensajes textos = mensajes.value(codigo, {"", ""});
    return GeneralQV::IDI(QString::fromUtf8(textos.castellano), QString::fromUtf8(textos.euskera));
}

}  // namespace ImportacionQV
