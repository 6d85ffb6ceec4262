#include "ImportacionQV.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QProgressBar>
#include <QWidget>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/nif.h"
#include "Cliente/intercambio/blancos.h"
#include "Cliente/intercambio/cQVImportaciones.h"
#include "Cliente/intercambio/codificacion_ansi.h"
#include "Cliente/intercambio/lector_lineas.h"
#include "Cliente/intercambio/registro_declarante.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/mensajes/razon_fichero.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/canales_archivo.h"
#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/nucleo/guardado_completo.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/ganchos.h"

namespace ImportacionQV {

namespace {

using Comun::Variant;

constexpr int kTitulo = 16;
constexpr int kNoExiste = 139;
constexpr int kPreguntaAntes = 122;
constexpr int kPreguntaDespues = 123;
constexpr const char* kVentana = "Importacion";

struct Contadores {
    std::int32_t importados = 0;
    std::int32_t incorrectos = 0;
    std::int32_t sustituidos = 0;
    std::int32_t ignorados = 0;
};

// ResultadoImportacion: the four counters, their total, four zeros.
Variant Resultado(const Contadores& c) {
    Variant resultado = Variant::Arreglo(0, 8);
    const std::int32_t valores[] = {c.importados, c.incorrectos, c.sustituidos, c.ignorados,
                                    c.importados + c.incorrectos + c.sustituidos + c.ignorados, 0, 0, 0, 0};
    for (int i = 0; i <= 8; ++i) resultado(i) = valores[i];
    return resultado;
}

// The user reads why in the program's language; the system's own words go to
// the error log.
[[noreturn]] void FalloFichero(const QString& mensaje, const QIODevice& fichero) {
    Comun::LanzarError(Comun::Errores::ErrorInterno, mensaje.toStdString(), kVentana,
                       fichero.errorString().toStdString());
}

std::int32_t ContarLineas(QFileDevice& entrada) {
    std::int32_t total = 0;
    for (Intercambio::LectorLineas lineas(entrada); !lineas.Fin(); lineas.Siguiente()) ++total;
    if (!entrada.seek(0)) FalloFichero(GeneralQV::FalloLecturaFichero(entrada.fileName()), entrada);
    return total;
}

// The value of a field of a record, column 0.
QString Campo(const Variant& registro, const Intercambio::CampoRegistro& campo) {
    return QString::fromStdString(registro(campo.fila, 0).CStr());
}

// What the data server stores of a checked record: texts without the
// blanks that filled their fields, the NIF in its one form, numbers as numbers.
Variant ParaGuardar(const Variant& registro) {
    Variant guardado = registro;
    for (const Intercambio::CampoRegistro& campo : Intercambio::kCamposRegistro) {
        const QString valor = Campo(registro, campo);
        if (campo.numerico)
            guardado(campo.fila, 0) = static_cast<std::int32_t>(Intercambio::SinBlancos(valor).toLong());
        else if (campo.fila == Intercambio::kCampoNif.fila)
            guardado(campo.fila, 0) = Declarantes::FormaNif(valor).toStdString();
        else
            guardado(campo.fila, 0) = Intercambio::SinBlancosFinales(valor).toStdString();
    }
    return guardado;
}

// ErroresImportacion of one code.
Variant UnError(int codigo) {
    Variant errores = Variant::Arreglo(0, 1);
    errores(1) = static_cast<std::int16_t>(codigo);
    return errores;
}

// What a checked line does: replace the declarant of its NIF and company
// type (a key), add a declarant (0), or nothing, refused.
struct Destino {
    std::int32_t clave = 0;
    bool rechazada = false;
};

// Declarants of the two company types may share a NIF: a line replaces the
// declarant of its NIF and type. Any other line is a new declarant, which,
// as in the editor, may not take an operator-company number already stored.
Destino DestinoDe(const Variant& guardado) {
    const QString nif = Campo(guardado, Intercambio::kCampoNif);
    if (gDeclarante().NifRepetido(nif) != 0) {
        const std::int32_t clave = gDeclarante().NifTipoRepetido(nif, Campo(guardado, Intercambio::kCampoTipoEmp));
        if (clave != 0) return {clave};
    }
    return {0, gDeclarante().EmpOpeRepetida(Campo(guardado, Intercambio::kCampoEmpOpe))};
}

bool Reemplazar(const QString& nif, QWidget* ventana) {
    auto* automatico = ventana->findChild<QCheckBox*>(QStringLiteral("chkAutomatico"));
    if (automatico && automatico->isChecked()) return true;
    const bool si = GeneralQV::Mensaje(GeneralQV::CargarTexto(kPreguntaAntes) + nif +
                                           GeneralQV::CargarTexto(kPreguntaDespues),
                                       GeneralQV::CargarTexto(kTitulo), false) == 1;
    // The message box gave the normal pointer back; the run goes on.
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroEspera);
    return si;
}

// True when every line was handled. `registroEntero` turns false when a line
// of the log could not be written, which stops the run.
bool ImportarDeclarantes(QIODevice& entrada, QIODevice& log, QWidget* ventana, Contadores& contadores,
                         bool& registroEntero) {
    try {
        QProgressBar* barra = ventana->findChild<QProgressBar*>(QStringLiteral("barProgreso"));
        std::int32_t numero = 0;
        Intercambio::LectorLineas lineas(entrada);
        // A log line that cannot be written stops the run, and the log is not whole.
        const auto anotar = [&](const Variant& errores, const QString& nif) {
            ++contadores.incorrectos;
            try {
                EscribirErrores(errores, numero, log, nif);
            } catch (...) {
                registroEntero = false;
                throw;
            }
        };
        while (!lineas.Fin()) {
            const QString linea = Intercambio::DecodificarAnsi(lineas.Siguiente());
            ++numero;
            const Variant registro = DesglosarRegistro(linea);
            const QString nif = Campo(registro, Intercambio::kCampoNif);
            const Variant errores = Validar(registro, static_cast<int>(linea.size()));
            if (errores.UBound() > 0) {
                anotar(errores, nif);
            } else {
                const Variant guardado = ParaGuardar(registro);
                const Destino destino = DestinoDe(guardado);
                // A line counts once it is stored: the counters of a run that
                // a failure stopped tell what is in the database.
                if (destino.rechazada) {
                    anotar(UnError(kEmpOpeRepetida), nif);
                } else if (destino.clave == 0) {
                    gImportaciones().vBufferImportados = guardado;
                    gImportaciones().ImportarDeclarante(0);
                    ++contadores.importados;
                } else if (Reemplazar(nif, ventana)) {
                    gImportaciones().vBufferImportados = guardado;
                    gImportaciones().ImportarDeclarante(destino.clave);
                    ++contadores.sustituidos;
                } else {
                    ++contadores.ignorados;
                }
            }
            // The bar paints itself at once when it grows visibly.
            if (barra) barra->setValue(numero);
        }
        gDeclarante().Modificado = false;
        return true;
    } catch (...) {
        GeneralQV::InformarErrorActual(QLatin1String(kVentana), QStringLiteral("Importacion.ImportarDeclarantes"));
        return false;
    }
}

}  // namespace

