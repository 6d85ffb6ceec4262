#include "fallo_datos.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/aviso_plataforma.h"
#include "Cliente/shell/mensajes/frmQVGestErrores.h"
#include "Cliente/shell/mensajes/razon_fichero.h"
#include "Cliente/shell/mensajes/registro_errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/inicializar_rutas.h"
#include "Cliente/shell/nucleo/rutas.h"

namespace GeneralQV {

namespace {

using Comun::FalloDatos;

// Texts of the string table.
constexpr int kFalloMenuUtilidades = 3;
constexpr int kFalloMenuRestaurar = 280;
constexpr int kFalloSinEspacio = 740;
constexpr int kFalloSoloLectura = 741;
constexpr int kFalloEnUso = 742;
constexpr int kFalloDanado = 743;
constexpr int kFalloNoAbre = 744;
constexpr int kFalloDisco = 745;
constexpr int kFalloRestaurarConLaOrden = 746;
constexpr int kFalloReinstalar = 747;
constexpr int kFalloRestaurarAMano = 748;
constexpr int kFalloSeCerrara = 749;
constexpr int kFalloRegistro = 750;
constexpr int kFalloTitulo = 751;

bool EsArchivo(const std::string& archivo, const char* nombre) {
    return QFileInfo(QString::fromStdString(archivo)).fileName().compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
}

// The user database is mended by a backup; the other data files came with the program.
bool EsLaBaseDeUsuario(const std::string& archivo) { return EsArchivo(archivo, kArchivoMdbMod); }

// The file as the program knows it: its own two databases by the paths it
// set at start-up, whatever links the engine went through.
QString RutaVisible(const std::string& archivo) {
    QString ruta = QString::fromStdString(archivo);
    if (EsLaBaseDeUsuario(archivo) && !RutaMdbMod.isEmpty()) ruta = RutaMdbMod;
    if (EsArchivo(archivo, kArchivoMdbLec) && !RutaMdbLec.isEmpty()) ruta = RutaMdbLec;
    return QDir::toNativeSeparators(ruta);
}

// What happened to the file and what to do, in the current language; a
// damaged or missing user database is mended as `restaurar` says.
QString ExplicarFallo(const Comun::ErrorEjecucion& error, const std::function<QString()>& restaurar) {
    const QString archivo = RutaVisible(error.Archivo);
    switch (error.Fallo) {
        case FalloDatos::SinEspacio: return CargarTexto(kFalloSinEspacio).arg(archivo);
        case FalloDatos::SoloLectura: return CargarTexto(kFalloSoloLectura).arg(archivo);
        case FalloDatos::EnUso: return CargarTexto(kFalloEnUso).arg(archivo);
        case FalloDatos::Disco: return CargarTexto(kFalloDisco).arg(archivo);
        case FalloDatos::Danado:
        case FalloDatos::NoAbre: break;
        case FalloDatos::Ninguno: return {};
    }
    const QString que = error.Fallo == FalloDatos::Danado
                            ? CargarTexto(kFalloDanado).arg(archivo)
                            : CargarTexto(kFalloNoAbre).arg(archivo, RazonFalloLectura(QDir::fromNativeSeparators(archivo)));
    return que + QLatin1Char(' ') + (EsLaBaseDeUsuario(error.Archivo) ? restaurar() : CargarTexto(kFalloReinstalar));
}

// What the error log keeps: the engine's number and its source, then the
// description with the chain of procedures and the engine's own text.
QString DescripcionParaElRegistro(const Comun::ErrorEjecucion& error) {
    return QStringLiteral("Error %1 (%2)\n%3")
        .arg(error.Number)
        .arg(QString::fromStdString(error.Source), QString::fromStdString(error.Description));
}

// Where the details are, or why they could not be kept.
QString DondeEstanLosDetalles(const RegistroError& registro) {
    return registro.escrito ? CargarTexto(kFalloRegistro).arg(QDir::toNativeSeparators(registro.ruta))
                            : RegistroNoEscrito(registro.ruta);
}

// `texto` made in each language in turn.
QString EnAmbosIdiomas(const std::function<QString()>& texto) {
    const std::int16_t actual = IdiomaOffset;
    QStringList partes;
    for (const std::int16_t idioma : {std::int16_t{0}, std::int16_t{1000}}) {
        IdiomaOffset = idioma;
        partes << texto();
    }
    IdiomaOffset = actual;
    return partes.join(QStringLiteral("\n\n"));
}

}  // namespace

void InformarFalloDatos(const QString& ventana, const QString& evento, const Comun::ErrorEjecucion& error) {
    const RegistroError registro = frmQVGestErrores::ErrorADisco(ventana, evento, DescripcionParaElRegistro(error));
    const QString texto = ExplicarFallo(error, [] {
        const QString orden = CargarTexto(kFalloMenuUtilidades) + QStringLiteral(" > ") + CargarTexto(kFalloMenuRestaurar);
        return CargarTexto(kFalloRestaurarConLaOrden).arg(orden);
    });
    Mensaje(texto + QStringLiteral("\n\n") + DondeEstanLosDetalles(registro), CargarTexto(kFalloTitulo), true);
}

void AvisarFalloDatosArranque(const Comun::ErrorEjecucion& error, const QString& copia) {
    const RegistroError registro =
        frmQVGestErrores::ErrorADisco(QStringLiteral("GeneralQV"), QStringLiteral("GeneralQV.Main"), DescripcionParaElRegistro(error));
    const QString texto = EnAmbosIdiomas([&] {
        const QString explicacion = ExplicarFallo(error, [&] {
            return CargarTexto(kFalloRestaurarAMano).arg(QDir::toNativeSeparators(copia), RutaVisible(error.Archivo));
        });
        return explicacion + QLatin1Char(' ') + CargarTexto(kFalloSeCerrara) + QLatin1Char(' ') +
               DondeEstanLosDetalles(registro);
    });
    AvisoPlataforma(nullptr, texto, QStringLiteral("Tarvelo"), QMessageBox::Critical);
}

}  // namespace GeneralQV
