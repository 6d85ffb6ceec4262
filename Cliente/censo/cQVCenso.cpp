#include "cQVCenso.h"

cQVCenso& gCenso() {
    static cQVCenso censo;
    return censo;
}
