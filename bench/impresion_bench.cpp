// Printing of form 073: 100 declarations × 3 copies drawn on the recording
// page, the same pages written into a PDF file, and the whole run of the
// program (load, draw, write) into one PDF file. Times per page.

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/impresion/ImprimirQV.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/destino_impresion.h"
#include "Cliente/impresion/dibujo.h"
#include "Cliente/impresion/pagina_grabada.h"
#include "Cliente/impresion/pagina_qt.h"
#include "Cliente/shell/nucleo/rutas.h"

namespace {

constexpr int kDeclaraciones = 100;
constexpr int kCopias = 3;
constexpr int kPaginas = kDeclaraciones * kCopias;
constexpr int kVueltas = 5;

void Sql(const QString& archivo, const std::string& sql) {
    sqlite3* bd = nullptr;
    sqlite3_open(archivo.toUtf8().constData(), &bd);
    char* error = nullptr;
    if (sqlite3_exec(bd, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error);
        std::exit(1);
    }
    sqlite3_close(bd);
}

// Fresh copies of the delivered databases with one declarant and its
// form-073 declarations 1..kDeclaraciones.
void PrepararBases(const QTemporaryDir& carpeta) {
    for (const char* base : {"RIZIVIRI.mdb", "VUDUDODU.mdb"})
        QFile::copy(QStringLiteral(TABLAS_ENTREGADAS "/") + QLatin1String(base), carpeta.filePath(QLatin1String(base)));
    GeneralQV::RutaMdbMod = carpeta.filePath(QStringLiteral("RIZIVIRI.mdb"));
    GeneralQV::RutaMdbLec = carpeta.filePath(QStringLiteral("VUDUDODU.mdb"));
    std::string sql = "BEGIN;";
    for (int i = 1; i <= kDeclaraciones; ++i) {
        const std::string k = std::to_string(i);
        sql += "INSERT INTO T02_RelacionDeclaraciones (T02_CSCI, T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) "
               "VALUES (" + k + ", 1, 2005, 1, 'B" + k + "');"
               "INSERT INTO T03_DECLARACIONES (T03_CSCI, T03_NUMREG, T03_NOMMOD, T03_SERIE, T03_FECPER, T03_INIF, "
               "T03_INOMBRE, T03_IDIRLOC, T03_INUMLOC, T03_INOMLOC, T03_INOMMUN, T03_ICODPOS, T03_INOMPRO, "
               "T03_TANUAL, T03_RANUAL, T03_CUOTA, T03_RECARGO, T03_TOTALING) VALUES (" + k +
               ", 'M-" + k + "', 'MODELO " + k + "', 'S-" + k + "', 20040315, '12345678Z', 'BAR " + k +
               "', 'PLAZA NUEVA', 3, 'LOCAL " + k + "', 'BERGARA', 20570, 'VALDORA', 360000, 36000, 90000, "
               "9000, 99000);";
    }
    Sql(GeneralQV::RutaMdbMod, sql + "COMMIT;");
}

void PrepararTrabajo() {
    cQVDeclarante& d = gDeclarante();
    d.CSDE = 1;
    d.NIF = QStringLiteral("B12345674");
    d.Nombre = QStringLiteral("RECREATIVOS ÑANDÚ SL");
    d.EmpOpe = QStringLiteral("B0042");
    d.Siglas = QStringLiteral("CL");
    d.Domicilio = QStringLiteral("MAYOR");
    d.Numero = 12;
    d.Telepre = 943;
    d.TelNum = 123456;
    d.Munici = QStringLiteral("ARRASATE");
    d.Provin = 28;
    d.CPost = 20500;
    cQVImprimir& i = gImprimir();
    i.Ejercicio = 2005;
    i.Periodo = 1;
    i.FechaPresentacion = QStringLiteral("15/01/2005");
    i.Administracion = i.Interesado = i.Borrador = true;
    Comun::Variant seleccion = Comun::Variant::Arreglo(0, 1, 0, kDeclaraciones - 1);
    for (int n = 0; n < kDeclaraciones; ++n) {
        seleccion(0, n) = std::to_string(n + 1);
        seleccion(1, n) = "B" + std::to_string(n + 1);
    }
    i.vBufferImprimir = seleccion;
}

// The copies of the whole selection drawn on recording pages, each
// declaration loaded as the program loads it.
std::vector<PaginaGrabada> Grabar() {
    std::vector<PaginaGrabada> paginas;
    paginas.reserve(kPaginas);
    cQVImprimir& imprimir = gImprimir();
    const Comun::Variant seleccion = imprimir.vBufferImprimir;
    for (int n = 0; n < kDeclaraciones; ++n) {
        imprimir.CSCI = seleccion(0, n).CLng();
        imprimir.NUMPER = QString::fromStdString(seleccion(1, n).CStr());
        imprimir.CargarDeclaracion();
        for (int tipo : {ImprimirQV::kAdministracion, ImprimirQV::kInteresado, ImprimirQV::kBorrador}) {
            paginas.emplace_back();
            ImprimirQV::DibujarEjemplar(paginas.back(), tipo, ImprimirQV::Formulario::F073);
        }
    }
    return paginas;
}

void PonerPdf(const QString& archivo) {
    ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
    ImpresoraActual().setOutputFileName(archivo);
}

double MejorMs(const std::vector<double>& tiempos) { return *std::min_element(tiempos.begin(), tiempos.end()); }

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QTemporaryDir carpeta;
    PrepararBases(carpeta);
    PrepararTrabajo();
    const QString pdf = carpeta.filePath(QStringLiteral("formularios.pdf"));

    std::vector<double> grabacion, escritura, completa;
    for (int vuelta = 0; vuelta < kVueltas; ++vuelta) {
        QElapsedTimer reloj;
        reloj.start();
        const std::vector<PaginaGrabada> paginas = Grabar();
        grabacion.push_back(reloj.nsecsElapsed() / 1e6);

        PonerPdf(pdf);
        reloj.restart();
        {
            const std::unique_ptr<DestinoImpresion> destino = DestinoElegido(ImpresoraActual());
            for (const PaginaGrabada& pagina : paginas) destino->ImprimirCopia(pagina);
            destino->Terminar();
        }
        escritura.push_back(reloj.nsecsElapsed() / 1e6);

        reloj.restart();
        ImprimirQV::ImprimirSeleccion();
        completa.push_back(reloj.nsecsElapsed() / 1e6);
    }
    const double g = MejorMs(grabacion), e = MejorMs(escritura), c = MejorMs(completa);
    std::printf("Formulario 073, %d declaraciones x %d copias = %d páginas (mejor de %d vueltas)\n", kDeclaraciones,
                kCopias, kPaginas, kVueltas);
    std::printf("  página grabada (carga + dibujo):      %8.1f ms  %6.2f ms/página\n", g, g / kPaginas);
    std::printf("  escritura del PDF de esas páginas:    %8.1f ms  %6.2f ms/página\n", e, e / kPaginas);
    std::printf("  impresión completa a un PDF:          %8.1f ms  %6.2f ms/página\n", c, c / kPaginas);
    std::printf("  completa / (grabada + escritura):     %8.2f\n", c / (g + e));
    std::printf("  tamaño del PDF: %lld bytes\n", static_cast<long long>(QFile(pdf).size()));
    return 0;
}
