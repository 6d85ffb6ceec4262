// The checks of a census record before the editor saves it.

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/declarantes/tipo_empresa.h"
#include "Cliente/declarantes/tipo_permiso_declarante.h"
#include "Cliente/shell/mensajes/faltas.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Comun/error_ejecucion.h"

using Comun::Variant;

bool cQVCenso::ValidarDatos(bool blnMostrarLista) {
    try {
        GeneralQV::Faltas faltas;
        const QString permiso = NUMPER.trimmed();
        if (!GeneralQV::TipoEmpresaCorrecto(NUMPER)) faltas.Anotar(2, 18);
        if (!GeneralQV::TipoPermisoDeclarante(NUMPER)) faltas.Anotar(3, 19);
        if (permiso.size() <= 1 && (permiso == QLatin1String("C") || permiso == QLatin1String("B")))
            faltas.Anotar(1, 15);
        if (!cQVNuevaDec::validarFormatoPermiso(permiso)) faltas.Anotar(4, 22);
        if (permiso.size() < 6) faltas.Anotar(4, 22);
        if (FECPER == 0) faltas.Anotar(5, 14);
        // A stored record of the permit other than the one loaded: a new record
        // or a renamed one would repeat the census key.
        const Variant duplicado = CensoDuplicado();
        if (!duplicado.EsNull() &&
            (Modo == 2 || QString::fromStdString(duplicado(1).CStr()).compare(ORGNUMPER, Qt::CaseInsensitive) != 0))
            faltas.Anotar(6, 20);
        return frmQVListaErrores::Comunicar(faltas.Buffer(), blnMostrarLista);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.ValidarDatos\n");
    }
}
