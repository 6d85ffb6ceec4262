/*
 * Checks how ElegirFichero asks for a file and what it makes of the answer, with the dialog's
 * answers prepared beforehand and its requests read back afterwards.
 */
#include "Cliente/intercambio/eleccion_fichero.h"

#include <gtest/gtest.h>

#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/idioma.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;

TEST(EleccionFichero, TituloEnElIdiomaDelProgramaYLaRutaDeAntesSiNoSeEligeCarpeta) {
    const QString actual = QStringLiteral("/datos/Declaran.txt");
    // The answers are used up in this order: the first has a folder and is returned, the second
    // has none and leaves the current path.
    Preparar(QStringLiteral("DialogoFichero"), QStringLiteral("/otra/Nuevo.txt"));
    Preparar(QStringLiteral("DialogoFichero"), QStringLiteral("sin-carpeta.txt"));
    GeneralQV::IdiomaOffset = 1000;
    EXPECT_EQ(Intercambio::ElegirFichero(nullptr, actual), "/otra/Nuevo.txt");
    GeneralQV::IdiomaOffset = 0;
    EXPECT_EQ(Intercambio::ElegirFichero(nullptr, actual), actual);

    const auto peticiones = Preguntas(QStringLiteral("DialogoFichero"));
    ASSERT_EQ(peticiones.size(), 2);
    // The starting folder, /datos/, comes from the current path.
    EXPECT_EQ(peticiones[0], QStringList({"Aldatu fitxategia", actual, "*.txt (*)", "/datos/", "txt"}));
    EXPECT_EQ(peticiones[1].at(0), "Cambiar fichero de salida");
    GeneralQV::PuntosModales::Limpiar();
}

}  // namespace
