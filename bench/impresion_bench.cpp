// Printing to a PDF file as the program prints:
// - one declaration, its three copies on three pages of one PDF: form 073,
//   form 73K with a 20-digit account and form 73K with an IBAN;
// - a batch of 100 form-073 declarations x 3 copies, 300 pages in one PDF,
//   beside its two halves: drawing the pages on the recording page (with
//   each declaration loaded) and writing the PDF of those recorded pages.
// Each is run many times; the report gives the median and the range
// (fastest to slowest) of the wall-clock and of the CPU time, per page.

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/impresion/ImprimirQV.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/destino_impresion.h"
#include "Cliente/impresion/dibujo.h"
#include "Cliente/impresion/pagina_grabada.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "programa_bench.h"

namespace {

constexpr int kDeclaraciones = 100;
constexpr int kCopias = 3;
constexpr int kPaginasLote = kDeclaraciones * kCopias;
constexpr int kVueltasLote = 7;
constexpr int kVueltasUna = 31;
constexpr int kMaquinas73K = 30;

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
               "', 'PLAZA NUEVA', 3, 'LOCAL " + k + "', 'LOIATXO/LOYACHO', 60019, 'VALDORA', 360000, 36000, 90000, "
               "9000, 99000);";
    }
    Sql(GeneralQV::RutaMdbMod, sql + "COMMIT;");
}

// The declarant, the print job with its three copies and selection, and a
// form-73K declaration with its machines.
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
    d.Munici = QStringLiteral("HARRIZURI/PEÑALBERA");
    d.Provin = 60;
    d.CPost = 60012;
    cQVImprimir& i = gImprimir();
    i.Periodo = 1;
    i.FechaPresentacion = QStringLiteral("15/01/2005");
    i.Administracion = i.Interesado = i.Borrador = true;
    Comun::Variant seleccion = Comun::Variant::Arreglo(0, 1, 0, kDeclaraciones - 1);
    for (int n = 0; n < kDeclaraciones; ++n) {
        seleccion(0, n) = std::to_string(n + 1);
        seleccion(1, n) = QStringLiteral("B%1").arg(n + 1).toStdString();
    }
    i.vBufferImprimir = seleccion;

    cQVDeclaraciones_73K& k = gDeclaraciones_73K();
    k.TipoMov = 0;
    k.EntidadCC = QStringLiteral("2100");
    k.OficinaCC = QStringLiteral("0001");
    k.DigControlCC = QStringLiteral("23");
    k.NumeroCC = QStringLiteral("0123456789");
    k.CTADOM = QStringLiteral("ES7921000001230123456789");
    Comun::Variant maquinas = Comun::Variant::Arreglo(0, 4, 0, kMaquinas73K);
    for (int m = 1; m <= kMaquinas73K; ++m) {
        maquinas(0, m) = m;
        maquinas(1, m) = 7;
        maquinas(2, m) = QStringLiteral("P%1").arg(m, 4, 10, QLatin1Char('0')).toStdString();
        maquinas(3, m) = " ";
    }
    gMaquinas_73K().BufferMaquinas_73K = maquinas;
}

// The copies of the whole selection drawn on recording pages, each
// declaration loaded as the program loads it.
std::vector<PaginaGrabada> Grabar() {
    std::vector<PaginaGrabada> paginas;
    paginas.reserve(kPaginasLote);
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

// Wall-clock and CPU time of the whole process, in milliseconds.
struct Tiempo {
    double pared = 0;
    double cpu = 0;
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The times of each run of `trabajo`; `preparar` runs before each, untimed.
std::vector<Tiempo> Medir(int vueltas, const std::function<void()>& trabajo,
                          const std::function<void()>& preparar = {}) {
    std::vector<Tiempo> tiempos;
    for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
        if (preparar) preparar();
        QElapsedTimer reloj;
        const double cpu = CpuMs();
        reloj.start();
        trabajo();
        tiempos.push_back({reloj.nsecsElapsed() / 1e6, CpuMs() - cpu});
    }
    return tiempos;
}

// "median (fastest-slowest)" of one measure, per page.
void Informar(const char* que, const std::vector<Tiempo>& tiempos, int paginas) {
    auto linea = [&](double Tiempo::*campo) {
        std::vector<double> v;
        for (const Tiempo& t : tiempos) v.push_back(t.*campo / paginas);
        std::sort(v.begin(), v.end());
        char texto[64];
        std::snprintf(texto, sizeof texto, "%6.2f (%5.2f-%5.2f)", v[v.size() / 2], v.front(), v.back());
        return std::string(texto);
    };
    std::printf("  %-44s %s   %s\n", que, linea(&Tiempo::pared).c_str(), linea(&Tiempo::cpu).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const Bench::ProgramaBench programa(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QTemporaryDir carpeta;
    PrepararBases(carpeta);
    PrepararTrabajo();
    const QString pdf = carpeta.filePath(QStringLiteral("formularios.pdf"));
    ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
    ImpresoraActual().setOutputFileName(pdf);

    // One declaration as its editor or list prints it: the copies of the one
    // loaded in the print job or shown in the form-73K list.
    gImprimir().CSCI = 1;
    gImprimir().NUMPER = QStringLiteral("B1");
    gImprimir().CargarDeclaracion();
    auto una = [](int declaracion, std::int16_t ejercicio) {
        return [=] {
            gGenDec().Declaracion = declaracion;
            gImprimir().Ejercicio = ejercicio;
        };
    };
    auto imprimirUna = [] {
        if (gImprimir().Ejercicio > 2014)
            ImprimirQV2015::ImprimirDeclaracion();
        else
            ImprimirQV::ImprimirDeclaracion();
    };
    // The program's first print also loads its fonts and pictures.
    una(0, 2005)();
    imprimirUna();
    const auto f073 = Medir(kVueltasUna, imprimirUna, una(0, 2005));
    const auto f73k = Medir(kVueltasUna, imprimirUna, una(1, 2005));
    const auto f73kIban = Medir(kVueltasUna, imprimirUna, una(1, 2015));

    gGenDec().Declaracion = 0;
    gImprimir().Ejercicio = 2005;
    std::vector<PaginaGrabada> paginas;
    const auto grabacion = Medir(kVueltasLote, [&] { paginas = Grabar(); });
    const auto escritura = Medir(kVueltasLote, [&] {
        const std::unique_ptr<DestinoImpresion> destino = DestinoElegido(ImpresoraActual());
        for (const PaginaGrabada& pagina : paginas) destino->ImprimirCopia(pagina, {});
        destino->Terminar();
    });
    const auto lote = Medir(kVueltasLote, [] { ImprimirQV::ImprimirSeleccion(); });

    std::printf("Printing to a PDF file, ms per page: median (fastest-slowest), wall-clock then CPU\n");
    std::printf("One declaration, 3 copies = 3 pages in one PDF (%d runs)\n", kVueltasUna);
    Informar("form 073", f073, kCopias);
    Informar("form 73K, 20-digit account", f73k, kCopias);
    Informar("form 73K, IBAN", f73kIban, kCopias);
    std::printf("%d declarations x %d copies = %d pages in one PDF (%d runs)\n", kDeclaraciones, kCopias,
                kPaginasLote, kVueltasLote);
    Informar("recorded pages (load and draw)", grabacion, kPaginasLote);
    Informar("PDF of those recorded pages", escritura, kPaginasLote);
    Informar("whole print into one PDF", lote, kPaginasLote);
    std::printf("PDF of the batch: %lld bytes\n", static_cast<long long>(QFile(pdf).size()));
    return 0;
}
