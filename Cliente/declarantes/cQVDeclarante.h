#pragma once

#include <QString>

// The current declarant: the one the user works with, read by every task window.
class cQVDeclarante {
public:
    // Company type letter, "B" or "C": the first character of the operator number.
    QString TipEmp;
};

// The program's one current declarant, created at first use.
cQVDeclarante& gDeclarante();
