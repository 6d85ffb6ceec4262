// The checks of a declarant before the editor saves it.

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/nif.h"
#include "Cliente/declarantes/tipo_empresa.h"
#include "Cliente/shell/mensajes/faltas.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Comun/error_ejecucion.h"

namespace {

using Comun::Variant;

}  // namespace

// Notes the faults one after another instead of stopping at the first, so that the user sees them
// together.
Variant cQVDeclarante::ErroresValidacion() {
    try {
        GeneralQV::Faltas faltas;
        if (!Declarantes::NifValido(NIF)) faltas.Anotar(1, 0);

        // A type change of a declarant with declarations makes the number's
        // own checks pointless: its type cannot change.
        if (TipEmp != TipEmpOriginal && TieneDeclaraciones()) {
            faltas.Anotar(2, 32);
        } else {
            const QString empOpe = EmpOpe.trimmed();
            if (!GeneralQV::TipoEmpresaCorrecto(EmpOpe)) faltas.Anotar(2, 16);
            if (empOpe.size() <= 1) faltas.Anotar(3, 17);
            // Fewer than seven characters are too few. "B12" gets fault 4 alone, while a lone "B"
            // gets 3 and 4.
            if (empOpe.size() <= 6) faltas.Anotar(4, 21);
            // Outside mode 2 an unchanged number is not looked up, since the stored declarant
            // already has it.
            if ((Modo == 2 || empOpe != EmpOpeOriginal) && EmpOpeRepetida(empOpe)) faltas.Anotar(5, 23);
        }
        if (TipoEmpRep(TipEmp.trimmed())) faltas.Anotar(6, 3);
        if (Nombre.isEmpty()) faltas.Anotar(7, 1);
        if (Domicilio.isEmpty()) faltas.Anotar(8, 2);
        if (Siglas.isEmpty()) faltas.Anotar(9, 4);
        if (Provin == 0) faltas.Anotar(10, 5);
        if (CPost == 0) faltas.Anotar(11, 6);
        // The postal code must start with the province: 8015 becomes "08015", whose "08" matches
        // province 8. With both at 0 the two sides are "00", so faults 10 and 11 are noted without
        // this one.
        if (QStringLiteral("%1").arg(CPost, 5, 10, QLatin1Char('0')).left(2) !=
            QStringLiteral("%1").arg(Provin, 2, 10, QLatin1Char('0')))
            faltas.Anotar(12, 7);
        if (Munici.isEmpty()) faltas.Anotar(13, 8);
        if (QString::number(TelNum).size() > 6 && QString::number(Telepre).size() > 2) faltas.Anotar(9, 25);
        return faltas.Buffer();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclarante.ValidarDatos\n");
    }
}

bool cQVDeclarante::ValidarDatos() {
    return frmQVListaErrores::Comunicar(ErroresValidacion());
}
