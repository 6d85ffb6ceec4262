/*
 * Checks which copies a print run sends, in what order, under which label and job name, and what
 * the user is told when a declaration is left out or the run breaks off. A test writes its rows,
 * sets the copy flags and the choice in gImprimir(), starts the run and then reads copias,
 * nombresTrabajos and terminadas, which the fixture's recording destination fills. Form 73K is
 * reached by setting gGenDec().Declaracion to 1 and calling ImprimirDeclaracion. Where a message
 * is expected, its answer is queued before the run starts.
 */
#include <string>
#include <utility>
#include <vector>

#include "tests/Cliente/impresion/entorno_impresion.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;
using Pruebas::Unica;

class Copias : public Pruebas::EntornoImpresion {
protected:
    // Sets all three flags on each call, so a flag from an earlier run within the same test cannot
    // linger.
    static void Elegir(bool administracion, bool interesado, bool borrador) {
        gImprimir().Administracion = administracion;
        gImprimir().Interesado = interesado;
        gImprimir().Borrador = borrador;
    }
    // Relies on the label being the first primitive drawn on a copy, which the form-073 tests
    // check. at() throws when the run sent fewer copies.
    QString Etiqueta(std::size_t copia) const { return copias.at(copia).front().texto; }
    // The batch print's choice: the key and the permit of each declaration, in order.
    static Comun::Variant Seleccion(const std::vector<std::pair<std::string, std::string>>& declaraciones) {
        // The bounds are inclusive: two declarations give rows 0 to 1 and columns 0 to 1. Row 0
        // holds the keys, row 1 the permits, with one column for each declaration.
        Comun::Variant seleccion = Comun::Variant::Arreglo(0, 1, 0, static_cast<int>(declaraciones.size()) - 1);
        for (std::size_t i = 0; i < declaraciones.size(); ++i) {
            seleccion(0, static_cast<int>(i)) = declaraciones[i].first;
            seleccion(1, static_cast<int>(i)) = declaraciones[i].second;
        }
        return seleccion;
    }
};

TEST_F(Copias, UnTrabajoPorCopiaEnOrdenAdministracionInteresadoBorrador) {
    Declaracion073(5, "B00005", 2005, 1, "PRIMERO", 1000);
    Elegir(true, true, true);
    gImprimir().vBufferImprimir = SeleccionDeUna(QStringLiteral("5"), QStringLiteral("B00005"));
    ImprimirQV::ImprimirSeleccion();
    ASSERT_EQ(copias.size(), 3u);
    EXPECT_EQ(Etiqueta(0), QStringLiteral("ADMINISTRAZIOARENTZAKO ALEA / EJEMPLAR PARA LA ADMINISTRACION"));
    EXPECT_EQ(Etiqueta(1), QStringLiteral("AITORTZAILEAREN ALEA / EJEMPLAR PARA EL INTERESADO"));
    EXPECT_EQ(Etiqueta(2), QStringLiteral("ZIRRIBORROA / BORRADOR"));
    // The destination is ended once for the whole run, not once for each of the three copies.
    EXPECT_EQ(terminadas, 1);
    EXPECT_EQ(gImprimir().CSCI, 5);
    // The fixture had loaded SUPER FRUTAS, so this value shows that the run read the declaration
    // from the database into the print job.
    EXPECT_EQ(gImprimir().NOMMOD, QStringLiteral("PRIMERO"));
}

TEST_F(Copias, CadaDeclaracionDeLaSeleccionConSusDatos) {
    Declaracion073(5, "B00005", 2005, 1, "PRIMERO", 1000);
    Declaracion073(9, "B00009", 2005, 1, "SEGUNDO", 2000);
    Elegir(false, true, false);
    // Key 9 comes before key 5 on purpose: the copies must follow the order of the choice, not
    // that of the keys. Totals are stored in cents, so 2000 prints as 20,00 and 1000 as 10,00, and
    // each copy has to show its own.
    gImprimir().vBufferImprimir = Seleccion({{"9", "B00009"}, {"5", "B00005"}});
    ImprimirQV::ImprimirSeleccion();
    ASSERT_EQ(copias.size(), 2u);
    EXPECT_NE(Unica(copias[0], "TextoCentrado", QStringLiteral("SEGUNDO")), nullptr);
    EXPECT_NE(Unica(copias[0], "TextoDerecha", QStringLiteral("20,00")), nullptr);
    EXPECT_NE(Unica(copias[0], "TextoCentrado", QStringLiteral("B00009")), nullptr);
    EXPECT_NE(Unica(copias[1], "TextoCentrado", QStringLiteral("PRIMERO")), nullptr);
    EXPECT_NE(Unica(copias[1], "TextoDerecha", QStringLiteral("10,00")), nullptr);
}

