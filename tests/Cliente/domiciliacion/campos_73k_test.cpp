#include "Cliente/domiciliacion/campos_73k.h"

#include <gtest/gtest.h>

#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/shell/formularios/enlazador_campos.h"
#include "tests/Cliente/shell/formularios/ventana_enlazada.h"

namespace {

class Campos73K : public Pruebas::PruebaEnlazador {
protected:
    void SetUp() override {
        PruebaEnlazador::SetUp();
        gDeclaraciones_73K() = cQVDeclaraciones_73K();
        gMaquinas_73K() = cQVMaquinas_73K();
    }
};

// The panel of form-73K declarations: both account frames, the IBAN boxes
// declared first (5, 4, 2, 3, 1, 6), then office, entity, control digits and
// number, created in another order and under a frame.
class VentanaCuentas : public Pruebas::VentanaEnlazada {
public:
    VentanaCuentas() {
        auto* marco = new QWidget(this);
        auto enMarco = [marco](QLineEdit* caja) {
            caja->setParent(marco);
            return caja;
        };
        QLineEdit* entidad = caja("txtEntidad", "ENTIDAD", "2100");
        QLineEdit* oficina = caja("txtOficina", "OFICINA", "0418");
        QLineEdit* dc = caja("txtDC", "DC", "45");
        QLineEdit* cc = caja("txtNoCC", "CC", "0200051332");
        QLineEdit* iban6 = enMarco(caja("txtIban6", "IBAN6", "1332"));
        QLineEdit* iban1 = enMarco(caja("txtIban1", "IBAN1", "es91"));
        QLineEdit* iban2 = enMarco(caja("txtIban2", "IBAN2", "2100"));
        QLineEdit* iban3 = enMarco(caja("txtIban3", "IBAN3", "0418"));
        QLineEdit* iban4 = enMarco(caja("txtIban4", "IBAN4", "4502"));
        QLineEdit* iban5 = enMarco(caja("txtIban5", "IBAN5", "0005"));
        GeneralQV::DeclararControlesEnlazados(this, {iban5, iban4, iban2, iban3, iban1, iban6, oficina, entidad, dc, cc});
    }
};

TEST_F(Campos73K, CuentaIbanConElQuintoGrupoAntesDelSexto) {
    gDeclaraciones_73K().Ejercicio = 2016;
    VentanaCuentas cuentas;
    cuentas.findChild<QLineEdit*>("txtEntidad")->setText("9999");
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclaracion73K, &cuentas);
    EXPECT_EQ(gDeclaraciones_73K().NumeroCC, "00051332");
    EXPECT_EQ(gDeclaraciones_73K().CTADOM, "ES9121000418450200051332");
    // The 20-digit account boxes store nothing for an exercise of the IBAN.
    EXPECT_EQ(gDeclaraciones_73K().EntidadCC, "2100");
    EXPECT_TRUE(gDeclaraciones_73K().Modificado);
    EXPECT_EQ(cuentas.botones, 1);
}

TEST_F(Campos73K, HastaDosMilCatorceLaCuentaDeVeinteDigitosTieneLaUltimaPalabra) {
    gDeclaraciones_73K().Ejercicio = 2010;
    VentanaCuentas cuentas;  // the hidden IBAN boxes still hold text
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclaracion73K, &cuentas);
    EXPECT_EQ(gDeclaraciones_73K().NumeroCC, "0200051332");
    EXPECT_EQ(gDeclaraciones_73K().DigControlCC, "45");
    EXPECT_EQ(gDeclaraciones_73K().CTADOM, "21000418450200051332");
    EXPECT_EQ(cuentas.botones, 1);

    // Another pass over the same boxes changes nothing, though the IBAN
    // boxes hand over parts of the same fields on the way.
    gDeclaraciones_73K().Modificado = false;
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclaracion73K, &cuentas);
    EXPECT_FALSE(gDeclaraciones_73K().Modificado);
    EXPECT_EQ(cuentas.botones, 1);
}

TEST_F(Campos73K, OpcionesDeMovimientoYAltaBaja) {
    gDeclaraciones_73K().TipoMov = 0;
    ventana.opcion("optMovA", "Mov_A", true);
    ventana.opcion("optMovB", "MOV_B", false);
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclaracion73K, &ventana);
    EXPECT_FALSE(gDeclaraciones_73K().Modificado);  // the selected one again: no change

    Pruebas::VentanaEnlazada maquina;
    maquina.opcion("optBaja", "BAJA", true);
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadMaquina73K, &maquina);
    EXPECT_EQ(gMaquinas_73K().AltaBaja, 2);
    EXPECT_TRUE(gMaquinas_73K().Modificado);
    EXPECT_TRUE(gDeclaraciones_73K().Modificado);
    EXPECT_EQ(maquina.botones, 1);
}

}  // namespace
