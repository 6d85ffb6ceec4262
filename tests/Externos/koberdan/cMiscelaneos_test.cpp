/*
 * Drives the object behind the ProgID SvrKoberdan.cMiscelaneos through its interface and checks
 * its validation of tax numbers and bank accounts, its texts in two languages and its online help.
 * The tests take the object from the factory by name. Those that reach the screen first declare a
 * PantallaPrueba, which records the messages and web addresses and can play a desktop with no
 * browser.
 */
#include "Comun/interfaces/_cMiscelaneos.h"

#include <gtest/gtest.h>

#include "Comun/fabrica.h"
#include "Comun/interfaces/_cSaveAsRestore.h"
#include "pantalla_prueba.h"
#include "tests/apoyo/dominios_reservados.h"

namespace {

using Comun::Variant;

std::shared_ptr<Comun::_cMiscelaneos> miscelaneos() {
    return Comun::CrearObjeto<Comun::_cMiscelaneos>("SvrKoberdan.cMiscelaneos");
}

TEST(cMiscelaneos, SeCreaPorSuProgIdYValida) {
    auto objeto = miscelaneos();
    EXPECT_TRUE(objeto->ValidaNifCif("12345678Z"));
    EXPECT_FALSE(objeto->ValidaNifCif("12345678A"));

    // The first index is the field and the second the bank: (0, n) holds the bank code and (1, n)
    // a 16-bit value, 1 for 2100 and 0 for 1234. Bank index 0 stays unset.
    Variant bancos = Variant::Arreglo(0, 2, 0, 2);
    bancos(0, 1) = "2100";
    bancos(1, 1) = std::int16_t{1};
    bancos(0, 2) = "1234";
    bancos(1, 2) = std::int16_t{0};
    EXPECT_LE(objeto->ValidarCta(bancos, "2100", "0418", "45", "0200051332", true, true), 0);
    // The control digits 05 are right for this account: 231 mod 11 = 0 gives 0, and 11 - 6 = 5
    // gives 5. The refusal is not about them; 1234 is the bank listed with 0.
    EXPECT_EQ(objeto->ValidarCta(bancos, "1234", "5678", "05", "0000000001", true, true), 5);
    EXPECT_TRUE(objeto->validarIbanYcta(bancos, "ES9121000418450200051332", true, true));
    EXPECT_FALSE(objeto->validarIbanYcta(bancos, "ES9121000418450200051333", true, true));
}

TEST(cMiscelaneos, LasDosClasesSeCreanYUnaDesconocidaNo) {
    EXPECT_NE(Comun::CrearObjeto<Comun::_cSaveAsRestore>("SvrKoberdan.cSaveAsRestore"), nullptr);
    try {
        Comun::CrearObjeto("SvrKoberdan.cNoExiste");
        // Reached when nothing was thrown; without it a factory that returned quietly would pass.
        FAIL();
    } catch (const Comun::ErrorEjecucion& e) {
        EXPECT_EQ(e.Number, Comun::Errores::NoSePuedeCrearObjeto);
    }
}

TEST(cMiscelaneos, ElDepartamentoSigueAlIdioma) {
    auto objeto = miscelaneos();
    objeto->idioma(1000);
    const std::string euskera = objeto->HaciendaFiscalidad();
    objeto->idioma(0);
    const std::string castellano = objeto->HaciendaFiscalidad();
    EXPECT_NE(euskera, castellano);
    for (const std::string& linea : {euskera, castellano}) {
        EXPECT_FALSE(linea.empty());
        EXPECT_EQ(linea.find('\n'), std::string::npos);
    }
}

TEST(cMiscelaneos, LaDescripcionDelServicioEsUnAvisoConSuDireccion) {
    Pruebas::PantallaPrueba pantalla;
    auto objeto = miscelaneos();
    objeto->idioma(1000);
    objeto->MostrarOnlineInfo();
    ASSERT_EQ(pantalla.mensajes.size(), 1u);
    EXPECT_FALSE(pantalla.mensajes[0].second);
    EXPECT_TRUE(pantalla.mensajes[0].first.contains("https://"));
    EXPECT_TRUE(pantalla.mensajes[0].first.contains("Interneteko"));
    EXPECT_TRUE(pantalla.direcciones.empty());
}

TEST(cMiscelaneos, LaAsistenciaAbreUnaDireccionHttps) {
    Pruebas::PantallaPrueba pantalla;
    miscelaneos()->AccesoAyuOnline();
    ASSERT_EQ(pantalla.direcciones.size(), 1u);
    EXPECT_EQ(pantalla.direcciones[0].scheme(), "https");
    EXPECT_TRUE(Pruebas::DominioReservado(pantalla.direcciones[0].host().toStdString()));
    EXPECT_TRUE(pantalla.mensajes.empty());
}

TEST(cMiscelaneos, SinNavegadorLaAsistenciaDaLaDireccionEnUnMensaje) {
    Pruebas::PantallaPrueba pantalla;
    // Set before the call. The address is recorded all the same, and the last check looks for it
    // inside the message.
    pantalla.navegadorAbre = false;
    miscelaneos()->AccesoAyuOnline();
    ASSERT_EQ(pantalla.mensajes.size(), 1u);
    EXPECT_TRUE(pantalla.mensajes[0].second);
    EXPECT_TRUE(pantalla.mensajes[0].first.contains(pantalla.direcciones.at(0).toString()));
}

}  // namespace
