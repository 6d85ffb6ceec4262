#include <QStringList>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/impresion/ImprimirQV.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/destino_impresion.h"
#include "Cliente/impresion/dibujo.h"
#include "Cliente/impresion/pagina_grabada.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"

namespace ImprimirQV {

namespace {

constexpr int kTituloPrograma = 12;

std::function<bool()>& Comprobacion73K() {
    static std::function<bool()> comprobar;
    return comprobar;
}

std::function<std::unique_ptr<DestinoImpresion>()>& CreadorDestino() {
    static std::function<std::unique_ptr<DestinoImpresion>()> crear;
    return crear;
}

std::unique_ptr<DestinoImpresion> NuevoDestino() {
    if (CreadorDestino()) return CreadorDestino()();
    return DestinoElegido(ImpresoraActual());
}

QString EtiquetaCopia(int tipo, Formulario formulario) {
    switch (tipo) {
        case kBorrador: return QStringLiteral("ZIRRIBORROA / BORRADOR");
        case kAdministracion:
            return formulario == Formulario::F73KIban
                       ? QStringLiteral("ADMINISTRAZIOAREN ALEA / EJEMPLAR PARA LA ADMINISTRACION")
                       : QStringLiteral("ADMINISTRAZIOARENTZAKO ALEA / EJEMPLAR PARA LA ADMINISTRACION");
        case kInteresado: return QStringLiteral("AITORTZAILEAREN ALEA / EJEMPLAR PARA EL INTERESADO");
        default: return {};
    }
}

QString NombreCopia(int tipo) {
    using GeneralQV::IDI;
    switch (tipo) {
        case kAdministracion: return IDI(QStringLiteral("administración"), QStringLiteral("administrazioa"));
        case kInteresado: return IDI(QStringLiteral("interesado"), QStringLiteral("interesatua"));
        default: return IDI(QStringLiteral("borrador"), QStringLiteral("zirriborroa"));
    }
}

// The name of a copy's job on a printer's queue, in the user's language, which
// tells the copies of a run apart: "073 12345678Z 2024-1T B00005
// Administración" (a form-073 declaration by its permit), "73K 12345678Z
// 2024-1T Borrador".
QString NombreTrabajo(int tipo, Formulario formulario, const QString& cual) {
    const cQVImprimir& imprimir = gImprimir();
    QString copia = NombreCopia(tipo);
    copia[0] = copia[0].toUpper();
    QStringList partes{formulario == Formulario::F073 ? QStringLiteral("073") : QStringLiteral("73K"),
                       gDeclarante().NIF.trimmed(),
                       QStringLiteral("%1-%2%3")
                           .arg(imprimir.Ejercicio)
                           .arg(imprimir.Periodo)
                           .arg(GeneralQV::IDI(QStringLiteral("T"), QStringLiteral("H")))};
    if (!cual.isEmpty()) partes.append(cual);
    partes.append(copia);
    return partes.join(QLatin1Char(' '));
}

// A warning about a run, under the program's title.
void Avisar(const QString& texto) { GeneralQV::Mensaje(texto, GeneralQV::CargarTexto(kTituloPrograma), true); }

// One printing run: its copies go to one destination, and the copies that
// reached it are known when a later one fails.
class Tirada {
public:
    Tirada() : destino_(NuevoDestino()) {}

    // The chosen copies of the current declaration, in the order
    // administration, declarant, draft; `cual` names the declaration.
    void ImprimirCopias(Formulario formulario, const QString& cual) {
        const cQVImprimir& imprimir = gImprimir();
        if (imprimir.Administracion) ImprimirEjemplar(kAdministracion, formulario, cual);
        if (imprimir.Interesado) ImprimirEjemplar(kInteresado, formulario, cual);
        if (imprimir.Borrador) ImprimirEjemplar(kBorrador, formulario, cual);
    }

    // Ends the run. A destination that fails (a file that cannot be
    // written, a printer that refuses the job) is said once, with the copies
    // that reached it. Any other error is raised after saying which copies
    // were printed.
    template <typename Trabajo>
    void Ejecutar(Trabajo&& trabajo) {
        try {
            trabajo();
            destino_->Terminar();
        } catch (...) {
            const Comun::ErrorEjecucion error = Comun::ErrorActual();
            destino_.reset();
            if (error.Number == kErrorDestinoImpresion) {
                Avisar(QString::fromStdString(error.Description) + QStringLiteral("\n\n") + CopiasImpresas());
                return;
            }
            Avisar(GeneralQV::IDI(QStringLiteral("La impresión se ha interrumpido por un error."),
                                  QStringLiteral("Inprimaketa errore batek eten du.")) +
                   QLatin1Char(' ') + CopiasImpresas());
            throw error;
        }
    }

private:
    // The copy is drawn in full before it goes to the destination: a failure
    // while drawing leaves no half page and opens no print job. A copy that
    // waits for the end of the run (a file) is not yet printed.
    void ImprimirEjemplar(int tipo, Formulario formulario, const QString& cual) {
        PaginaGrabada copia;
        DibujarEjemplar(copia, tipo, formulario);
        if (destino_->ImprimirCopia(copia, NombreTrabajo(tipo, formulario, cual)))
            impresas_.append(cual.isEmpty() ? NombreCopia(tipo) : cual + QStringLiteral(": ") + NombreCopia(tipo));
    }

