/*
 * Puts the tax identity, account and IBAN checks, the name of the department and the online
 * assistance behind one object. The checks are passed straight on to free functions and use none
 * of the object's state. The texts, by contrast, depend on idioma_, and the messages also on
 * parent_, so both must be set before a text or message is asked for. One address constant serves
 * the explanation and the opening of the page, which keeps them in agreement.
 */
#include "cMiscelaneos.h"

#include "cuentas.h"
#include "identificacion_fiscal.h"
#include "pantalla.h"

namespace Koberdan {

namespace {
// The page of the tax authority that the online assistance opens.
const char* const kDireccionAsistencia = "https://ogasuna.valdora.example/joko-zerga";
}  // namespace

bool cMiscelaneos::ValidaNifCif(const std::string& nifCif) { return NifCifValido(nifCif); }

std::int16_t cMiscelaneos::ValidarCta(const Comun::Variant& listaBancos, const std::string& entidad,
                                      const std::string& oficina, const std::string& digitosControl,
                                      const std::string& numero, const bool& comprobarDigitos,
                                      const bool& comprobarEntidad) {
    // The code tells the caller which check failed first, whereas validarIbanYcta gives only yes
    // or no.
    return ComprobarCuenta(listaBancos, entidad, oficina, digitosControl, numero, comprobarDigitos,
                           comprobarEntidad);
}

bool cMiscelaneos::validarIbanYcta(const Comun::Variant& listaBancos, const std::string& iban,
                                   const bool& comprobarDigitos, const bool& comprobarEntidad) {
    return ComprobarIban(listaBancos, iban, comprobarDigitos, comprobarEntidad);
}

std::string cMiscelaneos::HaciendaFiscalidad() {
    return SegunIdioma(idioma_, "Departamento de Hacienda y Fiscalidad", "Ogasun eta Zerga Saila").toStdString();
}

void cMiscelaneos::MostrarOnlineInfo() {
    // The address is filled in after the language is chosen, so both translations must keep their
    // %1.
    const QString texto =
        SegunIdioma(idioma_,
                    "La asistencia on-line abre en su navegador la página de ayuda de la Diputación Foral de "
                    "Valdora sobre las declaraciones del impuesto sobre el juego (modelos 073 y 73K):\n%1\n\n"
                    "Necesita conexión a Internet.",
                    "On-line laguntzak zure nabigatzailean irekitzen du Valdorako Foru Aldundiaren "
                    "laguntza-orria, jokoaren gaineko zergaren aitorpenei buruzkoa (073 eta 73K ereduak):\n%1\n\n"
                    "Interneteko konexioa behar da.")
            .arg(QString::fromLatin1(kDireccionAsistencia));
    pantalla().Mensaje(VentanaPropietaria(parent_), texto, false);
}

void cMiscelaneos::AccesoAyuOnline() {
    // A page that opens needs no message; otherwise the address is shown so that the user can
    // still reach it by hand.
    if (pantalla().AbrirDireccion(QUrl(QString::fromLatin1(kDireccionAsistencia)))) return;
    const QString texto = SegunIdioma(idioma_,
                                      "No se ha podido abrir el navegador. La dirección de la asistencia "
                                      "on-line es:\n%1",
                                      "Ezin izan da nabigatzailea ireki. On-line laguntzaren helbidea hau "
                                      "da:\n%1")
                              .arg(QString::fromLatin1(kDireccionAsistencia));
    pantalla().Mensaje(VentanaPropietaria(parent_), texto, true);
}

}  // namespace Koberdan
