/*
 * Runs the export of declarants to the fixed-width transfer file against a test database and a
 * temporary folder, and checks the bytes written, the result returned and the state of the window.
 * A test stores declarants, leaves their keys in the shared gExportaciones() buffer, puts the path
 * in the window and calls the export, which reads both. Answers to the modal questions have to be
 * prepared before the call; the questions and errors shown are read back after it. Several tests
 * put an older file at the path first, to prove that it survives a run that does not finish.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "Cliente/intercambio/ExporacionQV.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "tests/Cliente/intercambio/intercambio_prueba.h"
#include "tests/Cliente/shell/fallos_datos_prueba.h"
#include "tests/apoyo/limite_escritura.h"

namespace Pruebas {
namespace {

using ExporacionQV::ResultadoExportacion;

class Exportacion : public PruebaIntercambio {
protected:
    // The keys to export, in this order.
    static void Elegir(std::initializer_list<std::int32_t> claves) {
        // Both bounds are inclusive: three keys give the indices 0 to 2.
        Comun::Variant lista = Comun::Variant::Arreglo(0, static_cast<int>(claves.size()) - 1);
        int i = 0;
        for (std::int32_t clave : claves) lista(i++) = clave;
        gExportaciones().vBufferDtes = lista;
    }

    // The path travels through the window's text field, as it does when the user types it; the
    // export takes nothing but the window. The keys must already be in the buffer.
    ResultadoExportacion Exportar(const QString& ruta) {
        ventana.fichero->setText(ruta);
        return ExporacionQV::ExportarDeclarantes(&ventana);
    }

    VentanaIntercambioPrueba ventana;
};

// The keys are given as c, a, b, so neither the order of insertion nor that of the keys could
// produce the expected lines by chance.
TEST_F(Exportacion, UnaLineaPorDeclaranteEnElOrdenDeLaListaConCrLf) {
    const auto a = DeclaranteCompleto(NifConLetra(1), "AÑORANZA ÁLAMO SL", "HARRIZURI/PEÑALBERA");
    const auto b = DeclaranteCompleto(NifConLetra(2), "BEGOÑA ÇÜ");
    const auto c = DeclaranteCompleto(NifConLetra(3), "CEREZO");
    Elegir({c, a, b});

    EXPECT_EQ(Exportar(Ruta("Declaran.txt")), ResultadoExportacion::Completa);

    const QByteArray bytes = Leer(Ruta("Declaran.txt"));
    // A record has 148 characters, one byte each in the ANSI code page, and CR LF makes 150. In
    // UTF-8 the accented letters would take two bytes and break this size.
    ASSERT_EQ(bytes.size(), 3 * 150);
    const QList<QByteArray> lineas = bytes.split('\n');
    // Three line ends cut the file into four pieces, and the last is empty because the file
    // finishes with a line end.
    ASSERT_EQ(lineas.size(), 4);
    EXPECT_TRUE(lineas[3].isEmpty());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(lineas[i].endsWith('\r')) << i;
    EXPECT_EQ(lineas[0].mid(8, 9), NifConLetra(3).toLatin1());
    EXPECT_EQ(lineas[1].mid(17, 40), QByteArray("A\xD1ORANZA \xC1LAMO SL").leftJustified(40));
    // The literal is split after \xD1 because a hex escape takes in every hex digit that follows,
    // and the A of ALBERA is one.
    EXPECT_EQ(lineas[1].mid(113, 25), QByteArray("HARRIZURI/PE\xD1" "ALBERA").leftJustified(25));
    EXPECT_EQ(lineas[2].mid(17, 10), QByteArray("BEGO\xD1" "A \xC7\xDC "));
    EXPECT_EQ(lineas[1].mid(89, 5), "00012");
    // Three fields side by side: province 60, postal code 60001 and municipality 007, which keeps
    // its leading zeros.
    EXPECT_EQ(lineas[1].mid(103, 10), "6060001007");
    EXPECT_EQ(ventana.barra->value(), ventana.barra->maximum());
    EXPECT_TRUE(ventana.Visible("barProgreso"));
    EXPECT_TRUE(ventana.Visible("CmdContinuar"));
    EXPECT_TRUE(ventana.Visible("picContinuar"));
    for (const char* oculto : {"cmdAceptar", "picAceptar", "cmdCancelar", "picCancelar"})
        EXPECT_FALSE(ventana.Visible(oculto)) << oculto;
    EXPECT_TRUE(Mensajes().isEmpty());
    EXPECT_TRUE(Errores().isEmpty());
}

TEST_F(Exportacion, MuchosDeclarantesSeLeenPorBloquesSinPerderElOrden) {
    // More than two blocks of the data server's calls, in the reverse order of their keys.
    constexpr int kCuantos = 12500;
    // One recursive statement inserts all the rows. The NIFs are nine plain digits, and the keys
    // are expected to run from 1 in the same order, so key 12500 goes with NIF 000012500.
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kCuantos) +
        ") INSERT INTO T01_DECLARANTES (T01_TIPEMP, T01_EMPOPE, T01_NIF) SELECT 'B', 'OB12345', printf('%09d', i) "
        "FROM n");
    Comun::Variant claves = Comun::Variant::Arreglo(0, kCuantos - 1);
    for (int i = 0; i < kCuantos; ++i) claves(i) = std::int32_t{kCuantos - i};
    gExportaciones().vBufferDtes = claves;
    int pasosBarra = 0;
    QObject::connect(ventana.barra, &QProgressBar::valueChanged, [&] { ++pasosBarra; });

    EXPECT_EQ(Exportar(Ruta("Declaran.txt")), ResultadoExportacion::Completa);

    const QList<QByteArray> lineas = Leer(Ruta("Declaran.txt")).split('\n');
    ASSERT_EQ(lineas.size(), kCuantos + 1);
    for (int i = 0; i < kCuantos; ++i)
        ASSERT_EQ(lineas[i].mid(8, 9), QByteArray::number(kCuantos - i).rightJustified(9, '0')) << i;
    EXPECT_EQ(ventana.barra->value(), kCuantos);
    // The bar grows through the run, in steps no finer than it can show.
    EXPECT_GE(pasosBarra, 500);
    // valueChanged fires when the value really changes. With 12500 declarants and at most 1001
    // changes, a step covers more than 12 declarants on average.
    EXPECT_LE(pasosBarra, 1001);
}

TEST_F(Exportacion, FicheroExistenteSePreguntaYAlRechazarNoSeToca) {
    Elegir({DeclaranteCompleto(NifConLetra(1), "UNO")});
    Escribir(Ruta("Declaran.txt"), "anterior");
    // In these questions 2 answers no and 1 answers yes.
    GeneralQV::PuntosModales::Preparar(QStringLiteral("Mensaje"), 2);

    EXPECT_EQ(Exportar(Ruta("Declaran.txt")), ResultadoExportacion::Rechazada);

    const auto preguntas = GeneralQV::PuntosModales::Preguntas(QStringLiteral("Mensaje"));
    ASSERT_EQ(preguntas.size(), 1);
    EXPECT_EQ(preguntas[0], QStringList({"El fichero seleccionado existe. ¿Desea sobreescribirlo?",
                                         "Título de prueba", "0"}));
    EXPECT_EQ(Leer(Ruta("Declaran.txt")), "anterior");
    EXPECT_TRUE(ventana.Visible("cmdAceptar"));
    EXPECT_TRUE(ventana.Visible("cmdCancelar"));
    EXPECT_FALSE(ventana.Visible("CmdContinuar"));

    GeneralQV::PuntosModales::Preparar(QStringLiteral("Mensaje"), 1);
    // The same window is used again: a refusal must leave it able to start a second export.
    EXPECT_EQ(Exportar(Ruta("Declaran.txt")), ResultadoExportacion::Completa);
    EXPECT_EQ(Leer(Ruta("Declaran.txt")).size(), 150);
}

// The bad declarant is third of four, so two good records precede the failure. The old content
// must remain even though part of the new one was already made.
TEST_F(Exportacion, UnFalloAlEscribirDejaElFicheroAnteriorIntacto) {
    const auto uno = DeclaranteCompleto(NifConLetra(1), "UNO");
    const auto dos = DeclaranteCompleto(NifConLetra(2), "DOS");
    // A negative house number has no place in the file.
    const auto malo = DeclaranteCompleto(NifConLetra(3), "MALO");
    Sql("UPDATE T01_DECLARANTES SET T01_NUMERO = -5 WHERE T01_CSDE = " + std::to_string(malo));
    const auto cuatro = DeclaranteCompleto(NifConLetra(4), "CUATRO");
    Elegir({uno, dos, malo, cuatro});
    Escribir(Ruta("Declaran.txt"), "anterior");
    GeneralQV::PuntosModales::Preparar(QStringLiteral("Mensaje"), 1);

    EXPECT_EQ(Exportar(Ruta("Declaran.txt")), ResultadoExportacion::Interrumpida);

    EXPECT_EQ(Leer(Ruta("Declaran.txt")), "anterior");
    // No partial or temporary file may stay in the folder beside the old one.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"Declaran.txt"});
    ASSERT_EQ(Errores().size(), 1);
    EXPECT_EQ(Errores()[0].at(0), "Módulo de exportación");
    EXPECT_EQ(Errores()[0].at(1), "exportacion.ExportarDeclarantesSolo");
    EXPECT_TRUE(Errores()[0].at(2).contains(NifConLetra(3))) << Errores()[0].at(2).toStdString();
    // The bar counts the declarant that failed, and the fourth is not reached.
    EXPECT_EQ(ventana.barra->value(), 3);
    EXPECT_TRUE(ventana.Visible("CmdContinuar"));

    // The data server cannot open its file: the same, told as a failure of
    // the data file, the chain of procedures in the log.
    Pruebas::RegistrosPropios registros;
    GeneralQV::RutaMdbMod = Ruta("no-existe.mdb");
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
    EXPECT_EQ(Exportar(Ruta("Declaran.txt")), ResultadoExportacion::Interrumpida);
    EXPECT_EQ(Leer(Ruta("Declaran.txt")), "anterior");
    // Still the one error of the first run: a failure of the data file is told through its own
    // notice, not through this list.
    EXPECT_EQ(Errores().size(), 1);
    ASSERT_EQ(Pruebas::AvisosFalloDatos().size(), 1);
    EXPECT_TRUE(registros.Leer(Pruebas::AvisosFalloDatos()[0]).contains("cQVExportaciones.DeclarantesAExportar\r\n"));
}

TEST_F(Exportacion, UnFicheroQueNoLlegaEnteroAlDiscoNoSeDaPorEscrito) {
    Elegir({DeclaranteCompleto(NifConLetra(1), "UNO")});
    Escribir(Ruta("Declaran.txt"), "anterior");
    GeneralQV::PuntosModales::Preparar(QStringLiteral("Mensaje"), 1);
    // The line is taken whole into the file's buffer; only its last flush fails.
    {
        // The limit of 100 bytes is below the 150 of the single record. The inner block ends it
        // before the checks.
        const LimiteDeEscritura limite(100);
        EXPECT_EQ(Exportar(Ruta("Declaran.txt")), ResultadoExportacion::Interrumpida);
    }
    EXPECT_EQ(Leer(Ruta("Declaran.txt")), "anterior");
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"Declaran.txt"});
    ASSERT_EQ(Errores().size(), 1);
    EXPECT_TRUE(Errores()[0].at(2).startsWith("No se puede escribir el fichero " + Ruta("Declaran.txt")))
        << Errores()[0].at(2).toStdString();
}

TEST_F(Exportacion, UnaCarpetaQueNoExisteFallaAntesDeEscribir) {
    Elegir({DeclaranteCompleto(NifConLetra(1), "UNO")});

    // Fallida means that the export did not begin, so the window keeps its accept button and shows
    // no bar. Interrumpida, in the tests above, leaves the continue button instead.
    EXPECT_EQ(Exportar(Ruta("no-existe/Declaran.txt")), ResultadoExportacion::Fallida);

    ASSERT_EQ(Errores().size(), 1);
    EXPECT_EQ(Errores()[0].at(0), "ventanaPrueba");
    EXPECT_EQ(Errores()[0].at(1), "exportacion.ExportarDeclarantes");
    EXPECT_TRUE(ventana.Visible("cmdAceptar"));
    EXPECT_FALSE(ventana.Visible("barProgreso"));
}

TEST_F(Exportacion, UnFalloSeExplicaEnElIdiomaDelProgramaYElSistemaSoloEnElRegistro) {
    Elegir({DeclaranteCompleto(NifConLetra(1), "UNO")});
    const QString ruta = Ruta("no-existe/Declaran.txt");
    const QString textos[] = {"No se puede escribir el fichero " + ruta + ": la carpeta no existe",
                              "Ezin da " + ruta + " fitxategia idatzi: karpeta ez dago"};
    for (int i = 0; i < 2; ++i) {
        // Offset 0 selects Spanish and 1000 Basque. It is put back before the assertions, since a
        // failed ASSERT leaves the test at once.
        GeneralQV::IdiomaOffset = static_cast<std::int16_t>(1000 * i);
        EXPECT_EQ(Exportar(ruta), ResultadoExportacion::Fallida);
        GeneralQV::IdiomaOffset = 0;
        ASSERT_EQ(Errores().size(), i + 1);
        const QStringList error = Errores()[i];
        ASSERT_EQ(error.size(), 4);
        EXPECT_EQ(error[2], textos[i]);
        // The fourth field carries the system's own text, apart from the translated message in the
        // third.
        EXPECT_FALSE(error[3].isEmpty());
    }
}

}  // namespace
}  // namespace Pruebas
