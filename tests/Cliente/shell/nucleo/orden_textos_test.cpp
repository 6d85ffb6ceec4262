/*
 * Checks the order in which the program sorts texts: the Spanish one, blind to case and
 * independent of the system's locale. CompararTextos takes any text and gives a negative, zero or
 * positive number. CompararLetrasYDigitos works on UTF-8 bytes, answers only for plain letters and
 * digits, and otherwise gives an empty optional. Both are held against a Spanish QCollator, so the
 * three must agree in sign.
 */
#include "Cliente/shell/nucleo/orden_textos.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

TEST(OrdenTextos, EnOrdenEspanolSeaCualSeaElIdiomaDelSistema) {
    const QStringList esperado = {"ÁLAMO SL", "alberto sl", "Ávido", "CHARLIE", "NARANJA SA", "nube",
                                  "ñandú sa", "ÑORA",       "OÑAZELAI SA", "OSO",   "zelaibarren"};
    // The system's locale must not decide.
    for (const QLocale& sistema : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        // The default locale belongs to the whole process, so it is put back after the loop.
        QLocale::setDefault(sistema);
        QStringList textos = esperado;
        // The sort starts from the reverse order: a comparison that found all texts equal would
        // leave them reversed, as the sort is stable, and the test would fail.
        std::reverse(textos.begin(), textos.end());
        std::stable_sort(textos.begin(), textos.end(),
                         [](const QString& a, const QString& b) { return GeneralQV::CompararTextos(a, b) < 0; });
        EXPECT_EQ(textos, esperado) << sistema.name().toStdString();
    }
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(GeneralQV::CompararTextos("peña", "PEÑA"), 0);
}

TEST(OrdenTextos, LetrasYDigitosComoLosOrdenaElColadorEspanol) {
    // NIFs and permits, in any case, against the collator itself.
    const QStringList textos = {"00123456S", "12345678Z", "A58818501", "b12345674", "X1234567L", "Y1234567X",
                                "BS0001",    "bs0002",    "AB",        "ab",        "A",         "a1",
                                "A0",        "Z9",        "z",         "10",        "9",         ""};
    QCollator colador(QLocale(QLocale::Spanish, QLocale::Spain));
    colador.setCaseSensitivity(Qt::CaseInsensitive);
    // Only the sign of a comparison has a meaning, so 5 and 1 must count as the same answer.
    auto signo = [](int n) { return (n > 0) - (n < 0); };
    // Each of the 18 texts meets all 18, itself included: 324 pairs, which test both directions
    // and the empty text.
    for (const QString& a : textos)
        for (const QString& b : textos) {
            EXPECT_EQ(signo(GeneralQV::CompararTextos(a, b)), signo(colador.compare(a, b)))
                << a.toStdString() << " / " << b.toStdString();
            // The same order read from the UTF-8 bytes.
            const auto bytes = GeneralQV::CompararLetrasYDigitos(a.toStdString(), b.toStdString());
            ASSERT_TRUE(bytes.has_value()) << a.toStdString() << " / " << b.toStdString();
            EXPECT_EQ(signo(*bytes), signo(colador.compare(a, b))) << a.toStdString() << " / " << b.toStdString();
        }
    // Anything else is left to the texts.
    for (const char* otro : {"ÑANDÚ", "A B", "A-1", "12345678Z "})
        for (const auto& [a, b] : {std::pair{otro, "A1"}, std::pair{"A1", otro}, std::pair{otro, "B"}})
            EXPECT_FALSE(GeneralQV::CompararLetrasYDigitos(a, b).has_value()) << a << " / " << b;
}

}  // namespace