// A relation row left without its detail (a crash between the editor's two
// writes) has nothing to print: the others print, and the user is told which
// was left out and why.
TEST_F(Copias, UnaDeclaracionSinDetalleSeDejaFueraYSeDicePorQue) {
    const QString aviso = QStringLiteral(
        "No se han impreso las declaraciones de estos permisos porque no tienen guardados los datos de la máquina ni "
        "la liquidación. Ábralas en la lista de declaraciones para completarlas o eliminarlas:\n");
    struct Caso {
        std::vector<const char*> claves;
        std::vector<const char*> impresas;
        QString omitidas;
    };
    // Keys 6 and 7 have only a relation row. In the first case 5 and 9 print and the permits of 6
    // and 7 are listed in the order chosen, one to a line; in the second nothing prints, yet the
    // message still appears.
    const Caso casos[] = {
        {{"5", "6", "9", "7"}, {"PRIMERO", "SEGUNDO"}, QStringLiteral("B00006\nB00007")},
        {{"6"}, {}, QStringLiteral("B00006")},
    };
    Declaracion073(5, "B00005", 2005, 1, "PRIMERO", 1000);
    Relacion073(6, "B00006", 2005, 1);
    Relacion073(7, "B00007", 2005, 1);
    Declaracion073(9, "B00009", 2005, 1, "SEGUNDO", 2000);
    Elegir(false, true, false);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.omitidas.toStdString());
        // The destination appends to copias and the messages add up, so both are emptied before
        // each case; the answer is queued again because Limpiar comes first.
        copias.clear();
        GeneralQV::PuntosModales::Limpiar();
        Preparar(QStringLiteral("Mensaje"), 1);
        std::vector<std::pair<std::string, std::string>> seleccion;
        for (const char* clave : caso.claves) seleccion.emplace_back(clave, "B0000" + std::string(clave));
        gImprimir().vBufferImprimir = Seleccion(seleccion);
        ImprimirQV::ImprimirSeleccion();
        // Stops the test on a different count, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(copias.size(), caso.impresas.size());
        for (std::size_t i = 0; i < copias.size(); ++i)
            EXPECT_NE(Unica(copias[i], "TextoCentrado", QLatin1String(caso.impresas[i])), nullptr);
        const auto avisos = Preguntas(QStringLiteral("Mensaje"));
        // One message covers all the declarations left out, however many there are.
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_EQ(avisos[0][0], aviso + caso.omitidas);
    }
}

TEST_F(Copias, SoloElBorrador) {
    Declaracion073(5, "B00005", 2005, 1, "PRIMERO", 1000);
    Elegir(false, false, true);
    gImprimir().vBufferImprimir = SeleccionDeUna(QStringLiteral("5"), QStringLiteral("B00005"));
    ImprimirQV::ImprimirSeleccion();
    ASSERT_EQ(copias.size(), 1u);
    // A copy not chosen leaves no gap: the draft is then the first one.
    EXPECT_EQ(Etiqueta(0), QStringLiteral("ZIRRIBORROA / BORRADOR"));
}

