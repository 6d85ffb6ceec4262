#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Comun {

// What a failure of a data file asks of the user. The data server tells it
// from the engine's failure, the program words it in its language; the
// engine's own number and text stay in the error, for the log.
enum class FalloDatos : std::uint8_t {
    Ninguno,
    SinEspacio,   // no space left on the disk
    SoloLectura,  // the file or its folder cannot be written
    EnUso,        // another program holds the file
    Danado,       // damaged, or no database of this program
    NoAbre,       // missing, unreadable or not a regular file
    Disco,        // the disk failed to read or write
};

// Run-time error as both deliverables raise and pass it on.
class ErrorEjecucion : public std::exception {
public:
    ErrorEjecucion(int numero, std::string descripcion, std::string origen = {},
                   std::string archivoAyuda = {}, int contextoAyuda = 0);

    int Number;
    std::string Source;
    std::string Description;
    std::string HelpFile;
    int HelpContext;
    // The system's own words on the failure (in English, as a rule): the
    // error log keeps them, while the user reads the description only.
    std::string Detalle;
    // A failure of a data file, and that file's path.
    FalloDatos Fallo = FalloDatos::Ninguno;
    std::string Archivo;

    // Defined out of line so that the type has one home shared by every library.
    const char* what() const noexcept override;
};

// Error numbers of the original language that the code raises itself.
namespace Errores {
constexpr int ArgumentoNoValido = 5;
constexpr int Desbordamiento = 6;
constexpr int SubindiceFueraDeIntervalo = 9;
constexpr int TiposNoCoinciden = 13;
constexpr int NoSePuedeCrearObjeto = 429;
constexpr int UsoNoValidoDeNull = 94;
constexpr int SinMemoria = 7;
constexpr int ErrorInterno = 51;
// The record that a read or a write names is no longer stored: another copy
// of the program deleted it meanwhile. The number of the data engine that
// the program first stood on.
constexpr int RegistroEliminado = 3167;
}  // namespace Errores

[[noreturn]] void LanzarError(int numero, std::string descripcion, std::string origen = {},
                              std::string detalle = {});

// Raises Errores::RegistroEliminado.
[[noreturn]] void LanzarRegistroEliminado();

// The error being handled (inside a catch block), as a run-time error;
// any other exception becomes one with a fitting number.
ErrorEjecucion ErrorActual();

// Raises the error being handled again with the same number, source and help,
// and with `etiqueta` put before its description.
[[noreturn]] void RelanzarConEtiqueta(std::string_view etiqueta);

}  // namespace Comun
