/*
 * Connects the declarant's field codes with the shared declarant object. The binder hands over a
 * code and the text of a box; the assignment stores it and returns what the field held before, and
 * a separate hook raises the Modificado flag that the declarant window reads before saving.
 */
#include "campos_declarante.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/formularios/enlazador_campos.h"

namespace GeneralQV {

namespace {

Comun::Variant asignarDeclarante(const QString& codigo, const QString& valor) {
    using namespace Campos;
    using Comun::Variant;
    cQVDeclarante& d = gDeclarante();
    if (codigo == "NOMBRE") return CambiarTexto(d.Nombre, valor);
    if (codigo == "NIF") return CambiarTexto(d.NIF, valor);
    if (codigo == "EMPOPE") {
        // Held with its leading "O": compared without it, as the box shows it.
        Variant anterior = Texto(d.EmpOpe.startsWith(QLatin1Char('O')) ? d.EmpOpe.mid(1) : d.EmpOpe);
        // The old value has to be taken before this line overwrites it. A typed "BS1234" is held
        // as "OBS1234", and its first character, "B", becomes TipEmp; an empty box leaves just "O"
        // and an empty TipEmp.
        d.EmpOpe = QStringLiteral("O") + valor;
        d.TipEmp = valor.left(1);
        return anterior;
    }
    if (codigo == "SIGLAS") return CambiarTexto(d.Siglas, valor);
    if (codigo == "DOMICILIO") return CambiarTexto(d.Domicilio, valor);
    if (codigo == "NUMERO") return CambiarNumero(d.Numero, valor, A32, true);
    if (codigo == "LETRA") return CambiarTexto(d.Letra, valor);
    if (codigo == "MANO") return CambiarTexto(d.Mano, valor);
    if (codigo == "ESCAL") return CambiarTexto(d.Escal, valor);
    if (codigo == "PISO") return CambiarTexto(d.Piso, valor);
    if (codigo == "PROVIN") return CambiarNumero(d.Provin, valor, A16, true);
    if (codigo == "CODMUN") return CambiarNumero(d.CMuni, valor, A16, true);
    if (codigo == "MUNICI") return CambiarTexto(d.Munici, valor);
    if (codigo == "CPOST") return CambiarNumero(d.CPost, valor, A32, true);
    if (codigo == "TELPRE") return CambiarNumero(d.Telepre, valor, Prefijo, true);
    if (codigo == "TELNUM") return CambiarNumero(d.TelNum, valor, A32, true);
    // An unknown code stores nothing and gets its own text back, so old and new values are equal.
    return Texto(valor);
}

}  // namespace

void RegistrarCamposDeclarante() {
    RegistrarTablaCampos(EntidadDeclarante, {.asignar = asignarDeclarante,
                                             .marcarModificado = [] { gDeclarante().Modificado = true; }});
}

}  // namespace GeneralQV
