#include "Cliente/shell/formularios/enlazador_campos.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "tests/apoyo/almacen_idioma_memoria.h"

using namespace GeneralQV;

// A bound window: counts the calls of PresentaBotones.
class VentanaEnlazada : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void PresentaBotones() { ++botones; }

    QLineEdit* caja(const QString& nombre, const QString& tag, const QString& texto) {
        auto* c = new QLineEdit(texto, this);
        c->setObjectName(nombre);
        c->setProperty("Tag", tag);
        return c;
    }
    QRadioButton* opcion(const QString& nombre, const QString& tag, bool marcada) {
        auto* o = new QRadioButton(this);
        o->setObjectName(nombre);
        o->setProperty("Tag", tag);
        o->setAutoExclusive(false);
        o->setChecked(marcada);
        return o;
    }
    int botones = 0;
};

class Enlazador : public ::testing::Test {
protected:
    void SetUp() override {
        gDeclarante() = cQVDeclarante();
        gDeclaraciones() = cQVDeclaraciones();
        gCenso() = cQVCenso();
        gDeclaraciones_73K() = cQVDeclaraciones_73K();
        gMaquinas_73K() = cQVMaquinas_73K();
        PuntosModales::Limpiar();
        Pruebas::IdiomaEnMemoria(QStringLiteral("C"));
    }
    VentanaEnlazada ventana;
};

TEST_F(Enlazador, DeclaranteGuardaEnMayusculasYSoloCambiosRealesMarcan) {
    gDeclarante().Nombre = "ACME";
    gDeclarante().Numero = 0;
    ventana.caja("txtNombre", "Nombre", " acme ");
    ventana.caja("txtNumero", "NUMERO", "");
    ventana.caja("txtOtro", "", "x");
    ComprobarModificaciones(EntidadDeclarante, &ventana);
    EXPECT_EQ(gDeclarante().Nombre, " ACME ");
    EXPECT_FALSE(gDeclarante().Modificado);
    EXPECT_EQ(ventana.botones, 0);

    ventana.findChild<QLineEdit*>("txtNumero")->setText("12");
    ComprobarModificaciones(EntidadDeclarante, &ventana);
    EXPECT_EQ(gDeclarante().Numero, 12);
    EXPECT_TRUE(gDeclarante().Modificado);
    EXPECT_EQ(ventana.botones, 1);
}

TEST_F(Enlazador, ElNumeroDeEmpresaOperadoraNoCambiaEnCadaPasada) {
    gDeclarante().EmpOpe = "B12345";  // as loaded, without its "O"
    ventana.caja("txtEmpOpe", "EMPOPE", "b12345");
    for (int pasada = 0; pasada < 3; ++pasada) ComprobarModificaciones(EntidadDeclarante, &ventana);
    EXPECT_EQ(gDeclarante().EmpOpe, "OB12345");
    EXPECT_EQ(gDeclarante().TipEmp, "B");
    EXPECT_FALSE(gDeclarante().Modificado);
    EXPECT_EQ(ventana.botones, 0);
}

TEST_F(Enlazador, UnValorQueNoConvierteSeInformaYDejaElCampo) {
    gDeclarante().Telepre = 943;
    gDeclarante().Nombre = "A";
    ventana.caja("txtTelepre", "TELPRE", "40000");
    ventana.caja("txtCPost", "CPOST", "2O010");
    ventana.caja("txtNombre", "NOMBRE", "b");
    PuntosModales::Preparar("ShowError", {});
    PuntosModales::Preparar("ShowError", {});
    ComprobarModificaciones(EntidadDeclarante, &ventana);
    EXPECT_EQ(gDeclarante().Telepre, 943);
    EXPECT_EQ(gDeclarante().CPost, 0);
    EXPECT_EQ(gDeclarante().Nombre, "B");  // the other fields still stored
    const auto informes = PuntosModales::Preguntas("ShowError");
    ASSERT_EQ(informes.size(), 2);
    EXPECT_EQ(informes[0][1], "GeneralQV.ComprobarModificaciones");
}