    // The copies that reached the destination before the run stopped.
    QString CopiasImpresas() const {
        using GeneralQV::IDI;
        if (impresas_.isEmpty())
            return IDI(QStringLiteral("No se ha impreso ninguna copia."), QStringLiteral("Ez da kopiarik inprimatu."));
        return IDI(QStringLiteral("Copias impresas:"), QStringLiteral("Inprimatutako kopiak:")) +
               QStringLiteral("\n") + impresas_.join(QStringLiteral("\n"));
    }

    std::unique_ptr<DestinoImpresion> destino_;
    QStringList impresas_;
};

// The declarations of a selection that were left out, their editor never
// having saved their data, and what to do about them.
void AvisarSinDatos(const QStringList& permisos) {
    using GeneralQV::IDI;
    const QString texto =
        IDI(QStringLiteral("No se han impreso las declaraciones de estos permisos porque no tienen guardados los "
                           "datos de la máquina ni la liquidación. Ábralas en la lista de declaraciones para "
                           "completarlas o eliminarlas:"),
            QStringLiteral("Baimen hauen aitorpenak ez dira inprimatu, ez baitute makinaren daturik ez "
                           "likidaziorik gordeta. Ireki itzazu aitorpen zerrendan, osatzeko edo ezabatzeko:")) +
        QLatin1Char('\n') + permisos.join(QLatin1Char('\n'));
    Avisar(texto);
}

void ImprimirDeclaracion73K(Formulario formulario) {
    if (Comprobacion73K() && !Comprobacion73K()()) return;
    const cQVImprimir& imprimir = gImprimir();
    if (!imprimir.Administracion && !imprimir.Interesado && !imprimir.Borrador) return;
    Tirada tirada;
    tirada.Ejecutar([&] { tirada.ImprimirCopias(formulario, {}); });
}

}  // namespace

void DibujarEjemplar(Pagina& pagina, int tipo, Formulario formulario) {
    // The label's face is set here: every copy looks the same, the first one
    // of the program's run included.
    pagina.PonerFuente({QStringLiteral("Arial"), 9, false, false});
    pagina.TextoCentrado(12, formulario == Formulario::F073 ? 235 : 282, 180, EtiquetaCopia(tipo, formulario));
    ImprimirCabecera(pagina, formulario);
    if (formulario == Formulario::F073) {
        ImprimirDeclarante(pagina);
        ImprimirMaquina(pagina);
        ImprimirLugar(pagina);
        ImprimirLiquidacion(pagina);
        ImprimirFechaFirma(pagina);
        ImprimirJustificante(pagina);
    } else {
        ImprimirMovimiento(pagina);
        ImprimirObligado(pagina);
        if (formulario == Formulario::F73KIban)
            ImprimirCuentaIban(pagina);
        else
            ImprimirCuenta(pagina);
        ImprimirPermisos(pagina);
        ImprimirLugarFecha(pagina);
    }
}

void ImprimirSeleccion() {
    cQVImprimir& imprimir = gImprimir();
    if (!imprimir.Administracion && !imprimir.Interesado && !imprimir.Borrador) return;
    const Comun::Variant seleccion = imprimir.vBufferImprimir;
    const int ultima = seleccion.UBound(2);
    QStringList sinDatos;
    Tirada tirada;
    tirada.Ejecutar([&] {
        for (int i = 0; i <= ultima; ++i) {
            imprimir.CSCI = seleccion(0, i).CLng();
            imprimir.NUMPER = QString::fromStdString(seleccion(1, i).CStr());
            if (imprimir.CargarDeclaracion())
                tirada.ImprimirCopias(Formulario::F073, imprimir.NUMPER);
            else
                sinDatos.append(imprimir.NUMPER);
        }
    });
    if (!sinDatos.isEmpty()) AvisarSinDatos(sinDatos);
}

void ImprimirDeclaracion() {
    if (gGenDec().Declaracion != 0) {
        ImprimirDeclaracion73K(Formulario::F73K);
        return;
    }
    const cQVImprimir& imprimir = gImprimir();
    if (!imprimir.Administracion && !imprimir.Interesado && !imprimir.Borrador) return;
    Tirada tirada;
    tirada.Ejecutar([&] { tirada.ImprimirCopias(Formulario::F073, imprimir.NUMPER); });
}

void PonerComprobacion73K(std::function<bool()> comprobar) { Comprobacion73K() = std::move(comprobar); }

void PonerDestino(std::function<std::unique_ptr<DestinoImpresion>()> crear) { CreadorDestino() = std::move(crear); }

}  // namespace ImprimirQV

namespace ImprimirQV2015 {

void ImprimirDeclaracion() { ImprimirQV::ImprimirDeclaracion73K(ImprimirQV::Formulario::F73KIban); }

}  // namespace ImprimirQV2015
