// The checks of a census record before the editor saves it.

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/nucleo/tipo_empresa.h"
#include "Comun/error_ejecucion.h"

namespace {

using Comun::Variant;

// The (group, code) pairs of the faults found, one column each.
class Faltas {
public:
    void Anotar(std::int16_t grupo, std::int16_t codigo) {
        if (n_ > 0) buffer_.RedimPreserve(n_);
        buffer_(0, n_) = grupo;
        buffer_(1, n_) = codigo;
        ++n_;
    }
    const Variant& Buffer() const { return buffer_; }
    bool Vacia() const { return n_ == 0; }

private:
    Variant buffer_ = Variant::Arreglo(0, 1, 0, 0);
    int n_ = 0;
};

// "B" then S, G or H, or "C" then a digit; the letter alone passes, the
// length is checked apart.
bool FormatoPermiso(const QString& permiso) {
    if (permiso.startsWith(QLatin1Char('B')))
        return permiso.size() < 2 || QStringLiteral("SGH").contains(permiso.at(1));
    if (permiso.startsWith(QLatin1Char('C'))) return permiso.size() < 2 || permiso.at(1).isDigit();
    return false;
}

}  // namespace

bool cQVCenso::ValidarDatos(bool blnMostrarLista) {
    try {
        Faltas faltas;
        const QString permiso = NUMPER.trimmed();
        if (!GeneralQV::TipoEmpresaCorrecto(NUMPER)) faltas.Anotar(2, 18);
        if (!GeneralQV::TipoPermisoDeclarante(NUMPER)) faltas.Anotar(3, 19);
        if (permiso.size() <= 1 && (permiso == QLatin1String("C") || permiso == QLatin1String("B")))
            faltas.Anotar(1, 15);
        if (!FormatoPermiso(permiso)) faltas.Anotar(4, 22);
        if (permiso.size() < 6) faltas.Anotar(4, 22);
        if (FECPER == 0) faltas.Anotar(5, 14);
        // A stored record of the permit other than the one loaded: a new record
        // or a renamed one would repeat the census key.
        const Variant duplicado = CensoDuplicado();
        if (!duplicado.EsNull() &&
            (Modo == 2 || QString::fromStdString(duplicado(1).CStr()).compare(ORGNUMPER, Qt::CaseInsensitive) != 0))
            faltas.Anotar(6, 20);
        if (faltas.Vacia()) return true;
        frmQVListaErrores::vBufferErrores = faltas.Buffer();
        if (blnMostrarLista) frmQVListaErrores::Mostrar();
        return false;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.ValidarDatos\n");
    }
}
