/*
 * Turns the error code of a failed copy into a sentence of two halves, the cause and the remedy.
 * RazonDe picks one of the constant reasons by the error number; RazonFalloCopia then takes the
 * language and the remedy that suits the destination. A code that no case covers still gets a
 * general answer, so the caller has a text to show.
 */
#include "razon_copia.h"

#include <cerrno>

#include "Comun/copia_completa.h"
#include "pantalla.h"

namespace Koberdan {

namespace {

// One text in both languages, in UTF-8, which SegunIdioma expects.
struct Texto {
    const char* castellano;
    const char* euskera;
};

// What happened, then what to do when the folder was chosen and when it is the program's.
struct Razon {
    // The order matters: the constants below are filled by position, so swapping two members would
    // give the wrong advice without any compile error.
    Texto que, otraCarpeta, mismaCarpeta;
};

constexpr Razon kSinEspacio{
    {"no queda espacio libre en el disco", "diskoan ez dago leku librerik"},
    {"libere espacio o elija otra carpeta", "egin lekua edo aukeratu beste karpeta bat"},
    {"libere espacio y vuelva a intentarlo", "egin lekua eta saiatu berriro"}};
constexpr Razon kSoloLectura{
    {"la carpeta es de solo lectura o no tiene permiso para escribir en ella",
     "karpeta irakurtzeko soilik da edo ez duzu bertan idazteko baimenik"},
    {"elija otra carpeta", "aukeratu beste karpeta bat"},
    {"permita escribir en ella y vuelva a intentarlo", "utzi bertan idazten eta saiatu berriro"}};
constexpr Razon kSinCarpeta{{"la carpeta no existe", "karpeta ez dago"},
                            {"elija otra carpeta", "aukeratu beste karpeta bat"},
                            {"vuelva a instalar el programa", "instalatu berriro programa"}};
constexpr Razon kCarpetaConEseNombre{{"ya hay una carpeta con ese nombre", "izen hori duen karpeta bat badago"},
                                     {"elija otro nombre", "aukeratu beste izen bat"},
                                     {"quítela de ahí y vuelva a intentarlo", "kendu hortik eta saiatu berriro"}};
// The temporary file's name, %1, is taken: the copy never writes through it.
constexpr Razon kNombreOcupado{{"otro fichero ocupa el nombre %1, que la copia usa mientras se escribe",
                                "beste fitxategi batek du %1 izena, kopiak idazten den bitartean erabiltzen duena"},
                               {"quítelo de ahí o elija otra carpeta", "kendu hortik edo aukeratu beste karpeta bat"},
                               {"quítelo de ahí y vuelva a intentarlo", "kendu hortik eta saiatu berriro"}};
constexpr Razon kDemasiadoGrande{{"el sistema no admite un fichero tan grande en esa carpeta",
                                  "sistemak ez du hain fitxategi handirik onartzen karpeta horretan"},
                                 {"elija otra carpeta", "aukeratu beste karpeta bat"},
                                 {"compruebe el disco y vuelva a intentarlo", "egiaztatu diskoa eta saiatu berriro"}};
// The cause is unknown here, so both destinations get the same advice.
constexpr Razon kOtra{{"el sistema no permitió escribirla", "sistemak ez du idazten utzi"},
                      {"compruebe el disco y vuelva a intentarlo", "egiaztatu diskoa eta saiatu berriro"},
                      {"compruebe el disco y vuelva a intentarlo", "egiaztatu diskoa eta saiatu berriro"}};

// Returns a reference to one of the constants above, not a copy; RazonFalloCopia relies on that to
// recognise kNombreOcupado by its address.
const Razon& RazonDe(const std::error_code& fallo) {
    // The numbers below are errno values, and mean that only in these two categories; the same
    // number from another category would be a different failure.
    if (fallo.category() != std::generic_category() && fallo.category() != std::system_category()) return kOtra;
    switch (fallo.value()) {
        case ENOSPC:
        case EDQUOT: return kSinEspacio;
        case EROFS:
        case EACCES:
        case EPERM: return kSoloLectura;
        case ENOENT:
        case ENOTDIR: return kSinCarpeta;
        // These come up when a directory stands where the file should go.
        case EISDIR:
        case ENOTEMPTY: return kCarpetaConEseNombre;
        case EEXIST: return kNombreOcupado;
        case EFBIG: return kDemasiadoGrande;
        // Also takes the value 0, a code that holds no error.
        default: return kOtra;
    }
}

}  // namespace

QString RazonFalloCopia(const std::error_code& fallo, std::int16_t idioma, DestinoCopia destino,
                        const std::filesystem::path& archivo) {
    const Razon& razon = RazonDe(fallo);
    QString que = SegunIdioma(idioma, razon.que.castellano, razon.que.euskera);
    // Only this reason carries a %1. It is filled before the remedy is appended, with the name
    // that CopiaEnCurso derives from the destination file.
    if (&razon == &kNombreOcupado) que = que.arg(QString::fromStdString(Comun::CopiaEnCurso(archivo).string()));
    const Texto& hacer = destino == DestinoCopia::Elegido ? razon.otraCarpeta : razon.mismaCarpeta;
    // ENOSPC in Spanish with a chosen folder gives "no queda espacio libre en el disco; libere
    // espacio o elija otra carpeta".
    return que + QStringLiteral("; ") + SegunIdioma(idioma, hacer.castellano, hacer.euskera);
}

}  // namespace Koberdan