// Each copy's job is named, in the user's language, by its form, the
// declarant, the period, the permit of a form-073 declaration and the copy:
// no two jobs of a run share a name.
TEST_F(Copias, CadaTrabajoLlevaElNombreDeSuCopia) {
    Declaracion073(5, "B00005", 2005, 1, "PRIMERO", 1000);
    Declaracion073(9, "B00009", 2005, 1, "SEGUNDO", 2000);
    const Comun::Variant seleccion = Seleccion({{"5", "B00005"}, {"9", "B00009"}});
    const struct {
        const char* idioma;
        QStringList nombres;
    } casos[] = {
        {"C",
         {"073 B12345674 2005-1T B00005 Administración", "073 B12345674 2005-1T B00005 Borrador",
          "073 B12345674 2005-1T B00009 Administración", "073 B12345674 2005-1T B00009 Borrador",
          "73K B12345674 2005-1T Interesado", "73K B12345674 2015-1T Interesado"}},
        {"E",
         {"073 B12345674 2005-1H B00005 Administrazioa", "073 B12345674 2005-1H B00005 Zirriborroa",
          "073 B12345674 2005-1H B00009 Administrazioa", "073 B12345674 2005-1H B00009 Zirriborroa",
          "73K B12345674 2005-1H Interesatua", "73K B12345674 2015-1H Interesatua"}},
    };
    for (const auto& caso : casos) {
        Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
        nombresTrabajos.clear();
        // The previous language ends with a 73K declaration of 2015, so form and year are put back
        // before the 073 run.
        gGenDec().Declaracion = 0;
        gImprimir().Ejercicio = 2005;
        gImprimir().vBufferImprimir = seleccion;
        Elegir(true, false, true);
        ImprimirQV::ImprimirSeleccion();
        gGenDec().Declaracion = 1;
        Elegir(false, true, false);
        ImprimirQV::ImprimirDeclaracion();
        gImprimir().Ejercicio = 2015;
        ImprimirQV2015::ImprimirDeclaracion();
        // Joined into one text, so that a mismatch shows the whole list of names at once.
        EXPECT_EQ(nombresTrabajos.join(QLatin1Char('\n')).toStdString(), caso.nombres.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(Copias, SinCopiaElegidaNoSeAbreNingunTrabajo) {
    Elegir(false, false, false);
    gImprimir().vBufferImprimir = SeleccionDeUna(QStringLiteral("5"), QStringLiteral("B00005"));
    // Key 5 has no rows in this test, so the run must also finish without an error over the
    // missing declaration.
    ImprimirQV::ImprimirSeleccion();
    gGenDec().Declaracion = 1;
    int comprobaciones = 0;
    // The comma expression counts the call and then lets the declaration pass. The final count of
    // 1 shows that the 73K run makes its check even with no copy chosen, and that the 073 run does
    // not make it.
    ImprimirQV::PonerComprobacion73K([&] { return ++comprobaciones, true; });
    ImprimirQV::ImprimirDeclaracion();
    EXPECT_TRUE(copias.empty());
    EXPECT_EQ(terminadas, 0);
    EXPECT_EQ(comprobaciones, 1);
}

TEST_F(Copias, Un73KQueNoPasaSuComprobacionNoSeImprime) {
    gGenDec().Declaracion = 1;
    Elegir(true, true, true);
    // The refusal must stop both entry points, the one for 2005 and the one for 2015.
    ImprimirQV::PonerComprobacion73K([] { return false; });
    ImprimirQV::ImprimirDeclaracion();
    ImprimirQV2015::ImprimirDeclaracion();
    EXPECT_TRUE(copias.empty());
}

TEST_F(Copias, Un73KNoTocaLaDeclaracion073CargadaEnElTrabajo) {
    gGenDec().Declaracion = 1;
    Elegir(true, false, false);
    // 77 is an arbitrary mark, and B01234 comes from the fixture; both must survive the 73K run.
    gImprimir().CSCI = 77;
    ImprimirQV2015::ImprimirDeclaracion();
    ASSERT_EQ(copias.size(), 1u);
    // The 73K label has its own Basque wording, ADMINISTRAZIOAREN, where form 073 prints
    // ADMINISTRAZIOARENTZAKO.
    EXPECT_EQ(Etiqueta(0), QStringLiteral("ADMINISTRAZIOAREN ALEA / EJEMPLAR PARA LA ADMINISTRACION"));
    EXPECT_EQ(gImprimir().CSCI, 77);
    EXPECT_EQ(gImprimir().NUMPER, QStringLiteral("B01234"));
}

// A declaration deleted after it was listed: the copies of the earlier ones
// are printed, the user is told which, nothing of the failing one reaches the
// printer, and the error goes on to the caller.
TEST_F(Copias, UnFalloALaMitadDiceQueCopiasSeImprimieron) {
    Declaracion073(5, "B00005", 2005, 1, "PRIMERO", 1000);
    Elegir(true, true, false);
    // Key 6 has no relation row at all, unlike a declaration that merely lacks its detail: that
    // one is skipped, this one raises an error. By then both copies of key 5 have been sent.
    gImprimir().vBufferImprimir = Seleccion({{"5", "B00005"}, {"6", "B00006"}});
    Preparar(QStringLiteral("Mensaje"), 1);
    try {
        ImprimirQV::ImprimirSeleccion();
        ADD_FAILURE() << "no falló";
    } catch (const Comun::ErrorEjecucion& error) {
        // rfind with position 0 only matches at the start, so the description must begin with the
        // name of the method that failed. EXPECT_THROW alone would not give access to the text.
        EXPECT_EQ(error.Description.rfind("cQVImprimir.CargarDeclaracion\n", 0), 0u) << error.Description;
    }
    EXPECT_EQ(copias.size(), 2u);
    const auto avisos = Preguntas(QStringLiteral("Mensaje"));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0][0], QStringLiteral("La impresión se ha interrumpido por un error. Copias impresas:\n"
                                           "B00005: administración\nB00005: interesado"));
}

TEST_F(Copias, UnFalloAlDibujarLaPrimeraCopiaNoImprimeNada) {
    Elegir(true, false, false);
    // The job is already loaded by the fixture, so the failure comes from reading the reference
    // database during the run. TearDown clears the path again.
    GeneralQV::RutaMdbLec = QStringLiteral("/no/existe/VUDUDODU.mdb");
    Preparar(QStringLiteral("Mensaje"), 1);
    EXPECT_THROW(ImprimirQV::ImprimirDeclaracion(), Comun::ErrorEjecucion);
    EXPECT_TRUE(copias.empty());
    ASSERT_EQ(Preguntas(QStringLiteral("Mensaje")).size(), 1);
    EXPECT_EQ(Preguntas(QStringLiteral("Mensaje"))[0][0],
              QStringLiteral("La impresión se ha interrumpido por un error. No se ha impreso ninguna copia."));
}

}  // namespace