TEST_F(Enlazador, NumerosDeDeclaracionYCensoSinVacioPorCero) {
    ventana.caja("txtINUMLOC", "INUMLOC", "");
    ventana.caja("cnuPuestos", "NUMPUE", "0");
    ComprobarModificaciones(EntidadCenso, &ventana);
    EXPECT_TRUE(gCenso().Modificado);  // 0 held, empty shown: a change
    EXPECT_EQ(gCenso().NUMPUE, 1);     // a count of 0 is kept as 1
    EXPECT_EQ(ventana.botones, 0);

    ventana.caja("txtFecha", "FECPER", "29/02/2004");
    ComprobarModificaciones(EntidadDeclaracion073, &ventana);
    EXPECT_EQ(gDeclaraciones().FECPER, 20040229);
    EXPECT_TRUE(gDeclaraciones().Modificado);
}

// Each code fed a value of its own: a code that wrote another's field would
// leave one of them holding the wrong value.
TEST_F(Enlazador, CadaCodigoDelDeclaranteLlegaASuCampo) {
    const std::pair<const char*, const char*> codigos[] = {
        {"NOMBRE", "N1"},  {"NIF", "N2"},   {"EMPOPE", "B3"},  {"SIGLAS", "N4"},   {"DOMICILIO", "N5"},
        {"NUMERO", "6"},   {"LETRA", "N7"}, {"MANO", "N8"},    {"ESCAL", "N9"},    {"PISO", "N10"},
        {"PROVIN", "11"},  {"CODMUN", "12"}, {"MUNICI", "N13"}, {"CPOST", "14"},   {"TELPRE", "15"},
        {"TELNUM", "16"}};
    for (const auto& [codigo, valor] : codigos) ventana.caja(QStringLiteral("txt") + codigo, codigo, valor);
    ComprobarModificaciones(EntidadDeclarante, &ventana);
    const cQVDeclarante& d = gDeclarante();
    const QStringList campos = {d.Nombre,  d.NIF,    d.EmpOpe + d.TipEmp, d.Siglas, d.Domicilio,
                                QString::number(d.Numero), d.Letra, d.Mano, d.Escal, d.Piso,
                                QString::number(d.Provin), QString::number(d.CMuni), d.Munici,
                                QString::number(d.CPost), QString::number(d.Telepre), QString::number(d.TelNum)};
    EXPECT_EQ(campos, (QStringList{"N1", "N2", "OB3B", "N4", "N5", "6", "N7", "N8", "N9", "N10", "11", "12", "N13",
                                   "14", "15", "16"}));
}

// The machine and its premises, shared by the form-073 declaration and the census record.
template <typename Registro>
QStringList CamposDeLaMaquina(const Registro& r) {
    return {r.NUMREG,  r.NOMMOD,  r.SERIE,   r.INIF,    r.INOMBRE, r.IDIRLOC, QString::number(r.INUMLOC),
            r.INOMLOC, r.INOMMUN, QString::number(r.ICODPOS), r.INOMPRO};
}

TEST_F(Enlazador, CadaCodigoDeLaMaquinaYSuLocalLlegaASuCampo) {
    const std::pair<const char*, const char*> codigos[] = {
        {"NUMREG", "R1"},  {"NOMMOD", "M2"},  {"SERIE", "S3"},   {"INIF", "I4"},    {"INOMBRE", "N5"}, {"IDIRLOC", "D6"},
        {"INUMLOC", "7"},  {"INOMLOC", "L8"}, {"INOMMUN", "U9"}, {"ICODPOS", "10"}, {"INOMPRO", "P11"}};
    for (const auto& [codigo, valor] : codigos) ventana.caja(QStringLiteral("txt") + codigo, codigo, valor);
    const QStringList esperados = {"R1", "M2", "S3", "I4", "N5", "D6", "7", "L8", "U9", "10", "P11"};
    ComprobarModificaciones(EntidadDeclaracion073, &ventana);
    EXPECT_EQ(CamposDeLaMaquina(gDeclaraciones()), esperados);
    ComprobarModificaciones(EntidadCenso, &ventana);
    EXPECT_EQ(CamposDeLaMaquina(gCenso()), esperados);
}

