/*
 * Runs the ways of editing in kFormas against three kinds of box and checks that AlCambiarTexto
 * reports the user's changes but not the program's own writes. The fixture's callback counts the
 * notices and copies the box's text into `visto`, which is then compared with what the box shows
 * at the end. Two tests at the end try MostrarTexto on a bare QLineEdit.
 */
#include "Cliente/shell/formularios/cajas_texto.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>

#include <tuple>

#include "Cliente/shell/formularios/filtro_teclado_qt.h"
#include "Externos/digibox/digibox.h"
#include "tests/Cliente/shell/formas_de_editar.h"

namespace {

using Pruebas::Edicion::Forma;

// A box with the program's key filter, one without, and the numeric box.
enum class TipoCaja { ConFiltro, SinFiltro, Numerica };

class CambioDeTexto : public ::testing::TestWithParam<std::tuple<TipoCaja, Forma>> {
protected:
    void SetUp() override {
        const TipoCaja tipo = std::get<0>(GetParam());
        caja = tipo == TipoCaja::Numerica ? new Digibox(&ventana) : new QLineEdit(&ventana);
        if (tipo == TipoCaja::ConFiltro) GeneralQV::FiltroTeclado::Instalar(caja, GeneralQV::ReglaCaracterAceptable());
        inicial = tipo == TipoCaja::Numerica ? QStringLiteral("7") : QStringLiteral("ANTES");
        nuevo = tipo == TipoCaja::Numerica ? QStringLiteral("42") : QStringLiteral("DESPUES");
        auto* disposicion = new QVBoxLayout(&ventana);
        disposicion->addWidget(caja);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        // Set before the callback is connected, so `avisos` starts from the user's first change.
        // `visto` is filled by hand for the case where nothing gets pasted and no notice comes.
        caja->setText(inicial);
        visto = caja->text();
        GeneralQV::AlCambiarTexto(caja, [this] {
            ++avisos;
            visto = caja->text();
        });
    }
    // The clipboard belongs to the whole application; text left in it would reach the next case.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    QWidget ventana;
    QLineEdit* caja = nullptr;
    QString inicial, nuevo, visto;
    int avisos = 0;
};

TEST_P(CambioDeTexto, LoQueLaCajaMuestraEsLoUltimoQueSeAviso) {
    Pruebas::Edicion::Editar(caja, std::get<1>(GetParam()), nuevo);
    EXPECT_EQ(visto, caja->text());
    const bool sinSeleccion = std::get<1>(GetParam()) == Forma::PegadaConElBotonCentral &&
                              !QGuiApplication::clipboard()->supportsSelection();
    if (sinSeleccion) {
        EXPECT_EQ(caja->text(), inicial);
        EXPECT_EQ(avisos, 0);
    } else {
        // A single edit may notify several times, as when typing letter by letter, so no exact
        // count is asked for.
        EXPECT_NE(caja->text(), inicial);
        EXPECT_GT(avisos, 0);
    }
}

TEST_P(CambioDeTexto, LoQueEscribeElProgramaNoSeAvisa) {
    // The box goes from `inicial` to `nuevo` and back, so both calls really change its text.
    caja->setText(nuevo);
    GeneralQV::MostrarTexto(caja, inicial);
    EXPECT_EQ(avisos, 0);
}

std::string NombreCaso(const ::testing::TestParamInfo<std::tuple<TipoCaja, Forma>>& info) {
    // Indexed by the enum's value: keep the order of TipoCaja. A case reads, for example,
    // ConFiltro_Tecleada.
    static const char* const kTipos[] = {"ConFiltro", "SinFiltro", "Numerica"};
    return std::string(kTipos[static_cast<int>(std::get<0>(info.param))]) + "_" +
           Pruebas::Edicion::Nombre(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Formas, CambioDeTexto,
                         ::testing::Combine(::testing::Values(TipoCaja::ConFiltro, TipoCaja::SinFiltro,
                                                              TipoCaja::Numerica),
                                            ::testing::ValuesIn(Pruebas::Edicion::kFormas)),
                         NombreCaso);

TEST(MostrarTexto, UnValorMasLargoQueLaCajaSeMuestraEntero) {
    QLineEdit caja;
    caja.setMaxLength(4);
    // Six characters in a box limited to four: a plain setText would cut them to ES91.
    GeneralQV::MostrarTexto(&caja, QStringLiteral("ES9121"));
    EXPECT_EQ(caja.text(), "ES9121");
    GeneralQV::MostrarTexto(&caja, QStringLiteral("ES91"));
    EXPECT_EQ(caja.text(), "ES91");
}

TEST(MostrarTexto, LaCajaQueYaLoMuestraConservaLoQueSeDeshace) {
    QLineEdit caja;
    Pruebas::Edicion::Teclear(&caja, QStringLiteral("AB"));
    // QLineEdit::setText clears the undo history, so writing the same text again would leave
    // Ctrl+Z with nothing to undo.
    GeneralQV::MostrarTexto(&caja, QStringLiteral("AB"));
    Pruebas::Edicion::Control(&caja, 'Z');
    EXPECT_EQ(caja.text(), "");
}

}  // namespace
