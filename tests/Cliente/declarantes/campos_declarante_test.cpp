/*
 * Checks how ComprobarModificaciones carries the text of a window's boxes into the shared
 * declarant. A box's code selects the field; the text is converted and stored, and a real
 * difference sets Modificado and refreshes the window's buttons. Values that do not convert, and
 * windows lacking PresentaBotones, are reported through ShowError.
 */
#include "Cliente/declarantes/campos_declarante.h"

#include <gtest/gtest.h>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/formularios/enlazador_campos.h"
#include "tests/Cliente/shell/formularios/ventana_enlazada.h"

namespace {

class CamposDeclarante : public Pruebas::PruebaEnlazador {
protected:
    void SetUp() override {
        PruebaEnlazador::SetUp();
        // The declarant is shared by the whole program, so values and the Modificado flag of an
        // earlier test would otherwise carry over.
        gDeclarante() = cQVDeclarante();
    }
};

TEST_F(CamposDeclarante, GuardaEnMayusculasYSoloCambiosRealesMarcan) {
    gDeclarante().Nombre = "ACME";
    gDeclarante().Numero = 0;
    ventana.caja("txtNombre", "Nombre", " acme ");
    ventana.caja("txtNumero", "NUMERO", "");
    // A box without a code belongs to no field and must not disturb the pass.
    ventana.caja("txtOtro", "", "x");
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclarante, &ventana);
    EXPECT_EQ(gDeclarante().Nombre, " ACME ");
    // Nombre did go from "ACME" to " ACME ", but a difference in case and outer spaces is no
    // change. Nor is an empty box against a held 0.
    EXPECT_FALSE(gDeclarante().Modificado);
    EXPECT_EQ(ventana.botones, 0);

    ventana.findChild<QLineEdit*>("txtNumero")->setText("12");
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclarante, &ventana);
    EXPECT_EQ(gDeclarante().Numero, 12);
    EXPECT_TRUE(gDeclarante().Modificado);
    EXPECT_EQ(ventana.botones, 1);
}

TEST_F(CamposDeclarante, ElNumeroDeEmpresaOperadoraNoCambiaEnCadaPasada) {
    gDeclarante().EmpOpe = "B12345";  // as loaded, without its "O"
    ventana.caja("txtEmpOpe", "EMPOPE", "b12345");
    // The first pass stores "OB12345" while the box still shows "b12345". Unless the comparison
    // allows for the added "O", later passes would see a change or add another one.
    for (int pasada = 0; pasada < 3; ++pasada)
        GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclarante, &ventana);
    EXPECT_EQ(gDeclarante().EmpOpe, "OB12345");
    EXPECT_EQ(gDeclarante().TipEmp, "B");
    EXPECT_FALSE(gDeclarante().Modificado);
    EXPECT_EQ(ventana.botones, 0);
}

TEST_F(CamposDeclarante, UnValorQueNoConvierteSeInformaYDejaElCampo) {
    gDeclarante().Telepre = 943;
    gDeclarante().Nombre = "A";
    // 40000 exceeds 32767, the largest signed 16-bit value; the postcode below has a letter O
    // among its digits.
    ventana.caja("txtTelepre", "TELPRE", "40000");
    ventana.caja("txtCPost", "CPOST", "2O010");
    ventana.caja("txtNombre", "NOMBRE", "b");
    // One answer prepared for each of the two values that fail.
    GeneralQV::PuntosModales::Preparar("ShowError", {});
    GeneralQV::PuntosModales::Preparar("ShowError", {});
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclarante, &ventana);
    EXPECT_EQ(gDeclarante().Telepre, 943);
    EXPECT_EQ(gDeclarante().CPost, 0);
    EXPECT_EQ(gDeclarante().Nombre, "B");  // the other fields still stored
    const auto informes = GeneralQV::PuntosModales::Preguntas("ShowError");
    ASSERT_EQ(informes.size(), 2);
    EXPECT_EQ(informes[0][1], "GeneralQV.ComprobarModificaciones");
}

// Each code fed a value of its own: a code that wrote another's field would
// leave one of them holding the wrong value.
TEST_F(CamposDeclarante, CadaCodigoLlegaASuCampo) {
    const std::pair<const char*, const char*> codigos[] = {
        {"NOMBRE", "N1"},  {"NIF", "N2"},   {"EMPOPE", "B3"},  {"SIGLAS", "N4"},   {"DOMICILIO", "N5"},
        {"NUMERO", "6"},   {"LETRA", "N7"}, {"MANO", "N8"},    {"ESCAL", "N9"},    {"PISO", "N10"},
        {"PROVIN", "11"},  {"CODMUN", "12"}, {"MUNICI", "N13"}, {"CPOST", "14"},   {"TELPRE", "15"},
        {"TELNUM", "16"}};
    for (const auto& [codigo, valor] : codigos) ventana.caja(QStringLiteral("txt") + codigo, codigo, valor);
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclarante, &ventana);
    const cQVDeclarante& d = gDeclarante();
    // Same order as the codes above. EMPOPE fills two fields, so "B3" is expected as "OB3"
    // followed by the type "B".
    const QStringList campos = {d.Nombre,  d.NIF,    d.EmpOpe + d.TipEmp, d.Siglas, d.Domicilio,
                                QString::number(d.Numero), d.Letra, d.Mano, d.Escal, d.Piso,
                                QString::number(d.Provin), QString::number(d.CMuni), d.Munici,
                                QString::number(d.CPost), QString::number(d.Telepre), QString::number(d.TelNum)};
    EXPECT_EQ(campos, (QStringList{"N1", "N2", "OB3B", "N4", "N5", "6", "N7", "N8", "N9", "N10", "11", "12", "N13",
                                   "14", "15", "16"}));
}

TEST_F(CamposDeclarante, UnaVentanaSinPresentaBotonesSeInforma) {
    // A plain QWidget has no PresentaBotones. The name goes into the report, and the new Nombre is
    // the change that makes the pass ask for the buttons.
    QWidget sinBotones;
    sinBotones.setObjectName("frmSinBotones");
    auto* caja = new QLineEdit("acme", &sinBotones);
    caja->setObjectName("txtNombre");
    caja->setProperty("Tag", "NOMBRE");
    GeneralQV::PuntosModales::Preparar("ShowError", {});
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclarante, &sinBotones);
    const auto informes = GeneralQV::PuntosModales::Preguntas("ShowError");
    ASSERT_EQ(informes.size(), 1);
    EXPECT_TRUE(informes[0][2].contains("frmSinBotones.PresentaBotones")) << informes[0][2].toStdString();
}

}  // namespace