QString RutaRegistro() { return GeneralQV::CarpetaPrograma() + QStringLiteral("/Errores.log"); }

Variant DesglosarRegistro(const QString& linea) {
    const QString completa = linea.leftJustified(Intercambio::kLongitudRegistro, QLatin1Char(' '));
    Variant registro = Variant::Arreglo(0, 17, 0, 1);
    for (const Intercambio::CampoRegistro& campo : Intercambio::kCamposRegistro) {
        registro(campo.fila, 0) = completa.mid(campo.inicio - 1, campo.longitud).toStdString();
        registro(campo.fila, 1) = campo.nombre;
    }
    return registro;
}

void EscribirErrores(const Variant& errores, std::int32_t linea, QIODevice& log, const QString& nif) {
    for (int i = 1; i <= errores.UBound(); ++i) {
        const QString texto = GeneralQV::IDI(QStringLiteral("Linea "), QStringLiteral("Lerroa ")) +
                              QString::number(linea) +
                              GeneralQV::IDI(QStringLiteral(" - NIF "), QStringLiteral(" - IFK ")) + nif +
                              QStringLiteral(": ") + MensajeError(errores(i).CInt()) + QStringLiteral("\r\n");
        const QByteArray bytes = Intercambio::CodificarAnsi(texto);
        if (log.write(bytes) != bytes.size())
            FalloFichero(GeneralQV::FalloEscrituraFichero(RutaRegistro(), GeneralQV::CarpetaFichero::DelPrograma), log);
    }
}

Ejecucion Import(const QString& ruta, QWidget* ventana) {
    Contadores contadores;
    gImportaciones().vBufferImportados = Resultado(contadores);
    try {
        const QFileInfo fichero(ruta);
        if (!fichero.exists()) {
            GeneralQV::Mensaje(GeneralQV::CargarTexto(kNoExiste), GeneralQV::CargarTexto(kTitulo), true);
            return {};
        }
        // Opening a FIFO or a device would wait for a writer for ever.
        if (!fichero.isFile()) {
            GeneralQV::Mensaje(GeneralQV::IDI(QStringLiteral("El fichero indicado no es un fichero normal."),
                                              QStringLiteral("Aipatutako fitxategia ez da fitxategi arrunta.")),
                               GeneralQV::CargarTexto(kTitulo), true);
            return {};
        }
        GeneralQV::CanalArchivo entrada(ruta);
        if (!entrada.open(QIODevice::ReadOnly)) FalloFichero(GeneralQV::FalloLecturaFichero(ruta), entrada);
        const std::int32_t total = ContarLineas(entrada);

        GeneralQV::CanalArchivo log(RutaRegistro());
        // Each line of the log goes to the file as it is written: the line
        // that cannot be written is met there, not at the close.
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            FalloFichero(GeneralQV::FalloEscrituraFichero(RutaRegistro(), GeneralQV::CarpetaFichero::DelPrograma),
                         log);

        if (auto* barra = ventana->findChild<QProgressBar*>(QStringLiteral("barProgreso")); barra && total > 0) {
            barra->setRange(0, total);
            barra->setValue(0);
            barra->setVisible(true);
        }
        bool registroEntero = true;
        Ejecucion ejecucion;
        ejecucion.completa = ImportarDeclarantes(entrada, log, ventana, contadores, registroEntero);
        gImportaciones().vBufferImportados = Resultado(contadores);
        if (!registroEntero || !GeneralQV::TerminarEscritura(log))
            ejecucion.falloRegistro =
                GeneralQV::RazonFalloEscritura(RutaRegistro(), GeneralQV::CarpetaFichero::DelPrograma);
        return ejecucion;
    } catch (...) {
        GeneralQV::InformarErrorActual(QLatin1String(kVentana), QStringLiteral("Importacion.Import"));
        return {};
    }
}

}  // namespace ImportacionQV
