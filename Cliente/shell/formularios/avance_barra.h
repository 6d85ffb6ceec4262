#pragma once

#include <QPointer>

#include <chrono>

class QProgressBar;

namespace GeneralQV {

// Moves a progress bar through a run whose steps cost less than drawing it.
// A shown bar draws itself at once, through every window under it, each time
// it grows by a pixel: a thousand steps drawn that way can cost more than the
// run. Here the value follows every step, as does its signal, while the
// picture is drawn at once at most once an interval. When the run ends (the
// object goes) the bar draws again as usual: its last value, the full bar
// at the end of a whole run, is drawn by the next paint, with the rest of
// what the window shows once the run has ended.
class AvanceBarra {
public:
    // A picture every few tens of milliseconds looks continuous.
    static constexpr std::chrono::milliseconds kIntervaloDibujo{40};

    // With no bar the steps do nothing.
    explicit AvanceBarra(QProgressBar* barra, std::chrono::milliseconds intervalo = kIntervaloDibujo);
    ~AvanceBarra();
    AvanceBarra(const AvanceBarra&) = delete;
    AvanceBarra& operator=(const AvanceBarra&) = delete;

    void Poner(int valor);

private:
    // Gives the bar back its drawing, which marks it for the next paint.
    void Encender();

    QPointer<QProgressBar> barra_;
    std::chrono::milliseconds intervalo_;
    std::chrono::steady_clock::time_point dibujo_;
    // Whether this run turned the bar's drawing off.
    bool apagada_ = false;
};

}  // namespace GeneralQV
