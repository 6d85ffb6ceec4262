#pragma once

#include <QProgressBar>

namespace GeneralQV {

// A progress bar that formats its text only when it shows it. QProgressBar
// formats it at every value it is given, shown or not, to decide whether to
// draw: a run of a thousand quick steps pays for a thousand texts nobody sees.
class BarraProgreso : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

    QString text() const override { return isTextVisible() ? QProgressBar::text() : QString(); }
};

}  // namespace GeneralQV
