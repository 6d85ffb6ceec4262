/*
 * Runs the import of the declarants' transfer file against a test database, from the splitting of
 * lines to the stored rows, the counters, the error log and the progress bar. A test builds
 * 148-character lines, changes the fields it cares about, encodes them in the ANSI code page and
 * imports the file through a window whose check box decides whether replacements are asked about.
 * The outcome is then read from the shared gImportaciones() buffer, the Errores.log beside the
 * file, the recorded dialogs and the database. The language offset and the prepared answers are
 * global state, so they must be set before a run, and the offset is put back right after it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QEvent>
#include <QTest>

#include <sys/stat.h>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/intercambio/ExporacionQV.h"
#include "Cliente/intercambio/ImportacionQV.h"
#include "Cliente/intercambio/codificacion_ansi.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "tests/Cliente/intercambio/intercambio_prueba.h"
#include "tests/apoyo/errores.h"
#include "tests/apoyo/limite_escritura.h"

namespace Pruebas {
namespace {

// A valid line of the transfer file, with the fields given in `cambios`
// (start from 1, text) written over it. Its operator-company number is made
// of the NIF's last digits: each new NIF brings a number of its own.
QString Linea(const QString& nif, std::initializer_list<std::pair<int, QString>> cambios = {}) {
    // The last five digits of the NIF make the company number: 12345678A gives OB45678. Without
    // this, two new declarants in one file would share a number and the second would be refused.
    QString cifras;
    for (const QChar c : nif)
        if (c.isDigit()) cifras += c;
    // The widths add up to 148: type 1, company 7, NIF 9, name 40, street type 2, street 30,
    // number 5, letter, stair and floor 2 each, hand 3, province 2, postal code 5, municipality 3
    // and its name 25, prefix 3, telephone 7. The NIF must be nine characters long, or every field
    // after it moves.
    QString linea = "B" "OB" + cifras.right(5).rightJustified(5, '0') + nif +
                    QString("EMPRESA ÑANDÚ").leftJustified(40) + "CL" +
                    QString("MAYOR").leftJustified(30) + "00012" "A " "1 " "3 " "IZQ" "60" "60001" "007" +
                    QString("HARRIZURI/PEÑALBERA").leftJustified(25) + "945" "1234567";
    // As many characters are replaced as the text has, so the line keeps its length while the text
    // fits in it. A text shorter than its field leaves the rest of the old value: a tab at 18
    // changes just the first letter of the name. To blank a field, its full width of spaces must
    // be given.
    for (const auto& [inicio, texto] : cambios) linea.replace(inicio - 1, texto.size(), texto);
    return linea;
}

// The end is put after the last line too. Tests that need a last line without an end, or mixed
// ends, join the bytes themselves.
QByteArray Fichero(const QStringList& lineas, const char* fin = "\r\n") {
    QByteArray bytes;
    for (const QString& linea : lineas) bytes += Intercambio::CodificarAnsi(linea) + fin;
    return bytes;
}

// The five counters are, in order, declarants added, lines rejected, declarants replaced,
// replacements declined by the user, and lines dealt with. In these tests the fifth is the sum of
// the other four. The buffer lives outside the window and keeps its values until the next run.
std::vector<std::int32_t> Contadores() {
    const Comun::Variant& resultado = gImportaciones().vBufferImportados;
    std::vector<std::int32_t> valores;
    for (int i = 0; i <= 4; ++i) valores.push_back(resultado(i).CLng());
    return valores;
}

class Importacion : public PruebaIntercambio {
protected:
    // Returns whether the run reached its end, not whether every line was good: a file with
    // rejected lines still gives true. The input is written anew at each call, while the database
    // and the recorded dialogs carry over from one call to the next within a test.
    bool Importar(const QByteArray& contenido, bool automatico = false) {
        Escribir(Ruta("Declaran.txt"), contenido);
        ventana.automatico->setChecked(automatico);
        return ImportacionQV::Import(Ruta("Declaran.txt"), &ventana).completa;
    }
    // The log is decoded with the same code page as the data file. Empty parts are dropped, so the
    // CR LF that ends the last message does not add an empty entry.
    QStringList Registro() const {
        return Intercambio::DecodificarAnsi(Leer(Ruta("Errores.log"))).split("\r\n", Qt::SkipEmptyParts);
    }
    // Needs a stored row with exactly this spelling of the NIF. With two declarants under one NIF
    // it gives whichever row comes first.
    std::string Nombre(const QString& nif) const {
        return Consulta("SELECT T01_NOMBRE FROM T01_DECLARANTES WHERE T01_NIF = '" + nif.toStdString() + "'")
            .at(0)
            .CStr();
    }

    VentanaIntercambioPrueba ventana;
};

TEST_F(Importacion, IdaYVueltaDejaLosDeclarantesIgualesCampoACampo) {
    DeclaranteCompleto(NifConLetra(1), "AÑORANZA ÁLAMO ÇÜ SL", "HARRIZURI/PEÑALBERA", 7);
    // The leading blanks belong to the name and have to come back: trimming both sides on import
    // would lose them. The update below adds empty texts and a zero prefix to the second
    // declarant, values that a fixed-width field can show merely as blanks or zeros.
    DeclaranteCompleto(NifConLetra(2), "  BEGOÑA", "ÉBANO", 255);
    Sql("UPDATE T01_DECLARANTES SET T01_EMPOPE = 'OB54321', T01_LETRA = '', T01_MANO = '', T01_TELEPRE = 0 "
        "WHERE T01_CSDE = 2");
    Comun::Variant claves = Comun::Variant::Arreglo(0, 1);
    // Exported in reverse, so the keys given by the second database need not match those of the
    // first. The comparison is therefore ordered by NIF and leaves the key out.
    claves(0) = std::int32_t{2};
    claves(1) = std::int32_t{1};
    gExportaciones().vBufferDtes = claves;
    ventana.fichero->setText(Ruta("Declaran.txt"));
    ASSERT_EQ(ExporacionQV::ExportarDeclarantes(&ventana), ExporacionQV::ResultadoExportacion::Completa);
    EXPECT_TRUE(Leer(Ruta("Declaran.txt")).contains("A\xD1ORANZA \xC1LAMO \xC7\xDC SL"));

    BasesPrueba otra;
    // Points the import at an empty database. Against the first one both lines would replace their
    // own declarants, and equal rows would prove nothing.
    GeneralQV::RutaMdbMod = QString::fromStdString(otra.Usuario());
    VentanaIntercambioPrueba importacion;
    ASSERT_TRUE(ImportacionQV::Import(Ruta("Declaran.txt"), &importacion).completa);

    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{2, 0, 0, 0, 2}));
    // Each row becomes one text, so a single comparison covers all its fields. The two typeof
    // values at the end also catch a number that came back stored as text, which would look the
    // same when joined.
    const std::string columnas =
        "SELECT T01_TIPEMP || '|' || T01_EMPOPE || '|' || T01_NIF || '|' || T01_NOMBRE || '|' || T01_SIGLAS || '|' "
        "|| T01_VIAPUB || '|' || T01_NUMERO || '|' || T01_LETRA || '|' || T01_ESCALE || '|' || T01_PISO || '|' || "
        "T01_MANO || '|' || T01_CODPRO || '|' || T01_CODPOS || '|' || T01_CODMUN || '|' || T01_NOMMUN || '|' || "
        "T01_TELEPRE || '|' || T01_TELENUM || '|' || typeof(T01_CODMUN) || typeof(T01_TELENUM) "
        "FROM T01_DECLARANTES ORDER BY T01_NIF";
    const auto antes = BasesPrueba::Consultar(bases.Usuario(), columnas);
    const auto despues = BasesPrueba::Consultar(otra.Usuario(), columnas);
    ASSERT_EQ(despues.size(), 2u);
    for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(despues[i].CStr(), antes[i].CStr());
}

TEST_F(Importacion, CadaLineaMalaSeRegistraConSuCodigoYLasBuenasSeImportan) {
    struct Caso {
        QString linea;
        std::vector<int> codigos;
    };
    // Each case starts from a valid line and lists the codes expected, in the order in which they
    // reach the log. One line can bring several: a blank province gives 10 for not being a number
    // and then 4, and a blank street type with a blank street gives 8 twice. Code 20 is the
    // exception, given once even when two fields hold control characters. The NIFs differ from
    // case to case, so a rejection cannot come from a repeated declarant.
    const std::vector<Caso> casos = {
        {Linea("12345678A"), {1}},
        {Linea(NifConLetra(11), {{18, QString(40, ' ')}}), {2}},
        {Linea(NifConLetra(12), {{104, "  "}}), {10, 4}},
        {Linea(NifConLetra(13), {{114, QString(25, ' ')}}), {7}},
        {Linea(NifConLetra(14), {{58, "  "}, {60, QString(30, ' ')}}), {8, 8}},
        {Linea(NifConLetra(15), {{90, "12a45"}}), {9}},
        {Linea(NifConLetra(16), {{104, "6x"}}), {10}},
        {Linea(NifConLetra(17), {{106, "6000x"}}), {11}},
        {Linea(NifConLetra(18), {{139, "ABC"}}), {12}},
        {Linea(NifConLetra(19), {{142, "12345-7"}}), {13}},
        {Linea(NifConLetra(20)) + "X", {14}},
        {Linea(NifConLetra(21), {{111, "999"}}), {15}},
        {Linea(NifConLetra(22), {{111, "+07"}}), {15}},
        {Linea(NifConLetra(23), {{1, " "}}), {16, 17}},
        {Linea(NifConLetra(24), {{1, "b"}, {2, "Ob12345"}}), {17, 17}},
        {Linea(NifConLetra(25), {{2, QString(7, ' ')}}), {18, 17}},
        // a control character in a text field, noted once a line
        {Linea(NifConLetra(26), {{18, "\t"}}), {20}},
        {Linea(NifConLetra(27), {{18, QString("ACME") + QChar(0) + "SL"}}), {20}},
        {Linea(NifConLetra(28), {{2, "OB12\x1f" "45"}}), {20}},
        {Linea(NifConLetra(29), {{58, "C\x01"}, {60, "MAYOR\x7f"}}), {20}},
        {Linea(NifConLetra(30), {{95, "\x1b"}, {101, "I\tQ"}}), {20}},
        {Linea(NifConLetra(31), {{97, "\v"}}), {20}},
        {Linea(NifConLetra(32), {{99, "\f"}}), {20}},
        {Linea(NifConLetra(33), {{114, QString(25, QChar(0))}}), {20}},
        // what the code page's unassigned byte 0x81 reads as
        {Linea(NifConLetra(34), {{18, QString(QChar(0x81))}}), {20}},
    };
    QStringList lineas{Linea(NifConLetra(1))};
    for (const Caso& caso : casos) lineas << caso.linea;
    // Blanks on both sides of a number are accepted: this house number must be stored as 7.
    lineas << Linea(NifConLetra(2), {{90, "  7  "}});

    for (const std::int16_t idioma : {std::int16_t{0}, std::int16_t{1000}}) {
        SCOPED_TRACE(idioma);
        // The second pass needs an empty table again, or its two good lines would count as
        // replacements.
        Sql("DELETE FROM T01_DECLARANTES");
        GeneralQV::IdiomaOffset = idioma;
        EXPECT_TRUE(Importar(Fichero(lineas)));
        GeneralQV::IdiomaOffset = 0;

        const int malas = static_cast<int>(casos.size());
        // One line is one rejection however many codes it has; the log, not the counter, holds one
        // entry per code.
        EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{2, malas, 0, 0, malas + 2}));
        EXPECT_EQ(Declarantes(), 2);
        EXPECT_EQ(Consulta("SELECT T01_NUMERO FROM T01_DECLARANTES WHERE T01_NIF = '" +
                           NifConLetra(2).toStdString() + "'")[0]
                      .CLng(),
                  7);
        QStringList esperado;
        for (int i = 0; i < malas; ++i) {
            // IDI and MensajeError choose the language at the moment they are called, so the
            // expected texts have to be built under the same offset as the run.
            GeneralQV::IdiomaOffset = idioma;
            const QString prefijo = GeneralQV::IDI("Linea %1 - NIF %2: ", "Lerroa %1 - IFK %2: ")
                                        .arg(i + 2)
                                        .arg(casos[i].linea.mid(8, 9));
            for (int codigo : casos[i].codigos) esperado << prefijo + ImportacionQV::MensajeError(codigo);
            GeneralQV::IdiomaOffset = 0;
        }
        // An exact match also proves that the log is begun anew at each run: messages kept from
        // the Spanish pass would make the Basque one fail.
        EXPECT_EQ(Registro(), esperado);
        // The control character's line as the user reads it in the log.
        const QString nif = casos[16].linea.mid(8, 9);
        EXPECT_TRUE(Registro().contains(
            idioma == 0 ? "Linea 18 - NIF " + nif +
                              ": Un campo de texto contiene un carácter de control (un tabulador, por ejemplo)"
                        : "Lerroa 18 - IFK " + nif +
                              ": Testu-eremu batek kontrol-karaktere bat du (tabulazio bat, adibidez)"));
    }
    // The Basque pass ran last, so its log is the one on disk, although the offset is already back
    // at 0.
    EXPECT_EQ(Registro().at(0), "Lerroa 2 - IFK 12345678A: IFZ okerra da edo kontrol-digitua falta zaio");
}

TEST_F(Importacion, LineaCortaSeLeeRellenaYLineaLargaEsElCodigo14) {
    // 138 characters leave out the prefix and the telephone, which begin at 139 and 142. They are
    // read as blanks and fail as numbers, with codes 12 and 13; the short length is not an error
    // in itself.
    const QString corta = Linea(NifConLetra(1)).left(138);
    // Two blanks too many are enough for code 14: the length is judged before any trimming, and
    // 150 is not 148.
    const QString larga = Linea(NifConLetra(2)) + "  ";
    EXPECT_TRUE(Importar(Fichero({corta, larga, Linea(NifConLetra(3))})));

    // Two lines rejected although the log holds three messages, because the short line has two of
    // them.
    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{1, 2, 0, 0, 3}));
    EXPECT_EQ(Registro(),
              QStringList({"Linea 1 - NIF " + NifConLetra(1) + ": El Prefijo debe ser numérico",
                           "Linea 1 - NIF " + NifConLetra(1) + ": El Número de Teléfono debe ser numérico",
                           "Linea 2 - NIF " + NifConLetra(2) +
                               ": El registro que se desea importar carece de la longitud requerida."}));
}

TEST_F(Importacion, FinDeLineaSoloLfYUltimaLineaSinFin) {
    // Line ends of LF alone, and a last line that stops with the file: it must be read like the
    // others.
    QByteArray bytes = Fichero({Linea(NifConLetra(1))}, "\n") + Intercambio::CodificarAnsi(Linea(NifConLetra(2)));
    EXPECT_TRUE(Importar(bytes));
    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{2, 0, 0, 0, 2}));
    EXPECT_EQ(Nombre(NifConLetra(1)), "EMPRESA ÑANDÚ");
}

TEST_F(Importacion, UnFinDeLineaEsCrLfLfOUnCrSolo) {
    // The ends are, in turn, CR, LF, CR followed by CR LF, and CR. That makes five lines, the
    // fourth empty. The final CR closes the fourth declarant's line and does not open a sixth.
    const QByteArray bytes = Intercambio::CodificarAnsi(Linea(NifConLetra(1)) + "\r" + Linea(NifConLetra(2)) + "\n" +
                                                        Linea(NifConLetra(3)) + "\r\r\n" + Linea(NifConLetra(4)) +
                                                        "\r");
    EXPECT_TRUE(Importar(bytes));
    // The line between the lone CR and the CR LF is an empty line.
    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{4, 1, 0, 0, 5}));
    EXPECT_EQ(Nombre(NifConLetra(4)), "EMPRESA ÑANDÚ");
    // The empty line is padded like any short line, so the NIF in its message is nine blanks, and
    // it keeps its place in the numbering.
    EXPECT_TRUE(Registro().at(0).startsWith("Linea 4 - NIF " + QString(9, ' ') + ": "))
        << Registro().at(0).toStdString();
}

// With no LF in the file, every line is read: a reader that stopped at the
// first would import one line and count one, with nothing amiss in the counters.
TEST_F(Importacion, UnFicheroSinLfSeLeeEnteroPorSusCr) {
    for (const int lineas : {2, 3}) {
        for (const bool crFinal : {true, false}) {
            SCOPED_TRACE(std::to_string(lineas) + (crFinal ? " CR at the end" : " no end"));
            Sql("DELETE FROM T01_DECLARANTES");
            QStringList texto;
            for (int i = 1; i <= lineas; ++i) texto << Linea(NifConLetra(i));
            const QByteArray bytes = Intercambio::CodificarAnsi(texto.join('\r') + (crFinal ? "\r" : ""));
            ASSERT_FALSE(bytes.contains('\n'));
            EXPECT_TRUE(Importar(bytes));
            EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{lineas, 0, 0, 0, lineas}));
            EXPECT_EQ(Declarantes(), lineas);
            EXPECT_EQ(Nombre(NifConLetra(lineas)), "EMPRESA ÑANDÚ");
            // The bar's maximum comes from the number of lines, so counting them has to recognise
            // a lone CR just as reading them does.
            EXPECT_EQ(ventana.barra->maximum(), lineas);
        }
    }
}

// Two declarants of the company types B and C may share a NIF: exported and
// imported again, each line replaces its own declarant, who keeps what it owns.
TEST_F(Importacion, DosDeclarantesDeUnNifVuelvenCadaUnoASuSitio) {
    const QString nif = NifConLetra(1);
    const std::int32_t b = Declarante(nif, "SALONES B", "OB11111");
    const std::int32_t c = Declarante(nif, "CASINO C", "OC22222", OtraProvincia(), "OTRO");
    // The two declarants own different numbers of declarations and census rows. If an import took
    // one for the other, or deleted and inserted instead of updating, the counts or the keys in
    // the summary would change.
    Declaracion073(b, 2014, 1, "BS0001");
    Censo(b, "BS0001");
    Declaracion073(c, 2014, 2, "CS0001");
    Declaracion073(c, 2014, 3, "CS0002");
    Declaracion73K(c, 2014, 1);
    Censo(c, "CS0001");
    Censo(c, "CS0002");
    Comun::Variant claves = Comun::Variant::Arreglo(0, 1);
    claves(0) = b;
    claves(1) = c;
    gExportaciones().vBufferDtes = claves;
    ventana.fichero->setText(Ruta("Declaran.txt"));
    ASSERT_EQ(ExporacionQV::ExportarDeclarantes(&ventana), ExporacionQV::ResultadoExportacion::Completa);
    // Each declarant's row and how many declarations and census rows it owns.
    const std::string resumen =
        "SELECT d.T01_CSDE || '|' || T01_TIPEMP || '|' || T01_EMPOPE || '|' || T01_NIF || '|' || T01_NOMBRE || '|' "
        "|| T01_SIGLAS || '|' || T01_VIAPUB || '|' || T01_NUMERO || '|' || T01_CODPRO || '|' || T01_CODPOS || '|' "
        "|| T01_CODMUN || '|' || T01_NOMMUN || '|' "
        "|| (SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE T02_CSDE = d.T01_CSDE) || '|' "
        "|| (SELECT COUNT(*) FROM T05_DECLARACIONES_73K WHERE T05_CSDE = d.T01_CSDE) || '|' "
        "|| (SELECT COUNT(*) FROM T04_CENSO WHERE T04_CSDE = d.T01_CSDE) "
        "FROM T01_DECLARANTES AS d ORDER BY d.T01_CSDE";
    const auto antes = Consulta(resumen);
    ASSERT_EQ(antes.size(), 2u);

    // The table is not reset between the passes: importing what was exported must change nothing,
    // so the second pass starts from the same rows as the first.
    for (const bool automatico : {true, false}) {
        SCOPED_TRACE(automatico ? "automatic" : "asked");
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
        ventana.automatico->setChecked(automatico);
        ASSERT_TRUE(ImportacionQV::Import(Ruta("Declaran.txt"), &ventana).completa);
        EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{0, 0, 2, 0, 2}));
        // Asked once for each declarant, since both lines replace one; with the check box set
        // there is no question.
        EXPECT_EQ(Mensajes().size(), automatico ? 0 : 2);
        const auto despues = Consulta(resumen);
        ASSERT_EQ(despues.size(), antes.size());
        for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(despues[i].CStr(), antes[i].CStr());
    }
}

// A line that would add a declarant, with a new NIF or with a NIF stored
// under the other company type only, is refused as the editor refuses a new
// declarant: when its operator-company number is already stored. A line that
// replaces the declarant of its NIF and type keeps what it brings.
TEST_F(Importacion, UnDeclaranteNuevoNoTomaUnNumeroDeEmpresaOperadoraGuardado) {
    const QString deB = NifConLetra(1);
    const QString deC = NifConLetra(2);
    const QString nuevo = NifConLetra(3);
    const auto linea = [](const QString& nif, const char* tipo, const char* empOpe) {
        return Linea(nif, {{1, tipo}, {2, empOpe}, {18, QString("NUEVO").leftJustified(40)}});
    };
    // What each declarant is, with how many form-073 declarations it owns.
    const std::string guardadoB = "B OB11111 " + deB.toStdString() + " SALONES B 1";
    const std::string guardadoC = "C OC22222 " + deC.toStdString() + " CASINO C 0";
    // The order matters little here, but the names drive the expected counters below: a case ends
    // in exactly one of the three.
    enum Destino { Anadida, Rechazada, Sustituye };
    struct Caso {
        const char* que;
        QString linea;
        Destino destino;
        std::vector<std::string> declarantes;  // after the run, by key
    };
    // The first two cases bring a new NIF, the next three the NIF of the type B declarant under
    // type C, and the last two replace the type C declarant. For an addition the number must be
    // free even from the declarant with the same NIF: OB11111 is refused to its own NIF under the
    // other type. A replacement may bring OB11111 although the type B declarant has it.
    const Caso casos[] = {
        {"NIF nuevo, número libre", linea(nuevo, "B", "OB33333"), Anadida,
         {guardadoB, guardadoC, "B OB33333 " + nuevo.toStdString() + " NUEVO 0"}},
        {"NIF nuevo, número de otro declarante", linea(nuevo, "B", "OB11111"), Rechazada, {guardadoB, guardadoC}},
        {"NIF de otro tipo, número libre", linea(deB, "C", "OC33333"), Anadida,
         {guardadoB, guardadoC, "C OC33333 " + deB.toStdString() + " NUEVO 0"}},
        {"NIF de otro tipo, número de otro declarante", linea(deB, "C", "OC22222"), Rechazada,
         {guardadoB, guardadoC}},
        {"NIF de otro tipo, número del declarante de su NIF", linea(deB, "C", "OB11111"), Rechazada,
         {guardadoB, guardadoC}},
        {"declarante sustituido, número libre", linea(deC, "C", "OC33333"), Sustituye,
         {guardadoB, "C OC33333 " + deC.toStdString() + " NUEVO 0"}},
        {"declarante sustituido, número de otro declarante", linea(deC, "C", "OB11111"), Sustituye,
         {guardadoB, "C OB11111 " + deC.toStdString() + " NUEVO 0"}},
    };
    const QString razones[] = {"Este número de empresa operadora ya existe: lo tiene otro declarante",
                               "Enpresa operadorearen zenbaki hau lehendik badago: beste aitortzaile batek du"};
    const std::string declarantes =
        "SELECT T01_TIPEMP || ' ' || T01_EMPOPE || ' ' || T01_NIF || ' ' || T01_NOMBRE || ' ' || "
        "(SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE T02_CSDE = T01_CSDE) "
        "FROM T01_DECLARANTES ORDER BY T01_CSDE";

    for (const Caso& caso : casos) {
        for (const bool automatico : {true, false}) {
            for (const std::int16_t idioma : {std::int16_t{0}, std::int16_t{1000}}) {
                SCOPED_TRACE(std::string(caso.que) + (automatico ? ", automático" : ", preguntado") +
                             (idioma ? ", eu" : ", es"));
                // The declarations go first, together with their owners, so that the count at the
                // end of each row does not include any left from the run before.
                Sql("DELETE FROM T02_RelacionDeclaraciones");
                Sql("DELETE FROM T01_DECLARANTES");
                // Gives the type B declarant its one declaration, which has to survive in all the
                // cases.
                Declaracion073(Declarante(deB, "SALONES B", "OB11111"), 2014, 1, "BS0001");
                Declarante(deC, "CASINO C", "OC22222");
                GeneralQV::PuntosModales::Limpiar();
                GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
                GeneralQV::IdiomaOffset = idioma;
                EXPECT_TRUE(Importar(Fichero({caso.linea}), automatico));
                GeneralQV::IdiomaOffset = 0;

                std::vector<std::string> filas;
                for (const Comun::Variant& fila : Consulta(declarantes)) filas.push_back(fila.CStr());
                EXPECT_EQ(filas, caso.declarantes);
                // The comparisons turn into 0 or 1, so one of the first three counters is 1 and
                // the total is 1.
                EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{caso.destino == Anadida, caso.destino == Rechazada,
                                                                   caso.destino == Sustituye, 0, 1}));
                // Only a replacement is asked about.
                EXPECT_EQ(Mensajes().size(), !automatico && caso.destino == Sustituye ? 1 : 0);
                const QString prefijo = idioma ? "Lerroa 1 - IFK " : "Linea 1 - NIF ";
                EXPECT_EQ(Registro(), caso.destino == Rechazada
                                          ? QStringList{prefijo + caso.linea.mid(8, 9) + ": " + razones[idioma ? 1 : 0]}
                                          : QStringList{});
            }
        }
    }
}

// Spaces are the one kind of padding removed around a value. A tab, a form feed or a non-breaking
// space stays part of it, so it spoils a number but can also make up a whole name.
TEST_F(Importacion, SoloLosBlancosRodeanUnValor) {
    const QString nbsp(QChar(0x00A0));
    struct Caso {
        QString linea;
        std::vector<int> codigos;
    };
    // In the fifth case a tab as company type gives 17 alone, while a blank one gives 16 and 17:
    // the tab counts as a value, though a wrong one.
    const std::vector<Caso> casos = {
        {Linea(NifConLetra(1), {{90, "0001\t"}}), {9}},
        {Linea(NifConLetra(2), {{106, "\f6001"}}), {11}},
        {Linea(NifConLetra(3), {{142, nbsp + "234567"}}), {13}},
        {Linea("1234567\tZ"), {1}},
        {Linea(NifConLetra(5), {{1, "\t"}}), {17}},
        // A value of non-breaking spaces is a value.
        {Linea(NifConLetra(6), {{18, QString(40, QChar(0x00A0))}, {114, QString(25, QChar(0x00A0))}}), {}},
        {Linea(NifConLetra(7), {{90, "  12 "}}), {}},
    };
    QStringList lineas;
    QStringList esperado;
    for (int i = 0; i < static_cast<int>(casos.size()); ++i) {
        lineas << casos[i].linea;
        for (int codigo : casos[i].codigos)
            esperado << QStringLiteral("Linea %1 - NIF %2: ").arg(i + 1).arg(casos[i].linea.mid(8, 9)) +
                            ImportacionQV::MensajeError(codigo);
    }
    EXPECT_TRUE(Importar(Fichero(lineas)));
    EXPECT_EQ(Registro(), esperado);
    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{2, 5, 0, 0, 7}));
    // All forty non-breaking spaces are stored. A trim that follows Unicode's idea of white space
    // would leave the name empty and reject the line.
    EXPECT_EQ(QString::fromStdString(Nombre(NifConLetra(6))), QString(40, QChar(0x00A0)));
}

TEST_F(Importacion, UnFalloDeLasComprobacionesSeMuestraYSeRelanza) {
    // Validar is called directly on a split line because a line read from a file cannot bring a
    // Null. The 148 is the length of the line, passed apart from the fields.
    Comun::Variant registro = ImportacionQV::DesglosarRegistro(Linea(NifConLetra(1)));
    registro(4, 0) = Comun::Variant::Null();
    const auto error = ErrorDe([&] { ImportacionQV::Validar(registro, 148); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, Comun::Errores::UsoNoValidoDeNull);
    // The procedure's name goes in front of the description when the error is thrown again, so the
    // caller receives the chain. The user has already been shown the error at that point.
    EXPECT_EQ(error->Description.rfind("Importacion.Validar\r\n", 0), 0u) << error->Description;
    ASSERT_EQ(Errores().size(), 1);
    EXPECT_EQ(Errores()[0].mid(0, 2), (QStringList{"Validar", "Importación.Validar"}));
}

TEST_F(Importacion, UnRegistroQueNoSePuedeEscribirSeExplicaEnElIdiomaDelPrograma) {
    Escribir(Ruta("Declaran.txt"), Fichero({Linea(NifConLetra(1))}));
    // A folder with the log's name makes it impossible to open the log, whatever the permissions
    // of the user who runs the tests.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("Errores.log"));
    GeneralQV::IdiomaOffset = 1000;
    EXPECT_FALSE(ImportacionQV::Import(Ruta("Declaran.txt"), &ventana).completa);
    GeneralQV::IdiomaOffset = 0;

    ASSERT_EQ(Errores().size(), 1);
    const QStringList error = Errores()[0];
    ASSERT_EQ(error.size(), 4);
    EXPECT_EQ(error.mid(0, 3), (QStringList{"Importacion", "Importacion.Import",
                                            "Ezin da " + Ruta("Errores.log") +
                                                " fitxategia idatzi: ez da fitxategi arrunta"}));
    // The system's own words, for the error log only.
    EXPECT_FALSE(error[3].isEmpty());
    // The valid line was not stored: the log has to be open before the first declarant is written.
    EXPECT_EQ(Declarantes(), 0);
}

// A log that takes no more: the run stops at the line that could not be
// logged, says why in the program's language, and does not count the log as
// written. (Only rejected lines are logged, and none is stored: the limit
// on the size of written files falls on the log alone.)
TEST_F(Importacion, UnRegistroQueNoAdmiteMasParaLaEjecucionYNoSeDaPorEscrito) {
    const struct {
        std::int16_t idioma;
        QString error, razon;
    } casos[] = {
        {0, "No se puede escribir el fichero " + Ruta("Errores.log") + ": el sistema no permitió escribirlo",
         "el sistema no permitió escribirlo"},
        {1000, "Ezin da " + Ruta("Errores.log") + " fitxategia idatzi: sistemak ez du idazten utzi",
         "sistemak ez du idazten utzi"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("ShowError"), {});
        // Written before the limit begins, since four lines of 150 bytes would not fit under it.
        Escribir(Ruta("Declaran.txt"), Fichero({Linea("12345678A"), Linea("12345678B"), Linea("12345678C"),
                                                Linea(NifConLetra(1))}));
        ImportacionQV::Ejecucion ejecucion;
        GeneralQV::IdiomaOffset = caso.idioma;
        {
            // Room for the first line of the log only.
            const LimiteDeEscritura limite(100);
            ejecucion = ImportacionQV::Import(Ruta("Declaran.txt"), &ventana);
        }
        GeneralQV::IdiomaOffset = 0;

        EXPECT_FALSE(ejecucion.completa);
        // falloRegistro holds the bare reason, while the error shown has the whole sentence with
        // the path.
        EXPECT_EQ(ejecucion.falloRegistro, caso.razon);
        ASSERT_EQ(Errores().size(), 1);
        EXPECT_EQ(Errores()[0].mid(0, 3), (QStringList{"Importacion", "Importacion.ImportarDeclarantes", caso.error}));
        // Stopped at the second line, whose log line did not fit.
        EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{0, 2, 0, 0, 2}));
        EXPECT_EQ(Declarantes(), 0);
    }
}

// The same for a line refused as a new declarant whose operator-company
// number is taken: its log line, cut short, leaves the log not whole.
TEST_F(Importacion, UnRegistroQueNoAdmiteLaLineaDeUnaEmpresaOperadoraRepetidaNoSeDaPorEscrito) {
    const QString nif = NifConLetra(1);
    Declarante(nif, "SALONES B", "OB11111");
    Declarante(NifConLetra(2), "OTRO", "OC33333");
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("ShowError"), {});
    // The NIF is stored under type B alone, so the type C line would add a declarant, and OC33333
    // already belongs to the other one.
    Escribir(Ruta("Declaran.txt"), Fichero({Linea(nif, {{1, "C"}, {2, "OC33333"}})}));
    ImportacionQV::Ejecucion ejecucion;
    {
        // Less room than the line of the log takes.
        const LimiteDeEscritura limite(40);
        ejecucion = ImportacionQV::Import(Ruta("Declaran.txt"), &ventana);
    }
    EXPECT_FALSE(ejecucion.completa);
    EXPECT_EQ(ejecucion.falloRegistro, "el sistema no permitió escribirlo");
    ASSERT_EQ(Errores().size(), 1);
    EXPECT_EQ(Errores()[0].mid(0, 3),
              (QStringList{"Importacion", "Importacion.ImportarDeclarantes",
                           "No se puede escribir el fichero " + Ruta("Errores.log") +
                               ": el sistema no permitió escribirlo"}));
    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{0, 1, 0, 0, 1}));
    EXPECT_EQ(Declarantes(), 2);
}

TEST_F(Importacion, SustituyeAlDeclaranteGuardadoConOtraEscrituraDeSuNif) {
    // 00123456S: stored as earlier versions stored it, imported in other spellings.
    for (const QString guardado : {" 123456S", "123456S", "0123456s", "00123456S"}) {
        // Each spelling fills the nine characters of the field, which keeps the later fields in
        // place. The twelve pairs must all meet in one form: leading blanks and missing zeros are
        // filled up, and the letter becomes a capital.
        for (const QString leido : {"123456S  ", " 0123456s", "0123456S "}) {
            SCOPED_TRACE((guardado + " / " + leido).toStdString());
            Sql("DELETE FROM T01_DECLARANTES");
            const auto clave = DeclaranteCompleto(guardado, "VIEJO");
            EXPECT_TRUE(Importar(Fichero({Linea(leido, {{18, QString("NUEVO").leftJustified(40)}})}), true));
            EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{0, 0, 1, 0, 1}));
            EXPECT_EQ(Declarantes(), 1);
            // The key is the old one and the NIF is now in its full form, so the import also puts
            // right the way it was stored.
            EXPECT_EQ(Consulta("SELECT T01_CSDE || ' ' || T01_NIF || ' ' || T01_NOMBRE FROM T01_DECLARANTES")[0].CStr(),
                      std::to_string(clave) + " 00123456S NUEVO");
        }
    }
}

TEST_F(Importacion, SustitucionAutomaticaYPreguntada) {
    const QString nif = NifConLetra(1);
    const QString nuevo = Linea(nif, {{18, QString("NUEVO NOMBRE").leftJustified(40)}});
    const auto clave = DeclaranteCompleto(nif, "VIEJO");

    // Asked: no, then yes; automatic: never asked.
    GeneralQV::PuntosModales::Preparar(QStringLiteral("Mensaje"), 2);
    EXPECT_TRUE(Importar(Fichero({nuevo})));
    // A declined replacement counts in the fourth place, not as a rejection, and the run is still
    // complete.
    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{0, 0, 0, 1, 1}));
    EXPECT_EQ(Nombre(nif), "VIEJO");
    EXPECT_EQ(Mensajes(),
              QStringList{"El declarante " + nif + " existe anteriormente. ¿Está seguro de querer reemplazarlo?"});
    EXPECT_EQ(GeneralQV::PuntosModales::Preguntas(QStringLiteral("Mensaje")).at(0).at(1),
              "Importación datos de declarantes");

    GeneralQV::PuntosModales::Preparar(QStringLiteral("Mensaje"), 1);
    EXPECT_TRUE(Importar(Fichero({nuevo})));
    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{0, 0, 1, 0, 1}));
    EXPECT_EQ(Nombre(nif), "NUEVO NOMBRE");

    Sql("UPDATE T01_DECLARANTES SET T01_NOMBRE = 'VIEJO'");
    // The third line replaces the declarant that the second has just added, so each line must see
    // what the earlier ones stored: one added and two replaced.
    EXPECT_TRUE(Importar(Fichero({nuevo, Linea(NifConLetra(2)), Linea(NifConLetra(2))}), true));
    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{1, 0, 2, 0, 3}));
    // The two questions come from the earlier runs; the automatic one added none.
    EXPECT_EQ(Mensajes().size(), 2);
    EXPECT_EQ(Nombre(nif), "NUEVO NOMBRE");
    EXPECT_EQ(Consulta("SELECT T01_CSDE FROM T01_DECLARANTES WHERE T01_NIF = '" + nif.toStdString() + "'")[0].CLng(),
              clave);
    EXPECT_EQ(Declarantes(), 2);
}

TEST_F(Importacion, FicheroVacioNoMuestraLaBarraYDejaElRegistroVacio) {
    // An older log must be emptied even when there is nothing to report, or the user would read
    // the errors of another import.
    Escribir(Ruta("Errores.log"), "de antes");
    EXPECT_TRUE(Importar({}));
    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(ventana.Visible("barProgreso"));
    EXPECT_TRUE(QFile::exists(Ruta("Errores.log")));
    EXPECT_TRUE(Leer(Ruta("Errores.log")).isEmpty());
}

TEST_F(Importacion, SinFicheroNormalSeAvisaYLosContadoresEmpiezanDeCero) {
    // Opening a pipe for reading waits for a writer, so a run that opened it before looking at its
    // kind would hang here instead of failing.
    ASSERT_EQ(mkfifo(Ruta("tuberia").toLocal8Bit().constData(), 0600), 0);
    const QString rutas[] = {Ruta("no-existe.txt"), Ruta("tuberia"), carpeta.path()};
    const QString textos[] = {"El fichero indicado no existe.", "El fichero indicado no es un fichero normal.",
                              "El fichero indicado no es un fichero normal."};
    for (int i = 0; i < 3; ++i) {
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("ShowError"), {});
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
        Comun::Variant anterior = Comun::Variant::Arreglo(0, 8);
        // Fives stand for the counters of an earlier run. They must become zero even though this
        // one ends before reading a line.
        for (int j = 0; j <= 8; ++j) anterior(j) = std::int32_t{5};
        gImportaciones().vBufferImportados = anterior;

        EXPECT_FALSE(ImportacionQV::Import(rutas[i], &ventana).completa);

        EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
        EXPECT_EQ(Mensajes(), QStringList{textos[i]});
        // With no input to read, the log is not created either.
        EXPECT_FALSE(QFile::exists(Ruta("Errores.log")));
    }
}

TEST_F(Importacion, UnFalloDelServidorTerminaLaEjecucionConLosContadoresDeEsta) {
    // The trigger makes the database itself refuse the third declarant, a failure that no check on
    // the line could foresee.
    Sql("CREATE TRIGGER falla BEFORE INSERT ON T01_DECLARANTES WHEN NEW.T01_NIF = '" +
        NifConLetra(3).toStdString() + "' BEGIN SELECT RAISE(ABORT, 'rechazado'); END");
    EXPECT_FALSE(Importar(Fichero({Linea(NifConLetra(1)), Linea("12345678A"), Linea(NifConLetra(3)),
                                   Linea(NifConLetra(4))})));

    ASSERT_EQ(Errores().size(), 1);
    EXPECT_EQ(Errores()[0].at(0), "Importacion");
    EXPECT_EQ(Errores()[0].at(1), "Importacion.ImportarDeclarantes");
    EXPECT_TRUE(Errores()[0].at(2).startsWith("cQVImportaciones.ImportarDeclarante\r\n"));
    // The line that failed is not counted: the counters say what was stored.
    EXPECT_EQ(Contadores(), (std::vector<std::int32_t>{1, 1, 0, 0, 2}));
    EXPECT_EQ(Declarantes(), 1);
    EXPECT_EQ(Registro().size(), 1);
}

TEST_F(Importacion, LaBarraSePintaMientrasCrece) {
    class ContadorPintadas : public QObject {
    public:
        int pintadas = 0;
        // Returns false so that the bar still receives the event and paints itself; the filter
        // just counts.
        bool eventFilter(QObject*, QEvent* evento) override {
            if (evento->type() == QEvent::Paint) ++pintadas;
            return false;
        }
    } contador;
    ventana.resize(400, 100);
    // With 400 pixels for ten lines, a step is about 40 pixels wide, so each one has something new
    // to paint.
    ventana.barra->setGeometry(0, 0, 400, 20);
    ventana.show();
    // A window not yet exposed gets no paint events. The filter is installed after this wait, to
    // leave out the painting done while the window opens.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ventana.barra->installEventFilter(&contador);

    QStringList lineas;
    for (int i = 1; i <= 10; ++i) lineas << Linea(NifConLetra(i));
    EXPECT_TRUE(Importar(Fichero(lineas)));

    // No event was processed during the run: every paint came from the bar's growth.
    EXPECT_GE(contador.pintadas, 10);
    EXPECT_EQ(ventana.barra->value(), 10);
    EXPECT_EQ(ventana.barra->maximum(), 10);
}

}  // namespace
}  // namespace Pruebas
