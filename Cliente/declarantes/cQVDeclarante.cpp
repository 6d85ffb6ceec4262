/*
 * Keeps the one current declarant in memory and moves it to and from the data server as a row of
 * Variant values. A caller sets Modo and CSDE, then InicializaDatos loads or clears the fields and
 * tells the rest of the program through AlCambiarDeclarante. That function object must be
 * installed beforehand, since calling an empty std::function throws. Methods that catch an error
 * do so only to pass it on with their own name as a label.
 */
#include "cQVDeclarante.h"

#include "Cliente/declarantes/nif.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/error_ejecucion.h"
#include "Comun/interfaces/_cQVDeclarante.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"
#include "Datos/provincia_propia.h"

namespace {

using Comun::Variant;

std::shared_ptr<Comun::_cQVDeclarante> ServidorDeclarantes() {
    return GeneralQV::ServidorUsuario<Comun::_cQVDeclarante>("Veldat.cQVDeclarante");
}

// The two Texto overloads convert in opposite directions, chosen by the argument's type; the
// std::string side is UTF-8.
QString Texto(const Variant& valor) { return QString::fromStdString(valor.CStr()); }
QString Mayusculas(const Variant& valor) { return Texto(valor).toUpper(); }
Variant Texto(const QString& valor) { return Variant(valor.toStdString()); }

}  // namespace

cQVDeclarante& gDeclarante() {
    static cQVDeclarante declarante;
    return declarante;
}

void cQVDeclarante::InicializaDatos() {
    try {
        Modificado = false;
        // A Modo other than 0 or 2 leaves the fields as they are and only resets Modificado.
        if (Modo == 0) {
            Recargar();
            // Announced after the load, so that a listener reading gDeclarante() finds the new
            // fields; if Recargar throws, this line is not reached.
            AlCambiarDeclarante(true);
        } else if (Modo == 2) {
            CSDE = 0;
            EmpOpe.clear();
            EmpOpeOriginal.clear();
            TipEmp.clear();
            NIF.clear();
            Nombre.clear();
            Siglas = QStringLiteral("CL");
            Domicilio.clear();
            Numero = 0;
            Letra.clear();
            Escal.clear();
            Piso.clear();
            Mano.clear();
            Provin = static_cast<std::int16_t>(kProvinciaPropia);
            CPost = 0;
            CMuni = 0;
            Munici.clear();
            Telepre = 0;
            TelNum = 0;
            AlCambiarDeclarante(false);
        }
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclarante.InicializaDatos\n");
    }
}

void cQVDeclarante::Recargar() {
    // A key that is no longer stored is forgotten before the error is raised, so whoever catches
    // it finds CSDE at 0. Key 0 skips this check.
    if (CSDE != 0 && !Guardado()) {
        Olvidar();
        Comun::LanzarRegistroEliminado();
    }
    CargarDeclarante(CSDE);
}

bool cQVDeclarante::Guardado() {
    try {
        // Key 0 answers false without a call to the server.
        return CSDE != 0 && ServidorDeclarantes()->ExisteDeclarante(CSDE);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclarante.Guardado\n");
    }
}

// Assigning a fresh object resets every member, including Modo, Procedencia and the originals kept
// from the load. The notice follows, so listeners see the emptied declarant.
void cQVDeclarante::Olvidar() {
    *this = cQVDeclarante{};
    AlCambiarDeclarante(false);
}

