/*
 * Checks that a label made pressable runs its action on a left click only, and shows the pointing
 * hand.
 */
#include "Cliente/shell/formularios/pulsable.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

TEST(Pulsable, SoloElBotonIzquierdoPulsa) {
    QLabel etiqueta("Ahora");
    int pulsaciones = 0;
    GeneralQV::HacerPulsable(&etiqueta, [&] { ++pulsaciones; });
    etiqueta.show();
    QTest::mouseClick(&etiqueta, Qt::RightButton);
    QTest::mouseClick(&etiqueta, Qt::MiddleButton);
    // Checked before the left click, so neither earlier click can hide in the total.
    EXPECT_EQ(pulsaciones, 0);
    QTest::mouseClick(&etiqueta, Qt::LeftButton);
    EXPECT_EQ(pulsaciones, 1);
    EXPECT_EQ(etiqueta.cursor().shape(), Qt::PointingHandCursor);
}
