/*
 * Checks how the program learns its own version from a stamp embedded in its executable.
 * LeerSelloVersion is tried on files made up of arbitrary bytes and stamps, then on the test
 * program itself. The last tests go through ObtenerVersionPrograma, which takes the stamp from the
 * file tarvelo in the fixture's folder to gActOnline() and GeneralQV::VersionPrograma, or shows a
 * notice when there is none.
 */
#include "Cliente/shell/version/sello_version.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <ostream>

#include "tests/Cliente/shell/entorno_actualizacion.h"

namespace {

using Pruebas::EntornoActualizacion;

struct CasoSello {
    const char* nombre;
    QByteArray contenido;
    const char* version;  // empty: none
};

void PrintTo(const CasoSello& c, std::ostream* os) { *os << c.nombre; }

class LecturaSello : public EntornoActualizacion, public ::testing::WithParamInterface<CasoSello> {};

TEST_P(LecturaSello, LeeLaVersionSelladaEnElArchivo) {
    const CasoSello caso = GetParam();
    Escribir("tarvelo", caso.contenido);
    const std::optional<VersionSellada> version = LeerSelloVersion(Ruta("tarvelo"));
    // Without a stamp this is a null QString, which compares equal to the "" of the table.
    const QString leida = version ? version->mayor + "." + version->menor + "." + version->revision : QString();
    EXPECT_EQ(leida, caso.version);
}

// Made at run time: a stamp written whole in this file would sit in the test
// program itself, ahead of the one the build put there.
QByteArray Marca(const char* resto) { return QByteArray(TARVELO_MARCA_SELLO) + resto; }
// The zero byte closes the stamp. It is added as a char because the literal "\0" would append
// nothing.
QByteArray Sello(const char* version) { return Marca(version) + '\0'; }

// The length is given because the bytes include zeros, and without it the array would end after
// six. The literal is split after \x7f since E is a hexadecimal digit and would join the escape.
const QByteArray kBinario(
    "\x7f"
    "ELF\x02\x01\x00\x00garbage\xff\xfe",
    17);

// A mark with no version after it does not end the search: the later 2.0.5 is found. Parts are
// read as numbers, so 01.036.0001 gives 1.36.1, and 70000 is refused for being over 65535. Without
// the closing zero byte, 1.36.1 is not accepted.
INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaSello,
    ::testing::Values(CasoSello{"sellado", kBinario + Sello("1.36.1") + kBinario, "1.36.1"},
                      CasoSello{"la marca sola antes del sello", Sello("") + "xx " + Sello("2.0.5"), "2.0.5"},
                      CasoSello{"ceros a la izquierda", Sello("01.036.0001"), "1.36.1"},
                      CasoSello{"dos partes", Sello("1.36"), ""},
                      CasoSello{"parte de mas de 16 bits", Sello("1.70000.1"), ""},
                      CasoSello{"letras", Sello("1.3a.1"), ""}, CasoSello{"sin final", Marca("1.36.1"), ""},
                      CasoSello{"sin sello", kBinario, ""}, CasoSello{"vacio", "", ""}),
    Pruebas::NombreDelCaso());

TEST(SelloVersion, ElProgramaSelladoPorLaConstruccionLlevaSuVersion) {
    // The running test program is itself the stamped file, so this covers the build's stamp and
    // not one made here.
    const std::optional<VersionSellada> version = LeerSelloVersion(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(version);
    EXPECT_EQ(version->mayor + "." + version->menor + "." + version->revision, VERSION_PROYECTO);
}

// The stamp sits between other bytes, and its version must arrive both in separate parts and
// joined, with no notice shown.
TEST_F(EntornoActualizacion, LaVersionPropiaSeLeeDelArchivoDelPrograma) {
    Escribir("tarvelo", "...." + Sello("1.36.1") + "....");
    ActualizacionOnline::ObtenerVersionPrograma();
    const cActOnline& act = gActOnline();
    EXPECT_EQ(act.ActFile(), carpeta.path() + "/tarvelo");
    EXPECT_EQ(act.ProgVer1(), "1");
    EXPECT_EQ(act.ProgVer2(), "36");
    EXPECT_EQ(act.ProgVer3(), "1");
    EXPECT_EQ(GeneralQV::VersionPrograma, "1.36.1");
    EXPECT_TRUE(avisos().empty());
}

TEST_F(EntornoActualizacion, SinSelloSeAvisaYLaVersionQuedaVacia) {
    Escribir("tarvelo", "un programa sin sello");
    ActualizacionOnline::ObtenerVersionPrograma();
    // Stops the test here when there is no notice, since the next lines index the first one.
    ASSERT_EQ(avisos().size(), 1u);
    EXPECT_EQ(avisos()[0].texto, "No hay disponible información sobre la versión");
    EXPECT_EQ(avisos()[0].icono, QMessageBox::NoIcon);
    EXPECT_EQ(GeneralQV::VersionPrograma, "");
    EXPECT_EQ(gActOnline().ProgVer1(), "");
}

}  // namespace