// The panel of form-73K declarations: both account frames, the IBAN boxes
// declared first (5, 4, 2, 3, 1, 6), then office, entity, control digits and
// number, created in another order and under a frame.
class VentanaCuentas : public VentanaEnlazada {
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
        DeclararControlesEnlazados(this, {iban5, iban4, iban2, iban3, iban1, iban6, oficina, entidad, dc, cc});
    }
};

TEST_F(Enlazador, CuentaIbanConElQuintoGrupoAntesDelSexto) {
    gDeclaraciones_73K().Ejercicio = 2016;
    VentanaCuentas cuentas;
    cuentas.findChild<QLineEdit*>("txtEntidad")->setText("9999");
    ComprobarModificaciones(EntidadDeclaracion73K, &cuentas);
    EXPECT_EQ(gDeclaraciones_73K().NumeroCC, "00051332");
    EXPECT_EQ(gDeclaraciones_73K().CTADOM, "ES9121000418450200051332");
    // The 20-digit account boxes store nothing for an exercise of the IBAN.
    EXPECT_EQ(gDeclaraciones_73K().EntidadCC, "2100");
    EXPECT_TRUE(gDeclaraciones_73K().Modificado);
    EXPECT_EQ(cuentas.botones, 1);
}

TEST_F(Enlazador, HastaDosMilCatorceLaCuentaDeVeinteDigitosTieneLaUltimaPalabra) {
    gDeclaraciones_73K().Ejercicio = 2010;
    VentanaCuentas cuentas;  // the hidden IBAN boxes still hold text
    ComprobarModificaciones(EntidadDeclaracion73K, &cuentas);
    EXPECT_EQ(gDeclaraciones_73K().NumeroCC, "0200051332");
    EXPECT_EQ(gDeclaraciones_73K().DigControlCC, "45");
    EXPECT_EQ(gDeclaraciones_73K().CTADOM, "21000418450200051332");
    EXPECT_EQ(cuentas.botones, 1);

    // Another pass over the same boxes changes nothing, though the IBAN
    // boxes hand over parts of the same fields on the way.
    gDeclaraciones_73K().Modificado = false;
    ComprobarModificaciones(EntidadDeclaracion73K, &cuentas);
    EXPECT_FALSE(gDeclaraciones_73K().Modificado);
    EXPECT_EQ(cuentas.botones, 1);
}

TEST_F(Enlazador, UnaVentanaSinPresentaBotonesSeInforma) {
    QWidget sinBotones;
    sinBotones.setObjectName("frmSinBotones");
    auto* caja = new QLineEdit("acme", &sinBotones);
    caja->setObjectName("txtNombre");
    caja->setProperty("Tag", "NOMBRE");
    PuntosModales::Preparar("ShowError", {});
    ComprobarModificaciones(EntidadDeclarante, &sinBotones);
    const auto informes = PuntosModales::Preguntas("ShowError");
    ASSERT_EQ(informes.size(), 1);
    EXPECT_TRUE(informes[0][2].contains("frmSinBotones.PresentaBotones")) << informes[0][2].toStdString();
}

TEST_F(Enlazador, OpcionesDeMovimientoYAltaBaja) {
    gDeclaraciones_73K().TipoMov = 0;
    ventana.opcion("optMovA", "Mov_A", true);
    ventana.opcion("optMovB", "MOV_B", false);
    ComprobarModificaciones(EntidadDeclaracion73K, &ventana);
    EXPECT_FALSE(gDeclaraciones_73K().Modificado);  // the selected one again: no change

    VentanaEnlazada maquina;
    maquina.opcion("optBaja", "BAJA", true);
    ComprobarModificaciones(EntidadMaquina73K, &maquina);
    EXPECT_EQ(gMaquinas_73K().AltaBaja, 2);
    EXPECT_TRUE(gMaquinas_73K().Modificado);
    EXPECT_TRUE(gDeclaraciones_73K().Modificado);
    EXPECT_EQ(maquina.botones, 1);
}

#include "enlazador_campos_test.moc"