// Fills the fields from the stored row of `clave` but does not set CSDE, which stays the caller's
// job.
void cQVDeclarante::CargarDeclarante(std::int32_t clave) {
    try {
        Variant fila;
        ServidorDeclarantes()->CargarDeclarante(clave, fila);
        EmpOpeOriginal = Mayusculas(fila(1));
        // Drops the first letter of the stored number: OB12345 gives EmpOpe B12345, while
        // EmpOpeOriginal keeps the whole of it.
        EmpOpe = EmpOpeOriginal.mid(1);
        TipEmp = Mayusculas(fila(2));
        TipEmpOriginal = TipEmp;
        NIF = Mayusculas(fila(3));
        Nombre = Mayusculas(fila(4));
        Siglas = Mayusculas(fila(5));
        Domicilio = Mayusculas(fila(6));
        Numero = fila(7).CLng();
        Letra = Mayusculas(fila(8));
        Escal = Mayusculas(fila(9));
        Piso = Mayusculas(fila(10));
        Mano = Mayusculas(fila(11));
        Provin = fila(12).CInt();
        CPost = fila(13).CLng();
        CMuni = fila(14).CInt();
        Munici = Mayusculas(fila(15));
        Telepre = fila(16).CInt();
        TelNum = fila(17).CLng();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclarante.CargarDeclarante\n");
    }
}

// The returned key is not put into CSDE, so after an insert it is the caller's to store. The NIF
// is rewritten in the object as well, and stays so even if the save fails.
std::int32_t cQVDeclarante::GuardarDeclarante() {
    try {
        // However it was typed, the NIF is stored in its one form.
        NIF = Declarantes::FormaNif(NIF);
        // This layout is not the one CargarDeclarante reads: places 1 to 3 hold NIF, EmpOpe and
        // TipEmp here, but EmpOpe, TipEmp and NIF there. From place 4 on the two agree.
        Variant fila = Variant::Arreglo(0, 17);
        // A new declarant has no key yet, so place 0 stays Empty for it.
        if (Modo != 2) fila(0) = CSDE;
        fila(1) = Texto(NIF);
        fila(2) = Texto(EmpOpe);
        fila(3) = Texto(TipEmp);
        fila(4) = Texto(Nombre);
        fila(5) = Texto(Siglas);
        fila(6) = Texto(Domicilio);
        fila(7) = Numero;
        fila(8) = Texto(Letra);
        fila(9) = Texto(Escal);
        fila(10) = Texto(Piso);
        fila(11) = Texto(Mano);
        fila(12) = Provin;
        fila(13) = CPost;
        fila(14) = CMuni;
        fila(15) = Texto(Munici);
        fila(16) = Telepre;
        fila(17) = TelNum;
        const std::int32_t clave = ServidorDeclarantes()->GuardarDeclarante(fila);
        // Reached only when the server call did not throw, so a failed save leaves the flag as it
        // was.
        Modificado = false;
        return clave;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclarante.GuardarDeclarante\n");
    }
}

std::int32_t cQVDeclarante::NifRepetido(const QString& nif) {
    return ServidorDeclarantes()->NifRepetido(nif.toStdString());
}

std::int32_t cQVDeclarante::NifTipoRepetido(const QString& nif, const QString& tipEmp) {
    return ServidorDeclarantes()->NifTipoRepetido(nif.toStdString(), tipEmp.toStdString());
}

// Acts on the stored data only: this object keeps its key and fields until Olvidar or another load
// replaces them.
void cQVDeclarante::EliminarDeclarante(bool declaraciones) {
    try {
        ServidorDeclarantes()->EliminarDeclarante(CSDE, declaraciones);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclarante.EliminarDeclarante\n");
    }
}

bool cQVDeclarante::TieneDeclaraciones() {
    try {
        return GeneralQV::ServidorUsuario<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones")->TieneDeclaraciones(CSDE);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclarante.TieneDeclaraciones\n");
    }
}

std::int32_t cQVDeclarante::NumDeclarante() {
    try {
        return ServidorDeclarantes()->NumeroDeclarantes();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclarante.NumDeclarante\n");
    }
}

bool cQVDeclarante::EmpOpeRepetida(const QString& empOpe) {
    try {
        return ServidorDeclarantes()->EmpOpeRepetida(empOpe.toStdString());
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclarante.EmpOpeRepetida\n");
    }
}

// Compares with the object's own NIF and CSDE, so both must be up to date before the call.
bool cQVDeclarante::TipoEmpRep(const QString& tipEmp) {
    try {
        return ServidorDeclarantes()->TipoEmpRep(tipEmp.toStdString(), NIF.toStdString(), CSDE);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclarante.TipoEmpRep\n");
    }
}
