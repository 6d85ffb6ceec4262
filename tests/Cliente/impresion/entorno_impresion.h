#pragma once

// Surroundings of the printing tests: fresh databases, the program's paths,
// Spanish (which brings its number conventions), a known declarant and print job,
// and a destination that keeps each copy that reaches it.

#include <gtest/gtest.h>

#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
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
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "tests/apoyo/almacen_idioma_memoria.h"
#include "tests/apoyo/bases_prueba.h"

namespace Pruebas {

// Keeps every copy that a run sends with the name of its job, and counts the
// runs ended.
class DestinoGrabadoImpresion : public DestinoImpresion {
public:
    DestinoGrabadoImpresion(std::vector<QList<Primitiva>>& copias, QStringList& nombres, int& terminadas)
        : copias_(copias), nombres_(nombres), terminadas_(terminadas) {}
    bool ImprimirCopia(const PaginaGrabada& copia, const QString& nombre) override {
        copias_.push_back(copia.Primitivas());
        nombres_.append(nombre);
        return true;
    }
    void Terminar() override { ++terminadas_; }

private:
    std::vector<QList<Primitiva>>& copias_;
    QStringList& nombres_;
    int& terminadas_;
};

// A primitive as a table of the forms gives it.
struct Esperada {
    const char* nombre;
    std::vector<double> numeros;
    QString texto = {};
};

inline bool Igual(const Primitiva& p, const Esperada& e) {
    if (p.nombre != QLatin1String(e.nombre) || p.texto != e.texto) return false;
    if (static_cast<std::size_t>(p.numeros.size()) < e.numeros.size()) return false;
    for (std::size_t i = 0; i < e.numeros.size(); ++i)
        if (std::abs(p.numeros[static_cast<qsizetype>(i)] - e.numeros[i]) > 1e-9) return false;
    return true;
}

inline std::string Describir(const Primitiva& p) {
    QString numeros;
    for (double n : p.numeros) numeros += QString::number(n) + QLatin1Char(' ');
    return (p.nombre + QStringLiteral("(") + numeros.trimmed() + QStringLiteral(") \"") + p.texto +
            QStringLiteral("\" ") + p.fuente.cara + QLatin1Char(' ') + QString::number(p.fuente.puntos) +
            (p.fuente.negrita ? QStringLiteral(" negrita") : QString()) +
            (p.fuente.cursiva ? QStringLiteral(" cursiva") : QString()))
        .toStdString();
}

// The expected primitives stand one after the other, in this order, somewhere
// in what was drawn.
inline ::testing::AssertionResult ContieneTramo(const QList<Primitiva>& dibujadas,
                                                const std::vector<Esperada>& esperadas) {
    for (qsizetype inicio = 0; inicio + static_cast<qsizetype>(esperadas.size()) <= dibujadas.size(); ++inicio) {
        if (!Igual(dibujadas[inicio], esperadas.front())) continue;
        for (std::size_t i = 1; i < esperadas.size(); ++i)
            if (!Igual(dibujadas[inicio + static_cast<qsizetype>(i)], esperadas[i]))
                return ::testing::AssertionFailure()
                       << "en la posición " << i << " se dibujó " << Describir(dibujadas[inicio + qsizetype(i)]);
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no se dibujó el primero: " << esperadas.front().nombre << " "
                                         << esperadas.front().texto.toStdString();
}

// The one primitive with this name and text; a failure when there is none or several.
inline const Primitiva* Unica(const QList<Primitiva>& dibujadas, const char* nombre, const QString& texto) {
    const Primitiva* hallada = nullptr;
    for (const Primitiva& p : dibujadas) {
        if (p.nombre != QLatin1String(nombre) || p.texto != texto) continue;
        if (hallada) {
            ADD_FAILURE() << "más de un " << nombre << " \"" << texto.toStdString() << "\"";
            return nullptr;
        }
        hallada = &p;
    }
    if (!hallada) ADD_FAILURE() << "ningún " << nombre << " \"" << texto.toStdString() << "\"";
    return hallada;
}

class EntornoImpresion : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's printer writes a new file of the test's own: the
        // options dialog then has somewhere to print, printer or not.
        ASSERT_TRUE(carpetaImpresion.isValid());
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(carpetaImpresion.filePath(QStringLiteral("impresion.pdf")));
        GeneralQV::RutaMdbMod = QString::fromStdString(bases.Usuario());
        GeneralQV::RutaMdbLec = QString::fromStdString(bases.Referencia());
        IdiomaEnMemoria(QStringLiteral("C"));
        GeneralQV::PuntosModales::Limpiar();
        gDeclarante() = cQVDeclarante{};
        cQVDeclarante& d = gDeclarante();
        d.CSDE = 1;
        d.TipEmp = QStringLiteral("B");
        d.NIF = QStringLiteral("B12345674");
        d.Nombre = QStringLiteral("RECREATIVOS ÑANDÚ SL");
        d.EmpOpe = QStringLiteral("B0042");
        d.Siglas = QStringLiteral("CL");
        d.Domicilio = QStringLiteral("MAYOR");
        d.Numero = 12;
        d.Piso = QStringLiteral("2");
        d.Mano = QStringLiteral("IZ");
        d.Telepre = 943;
        d.TelNum = 123456;
        d.Munici = QStringLiteral("HARRIZURI/PEÑALBERA");
        d.Provin = 28;
        d.CPost = 1001;
        gImprimir() = cQVImprimir{};
        cQVImprimir& i = gImprimir();
        i.Ejercicio = 2005;
        i.Periodo = 1;
        i.FechaPresentacion = QStringLiteral("15/01/2005");
        i.NUMPER = QStringLiteral("B01234");
        i.NUMREG = QStringLiteral("M-123");
        i.NOMMOD = QStringLiteral("SUPER FRUTAS");
        i.SERIE = QStringLiteral("SR-99");
        i.FECPER = 20040315;
        i.INIF = QStringLiteral("12345678Z");
        i.INOMBRE = QStringLiteral("BAR ARANA");
        i.IDIRLOC = QStringLiteral("PLAZA NUEVA");
        i.INUMLOC = 3;
        i.INOMLOC = QStringLiteral("ARANA");
        i.INOMMUN = QStringLiteral("LOIATXO/LOYACHO");
        i.ICODPOS = 60019;
        i.INOMPRO = QStringLiteral("VALDORA");
        i.Tanual = 123456;
        i.Ranual = 0;
        i.Cuota = 5;
        i.Recargo = -250;
        i.TotalIng = 100000000;
        gGenDec() = cQVGenDec{};
        gDeclaraciones_73K() = cQVDeclaraciones_73K{};
        gMaquinas_73K() = cQVMaquinas_73K{};
        ImprimirQV::PonerDestino(
            [this] { return std::make_unique<DestinoGrabadoImpresion>(copias, nombresTrabajos, terminadas); });
    }

