#include "Cliente/shell/formularios/avance_barra.h"
#include "Cliente/shell/formularios/barra_progreso.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <QTest>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr int kPasos = 10000;

// A bar as wide as the export's, shown in a window of its own, with the
// value it showed each time it was drawn and the number of value changes.
class BarraVista : public QObject {
public:
    BarraVista() {
        barra->setGeometry(10, 10, 420, 20);
        barra->setTextVisible(false);
        barra->setRange(0, kPasos);
        ventana.resize(440, 40);
        ventana.show();
        barra->installEventFilter(this);
        QObject::connect(barra, &QProgressBar::valueChanged, [this] { ++cambios; });
    }

    bool Expuesta() { return QTest::qWaitForWindowExposed(&ventana); }
    // What the event loop has still to draw, drawn now.
    static void Pintar() { QCoreApplication::processEvents(); }

    QWidget ventana;
    QProgressBar* barra = new QProgressBar(&ventana);
    QList<int> dibujada;
    int cambios = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) dibujada.push_back(barra->value());
        return false;
    }
};

TEST(AvanceBarra, ElValorSigueCadaPasoYElSiguienteDibujoMuestraElUltimo) {
    // A whole run, and one that stops halfway.
    for (const int ultimo : {kPasos, kPasos / 2}) {
        BarraVista vista;
        ASSERT_TRUE(vista.Expuesta());
        BarraVista::Pintar();
        vista.dibujada.clear();

        {
            // An interval longer than any run: nothing drawn while it runs.
            GeneralQV::AvanceBarra avance(vista.barra, 1h);
            for (int i = 1; i <= ultimo; ++i) {
                avance.Poner(i);
                ASSERT_EQ(vista.barra->value(), i);
            }
            BarraVista::Pintar();
        }
        EXPECT_EQ(vista.cambios, ultimo);
        EXPECT_TRUE(vista.dibujada.isEmpty()) << ultimo;

        // The run over, the bar draws again.
        EXPECT_TRUE(vista.barra->updatesEnabled());
        BarraVista::Pintar();
        EXPECT_EQ(vista.dibujada, QList<int>({ultimo}));
    }
}

TEST(AvanceBarra, SinIntervaloSeDibujaComoAlPonerElValor) {
    BarraVista vista;
    ASSERT_TRUE(vista.Expuesta());
    BarraVista::Pintar();
    vista.dibujada.clear();

    {
        GeneralQV::AvanceBarra avance(vista.barra, 0ms);
        for (int i = 1; i <= kPasos; ++i) avance.Poner(i);
    }

    // Drawn at once each time it grew visibly, the last time full.
    EXPECT_GT(vista.dibujada.size(), 10);
    EXPECT_EQ(vista.dibujada.constLast(), kPasos);
}

TEST(BarraProgreso, FormateaSuTextoSoloCuandoLoMuestra) {
    GeneralQV::BarraProgreso barra;
    barra.setRange(0, 200);
    barra.setValue(50);
    EXPECT_EQ(barra.text(), QStringLiteral("25%"));
    barra.setFormat(QStringLiteral("%v de %m"));
    EXPECT_EQ(barra.text(), QStringLiteral("50 de 200"));
    barra.setTextVisible(false);
    EXPECT_EQ(barra.text(), QString());
}

// A run with no bar (an export with no window), and one whose bar goes with
// its window halfway: neither the steps after that nor the end of the run
// touch the bar, which the sanitizers would report.
TEST(AvanceBarra, SinBarraOConLaBarraYaDestruidaLosPasosNoLaTocan) {
    {
        GeneralQV::AvanceBarra avance(nullptr);
        avance.Poner(1);
    }
    auto* barra = new QProgressBar;
    barra->setRange(0, kPasos);
    {
        GeneralQV::AvanceBarra avance(barra, 1h);
        avance.Poner(1);
        ASSERT_EQ(barra->value(), 1);
        // Between two pictures the bar draws nothing.
        ASSERT_FALSE(barra->updatesEnabled());
        delete barra;
        avance.Poner(2);
    }
}

}  // namespace
