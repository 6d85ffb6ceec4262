#include "ExporacionQV.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QSaveFile>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <span>
#include <string>

#include "Cliente/intercambio/cQVExportaciones.h"
#include "Cliente/intercambio/codificacion_ansi.h"
#include "Cliente/intercambio/registro_declarante.h"
#include "Cliente/shell/formularios/avance_barra.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/mensajes/razon_fichero.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/guardado_completo.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/nif.h"

namespace ExporacionQV {

namespace {

constexpr int kTextoSobreescribir = 108;
// Declarants loaded in one call of the data server, which opens the database
// once for each call; their lines are written to the file together.
constexpr int kBloque = 5000;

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

void Escribir(QIODevice& salida, const QByteArray& bytes, const QString& ruta) {
    if (salida.write(bytes) != bytes.size()) FalloEscritura(ruta, salida);
}

[[noreturn]] void NumeroQueNoCabe(std::int32_t numero, const Intercambio::CampoRegistro& campo, const QString& nif) {
    Comun::LanzarError(Comun::Errores::Desbordamiento,
                       GeneralQV::IDI(QStringLiteral("El valor %1 del campo %2 del declarante %3 no cabe en "
                                                     "%4 cifras"),
                                      QStringLiteral("%3 aitortzailearen %2 eremuko %1 balioa ez da %4 "
                                                     "zifratan sartzen"))
                           .arg(numero)
                           .arg(QLatin1String(campo.nombre), nif)
                           .arg(campo.longitud)
                           .toStdString(),
                       "ExporacionQV.RegistroDeclarante");
}

// Builds the bytes of the lines of a run straight from the server's UTF-8
// texts: each text fitted to the code page once, as it goes into its line.
class Lineas {
public:
    // Appends the line of the FilaDeclaranteLeida whose element k is campo(k).
    template <typename Campo>
    void Anadir(const Campo& campo) {
        for (const Intercambio::CampoRegistro& c : Intercambio::kCamposRegistro) {
            const Comun::Variant& valor = campo(c.origen);
            if (c.numerico) {
                RellenarNumero(valor.CLng(), c, campo);
            } else if (c.origen == Intercambio::kCampoNif.origen) {
                Intercambio::AnadirAnsi(bytes_, Comun::FormaNif(valor.CStr()), c.longitud);
            } else if (const Comun::TextoCompacto* texto = valor.SiTexto()) {
                Intercambio::AnadirAnsi(bytes_, *texto, c.longitud);
            } else {
                Intercambio::AnadirAnsi(bytes_, valor.CStr(), c.longitud);
            }
        }
    }

    void FinDeLinea() { bytes_.append("\r\n", 2); }

    const QByteArray& Bytes() const { return bytes_; }
    // Empty again, keeping the room of the lines already built.
    void Vaciar() { bytes_.resize(0); }

private:
    // The number filled with zeros on the left. The reader takes every field
    // at its fixed place: a number that does not fit would shift the rest.
    template <typename Campo>
    void RellenarNumero(std::int32_t numero, const Intercambio::CampoRegistro& c, const Campo& campo) {
        char cifras[16];
        const qsizetype n = std::to_chars(cifras, cifras + sizeof cifras, numero).ptr - cifras;
        if (numero < 0 || n > c.longitud)
            NumeroQueNoCabe(numero, c, QString::fromStdString(campo(Intercambio::kCampoNif.origen).CStr()));
        const qsizetype inicio = bytes_.size();
        bytes_.resize(inicio + c.longitud - n);
        std::fill(bytes_.begin() + inicio, bytes_.end(), '0');
        bytes_.append(cifras, n);
    }

    QByteArray bytes_;
};

}  // namespace

QString RegistroDeclarante(const Comun::Variant& fila) {
    Lineas lineas;
    lineas.Anadir([&](int k) -> const Comun::Variant& { return fila(k); });
    return Intercambio::DecodificarAnsi(lineas.Bytes());
}

bool ExportarDeclarantesSolo(QIODevice& salida, QWidget* ventana) {
    try {
        const int cuantas = gExportaciones().vBufferDtes.UBound() + 1;
        QProgressBar* barra = Barra(ventana);
        const QString ruta = Ruta(ventana);
        if (barra) barra->setRange(0, cuantas);
        // The bar moves a thousandth of the run at a time: finer steps would
        // draw the same picture.
        const int paso = std::max(1, (cuantas + 999) / 1000);
        GeneralQV::AvanceBarra avance(barra);
        Lineas lineas;
        for (int desde = 0; desde < cuantas; desde += kBloque) {
            const int hasta = std::min(desde + kBloque, cuantas) - 1;
            gExportaciones().DeclarantesAExportar(desde, hasta);
            const Comun::Variant& bloque = gExportaciones().vBufferBloque;
            for (int i = desde; i <= hasta; ++i) {
                if ((i + 1) % paso == 0 || i + 1 == cuantas) avance.Poner(i + 1);
                const std::span<const Comun::Variant> fila = bloque.Fila(i - desde);
                lineas.Anadir([&](int k) -> const Comun::Variant& { return fila[static_cast<std::size_t>(k)]; });
                lineas.FinDeLinea();
            }
            Escribir(salida, lineas.Bytes(), ruta);
            lineas.Vaciar();
            Comun::Variant& ultima = gExportaciones().vBufferDeclarante;
            ultima = Comun::Variant::Arreglo(0, 17);
            const std::span<const Comun::Variant> fila = bloque.Fila(hasta - desde);
            for (int k = 0; k <= 17; ++k) ultima(k) = fila[static_cast<std::size_t>(k)];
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
