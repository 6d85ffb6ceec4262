#pragma once

#include <QWidget>

class QLabel;

// The splash window: on screen for the first three seconds of the start,
// during which the version check runs when the user asked for it.
class frmQVInicio : public QWidget {
    Q_OBJECT
public:
    explicit frmQVInicio(QWidget* padre = nullptr);

    // Shows the window, runs the check when the start-up flag is 1 and keeps
    // processing window messages until three seconds have passed since it
    // was shown, or until the check ends when that is later.
    void Cargar();

private:
    QLabel* LblAct_;
};
