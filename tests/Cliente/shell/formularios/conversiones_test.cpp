/*
 * Checks the small conversions between a Variant and what a field or a box expects. A table of
 * cases feeds one input to one conversion and compares both type and value of the result. A
 * separate test checks the error raised for text that is no number, including the routine's name
 * at the start of its description.
 */
#include "Cliente/shell/formularios/conversiones.h"

#include <gtest/gtest.h>

#include <functional>

#include "Comun/error_ejecucion.h"

namespace {

using Comun::TipoVariant;
using Comun::Variant;

struct CasoConversion {
    // Also the test's name in GoogleTest, so it must be unique and hold only letters, digits and
    // underscores.
    const char* nombre;
    std::function<Variant(const Variant&)> conversion;
    Variant entrada;
    Variant esperado;
};

// GoogleTest finds this through the type's namespace and shows the case's name instead of its raw
// bytes.
void PrintTo(const CasoConversion& c, std::ostream* os) { *os << c.nombre; }

class Conversion : public ::testing::TestWithParam<CasoConversion> {};

TEST_P(Conversion, DaLoQueElCampoOLaCajaEsperan) {
    const Variant resultado = GetParam().conversion(GetParam().entrada);
    // The type is compared by itself, so that the text "0" and an int16 zero can't stand in for
    // each other.
    EXPECT_EQ(resultado.Tipo(), GetParam().esperado.Tipo());
    EXPECT_TRUE(resultado == GetParam().esperado) << resultado.CStr();
}

// BC turns empty text or an empty Variant into 0 but keeps a blank; BU turns empty text into 1; NU
// turns a zero, as number or text, into 1. CB blanks a zero however it is written ("00", "-0",
// "0,00", "0.00", or with blanks around it) and keeps a null, which NB turns into empty text.
// Other values come back with their type and text untouched: "1.234,50" is not reformatted.
INSTANTIATE_TEST_SUITE_P(
    Casos, Conversion,
    ::testing::Values(
        CasoConversion{"BC_texto_cero", GeneralQV::BC, Variant("0"), Variant("0")},
        CasoConversion{"BC_texto_vacio", GeneralQV::BC, Variant(""), Variant(std::int16_t{0})},
        CasoConversion{"BC_vacio", GeneralQV::BC, Variant(), Variant(std::int16_t{0})},
        CasoConversion{"BC_blanco", GeneralQV::BC, Variant(" "), Variant(" ")},
        CasoConversion{"BC_numero", GeneralQV::BC, Variant(std::int32_t{7}), Variant(std::int32_t{7})},
        CasoConversion{"BU_texto_vacio", GeneralQV::BU, Variant(""), Variant(std::int16_t{1})},
        CasoConversion{"BU_texto", GeneralQV::BU, Variant("5"), Variant("5")},
        CasoConversion{"NU_cero", GeneralQV::NU, Variant(std::int32_t{0}), Variant(std::int16_t{1})},
        CasoConversion{"NU_texto_cero", GeneralQV::NU, Variant("0"), Variant(std::int16_t{1})},
        CasoConversion{"NU_texto", GeneralQV::NU, Variant("12"), Variant("12")},
        CasoConversion{"NU_numero", GeneralQV::NU, Variant(2.5), Variant(2.5)},
        CasoConversion{"CB_cero", GeneralQV::CB, Variant(std::int32_t{0}), Variant("")},
        CasoConversion{"CB_ceros", GeneralQV::CB, Variant("00"), Variant("")},
        CasoConversion{"CB_menos_cero", GeneralQV::CB, Variant("-0"), Variant("")},
        CasoConversion{"CB_importe_cero", GeneralQV::CB, Variant("0,00"), Variant("")},
        CasoConversion{"CB_importe_cero_punto", GeneralQV::CB, Variant("0.00"), Variant("")},
        CasoConversion{"CB_cero_con_blancos", GeneralQV::CB, Variant("  0  "), Variant("")},
        CasoConversion{"CB_cinco", GeneralQV::CB, Variant(std::int32_t{5}), Variant(std::int32_t{5})},
        CasoConversion{"CB_importe", GeneralQV::CB, Variant("1.234,50"), Variant("1.234,50")},
        CasoConversion{"CB_nulo", GeneralQV::CB, Variant::Null(), Variant::Null()},
        CasoConversion{"NB_nulo", GeneralQV::NB, Variant::Null(), Variant("")},
        CasoConversion{"NB_blancos", GeneralQV::NB, Variant("  ab  "), Variant("  ab  ")},
        CasoConversion{"NB_numero", GeneralQV::NB, Variant(std::int16_t{3}), Variant(std::int16_t{3})}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Conversion, UnTextoQueNoEsNumeroEsErrorDeTiposConElNombreDeLaRutina) {
    using Conversion = Variant (*)(const Variant&);
    const std::pair<Conversion, const char*> casos[] = {{GeneralQV::CB, "GeneralQV.CB\n"},
                                                        {GeneralQV::NU, "GeneralQV.NU\n"}};
    for (auto [conversion, etiqueta] : casos) {
        try {
            conversion(Variant("ABC"));
            // Reached only if the conversion threw nothing.
            FAIL() << etiqueta;
        } catch (const Comun::ErrorEjecucion& e) {
            EXPECT_EQ(e.Number, Comun::Errores::TiposNoCoinciden);
            // rfind from position 0 can match only at the very start, so this means "begins with".
            // The line break in the label makes the routine's name end there.
            EXPECT_EQ(e.Description.rfind(etiqueta, 0), 0u) << e.Description;
        }
    }
}

}  // namespace
