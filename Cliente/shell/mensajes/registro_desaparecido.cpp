/*
 * Turns the error of a deleted record into a true result and words the notice for the user.
 * RegistroDesaparecido gives the answer and shows nothing itself. The two notices, one for a
 * record that was chosen and one for a save, both end with the reason from PorQue.
 */
#include "registro_desaparecido.h"

#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"

namespace GeneralQV {

namespace {

QString PorQue() {
    return IDI(QStringLiteral("quizá lo ha borrado otra copia del programa."),
               QStringLiteral("agian programaren beste kopia batek ezabatu du."));
}

}  // namespace

bool RegistroDesaparecido(const std::function<void()>& trabajo) {
    try {
        trabajo();
        return false;
    } catch (...) {
        // The bare throw passes on the same exception, so an outer handler still finds its own
        // number and text.
        if (Comun::ErrorActual().Number != Comun::Errores::RegistroEliminado) throw;
    }
    return true;
}

void AvisarRegistroDesaparecido(const QString& titulo) {
    Mensaje(IDI(QStringLiteral("El registro elegido ya no existe: "), QStringLiteral("Aukeratutako erregistroa jada ez dago: ")) +
                PorQue(),
            titulo, true);
}

void AvisarNoGuardado(const QString& titulo) {
    Mensaje(IDI(QStringLiteral("No se han guardado los cambios, porque el registro ya no existe: "),
                QStringLiteral("Aldaketak ez dira gorde, erregistroa jada ez dagoelako: ")) +
                PorQue(),
            titulo, true);
}

}  // namespace GeneralQV
