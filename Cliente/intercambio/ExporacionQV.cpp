#include "ExporacionQV.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QSaveFile>
#include <QWidget>

#include <algorithm>

#include "Cliente/declarantes/nif.h"
#include "Cliente/intercambio/cQVExportaciones.h"
#include "Cliente/intercambio/codificacion_ansi.h"
#include "Cliente/intercambio/registro_declarante.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/mensajes/razon_fichero.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/guardado_completo.h"
#include "Cliente/shell/nucleo/idioma.h"

namespace ExporacionQV {

namespace {

constexpr int kTextoSobreescribir = 108;
// Declarants loaded in one call of the data server, which opens the database
// once for each call.
constexpr int kBloque = 100;

QProgressBar* Barra(QWidget* ventana) { return ventana->findChild<QProgressBar*>(QStringLiteral("barProgreso")); }

QString Ruta(QWidget* ventana) {
    auto* etiqueta = ventana->findChild<QWidget*>(QStringLiteral("lblFichero"));
    return etiqueta ? etiqueta->property("text").toString() : QString();
}

// The user reads why in the program's language; the system's own words go to
// the error log.
[[noreturn]] void FalloEscritura(const QString& ruta, const QIODevice& fichero) {
    Comun::LanzarError(Comun::Errores::ErrorInterno, GeneralQV::FalloEscrituraFichero(ruta).toStdString(),
                       "ExporacionQV", fichero.errorString().toStdString());
}

void Escribir(QIODevice& salida, const QString& linea, const QString& ruta) {
    const QByteArray bytes = Intercambio::CodificarAnsi(linea + QStringLiteral("\r\n"));
    if (salida.write(bytes) != bytes.size()) FalloEscritura(ruta, salida);
}

}  // namespace

QString RellenarTexto(const QString& texto, int longitud, QChar relleno) {
    return texto.left(longitud).leftJustified(longitud, relleno);
}

QString RellenarNumero(std::int32_t numero, int longitud, QChar relleno) {
    return QString::number(numero).rightJustified(longitud, relleno);
}

QString RegistroDeclarante(const Comun::Variant& fila) {
    QString linea;
    linea.reserve(Intercambio::kLongitudRegistro);
    for (const Intercambio::CampoRegistro& campo : Intercambio::kCamposRegistro) {
        const Comun::Variant& valor = fila(campo.origen);
        if (!campo.numerico) {
            QString texto = QString::fromStdString(valor.CStr());
            if (campo.origen == Intercambio::kCampoNif.origen) texto = Declarantes::FormaNif(texto);
            linea += RellenarTexto(Intercambio::AjustarAnsi(texto), campo.longitud, QLatin1Char(' '));
            continue;
        }
        // The reader takes every field at its fixed place: a number that
        // does not fit would shift every field behind it.
        const std::int32_t numero = valor.CLng();
        const QString digitos = RellenarNumero(numero, campo.longitud, QLatin1Char('0'));
        if (numero < 0 || digitos.size() > campo.longitud)
            Comun::LanzarError(Comun::Errores::Desbordamiento,
                               GeneralQV::IDI(QStringLiteral("El valor %1 del campo %2 del declarante %3 no cabe en "
                                                             "%4 cifras"),
                                              QStringLiteral("%3 aitortzailearen %2 eremuko %1 balioa ez da %4 "
                                                             "zifratan sartzen"))
                                   .arg(numero)
                                   .arg(QLatin1String(campo.nombre), QString::fromStdString(fila(3).CStr()))
                                   .arg(campo.longitud)
                                   .toStdString(),
                               "ExporacionQV.RegistroDeclarante");
        linea += digitos;
    }
    return linea;
}

bool ExportarDeclarantesSolo(QIODevice& salida, QWidget* ventana) {
    try {
        const Comun::Variant claves = gExportaciones().vBufferDtes;
        const int cuantas = claves.UBound() + 1;
        QProgressBar* barra = Barra(ventana);
        const QString ruta = Ruta(ventana);
        if (barra) barra->setRange(0, cuantas);
        for (int desde = 0; desde < cuantas; desde += kBloque) {
            const int hasta = std::min(desde + kBloque, cuantas) - 1;
            gExportaciones().DeclarantesAExportar(desde, hasta);
            for (int i = desde; i <= hasta; ++i) {
                Comun::Variant& fila = gExportaciones().vBufferDeclarante;
                fila = Comun::Variant::Arreglo(0, 17);
                for (int k = 0; k <= 17; ++k) fila(k) = gExportaciones().vBufferBloque(k, i - desde);
                // The bar paints itself at once when it grows visibly.
                if (barra) barra->setValue(i + 1);
                Escribir(salida, RegistroDeclarante(fila), ruta);
            }
        }
        return true;
    } catch (...) {
        GeneralQV::InformarErrorActual(QStringLiteral("Módulo de exportación"),
                                       QStringLiteral("exportacion.ExportarDeclarantesSolo"));
        return false;
    }
}

ResultadoExportacion ExportarDeclarantes(QWidget* ventana) {
    try {
        const QString ruta = Ruta(ventana);
        const QFileInfo destino(ruta);
        if (destino.exists() && !destino.isDir() &&
            GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoSobreescribir), ventana->windowTitle(), false) == 2)
            return ResultadoExportacion::Rechazada;

        // The file keeps what it held until the new one is complete.
        QSaveFile salida(ruta);
        if (!salida.open(QIODevice::WriteOnly)) FalloEscritura(ruta, salida);

        GeneralQV::MostrarControles(ventana, {"cmdAceptar", "picAceptar", "cmdCancelar", "picCancelar"}, false);
        if (QProgressBar* barra = Barra(ventana)) {
            barra->setValue(barra->minimum());
            barra->setVisible(true);
        }
        const bool escrito = ExportarDeclarantesSolo(salida, ventana);
        GeneralQV::MostrarControles(ventana, {"CmdContinuar", "picContinuar"}, true);
        if (!escrito) {
            salida.cancelWriting();
            return ResultadoExportacion::Interrumpida;
        }
        try {
            if (!GeneralQV::TerminarGuardado(salida)) FalloEscritura(ruta, salida);
        } catch (...) {
            GeneralQV::InformarErrorActual(ventana->objectName(), QStringLiteral("exportacion.ExportarDeclarantes"));
            return ResultadoExportacion::Interrumpida;
        }
        return ResultadoExportacion::Completa;
    } catch (...) {
        GeneralQV::InformarErrorActual(ventana->objectName(), QStringLiteral("exportacion.ExportarDeclarantes"));
        return ResultadoExportacion::Fallida;
    }
}

}  // namespace ExporacionQV