    void TearDown() override {
        ImpresoraActual().setOutputFileName({});
        ImprimirQV::PonerDestino({});
        ImprimirQV::PonerComprobacion73K({});
        GeneralQV::PuntosModales::Limpiar();
        IdiomaEnMemoria(QStringLiteral("C"));
        gFecha().PonerAlmacen(nullptr);
        QLocale::setDefault(QLocale::system());
        GeneralQV::RutaMdbMod.clear();
        GeneralQV::RutaMdbLec.clear();
    }

    // The texts of the program's own messages shown so far.
    static QStringList TextosMensajes() {
        QStringList textos;
        for (const QStringList& aviso : GeneralQV::PuntosModales::Preguntas(QStringLiteral("Mensaje")))
            textos.append(aviso.at(0));
        return textos;
    }

    static QList<Primitiva> Dibujar(int tipo, ImprimirQV::Formulario formulario) {
        PaginaGrabada pagina;
        ImprimirQV::DibujarEjemplar(pagina, tipo, formulario);
        return pagina.Primitivas();
    }

    // Makes the current declaration a form-73K entry (movement 0), with its
    // account both as a 20-digit code and as an IBAN.
    static void Declaracion73K() {
        gGenDec().Declaracion = 1;
        cQVDeclaraciones_73K& d = gDeclaraciones_73K();
        d.TipoMov = 0;
        d.EntidadCC = QStringLiteral("2100");
        d.OficinaCC = QStringLiteral("0001");
        d.DigControlCC = QStringLiteral("23");
        d.NumeroCC = QStringLiteral("0123456789");
        d.CTADOM = QStringLiteral("ES7921000001230123456789");
    }

    // Machines 1..n of the form-73K declaration with permits P0001.., marks
    // from the given letters in turn.
    static void Maquinas(int cuantas, const std::vector<Comun::Variant>& marcas = {Comun::Variant(" ")}) {
        Comun::Variant buffer = Comun::Variant::Arreglo(0, 4, 0, cuantas);
        for (int i = 1; i <= cuantas; ++i) {
            buffer(0, i) = i;
            buffer(1, i) = 7;
            buffer(2, i) = QStringLiteral("P%1").arg(i, 4, 10, QChar('0')).toStdString();
            buffer(3, i) = marcas[static_cast<std::size_t>(i - 1) % marcas.size()];
        }
        gMaquinas_73K().BufferMaquinas_73K = buffer;
    }

    // The relation row of a form-073 declaration of the declarant with key 1,
    // alone: a declaration whose editor never saved it.
    void Relacion073(int clave, const std::string& permiso, int ejercicio, int periodo) const {
        BasesPrueba::Ejecutar(bases.Usuario(),
                              "INSERT INTO T02_RelacionDeclaraciones (T02_CSCI, T02_CSDE, T02_EJERCICIO, T02_PERIODO, "
                              "T02_NUMPER) VALUES (" +
                                  std::to_string(clave) + ", 1, " + std::to_string(ejercicio) + ", " +
                                  std::to_string(periodo) + ", '" + permiso + "')");
    }
    // A form-073 declaration of the declarant with key 1, with its detail row.
    void Declaracion073(int clave, const std::string& permiso, int ejercicio, int periodo, const std::string& modelo,
                        int total) const {
        Relacion073(clave, permiso, ejercicio, periodo);
        BasesPrueba::Ejecutar(bases.Usuario(),
                              "INSERT INTO T03_DECLARACIONES (T03_CSCI, T03_NOMMOD, T03_TOTALING) VALUES (" +
                                  std::to_string(clave) + ", '" + modelo + "', " + std::to_string(total) + ")");
    }

    BasesPrueba bases;
    QTemporaryDir carpetaImpresion;
    std::vector<QList<Primitiva>> copias;
    QStringList nombresTrabajos;
    int terminadas = 0;
};

}  // namespace Pruebas
