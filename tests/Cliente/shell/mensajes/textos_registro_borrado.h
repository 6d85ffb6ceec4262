#pragma once

// What the program says of a record that another copy of it deleted, as the
// user reads it in each language.

#include <QString>

namespace Pruebas::TextosRegistroBorrado {

inline const QString kYaNoExiste =
    QStringLiteral("El registro elegido ya no existe: quizá lo ha borrado otra copia del programa.");
inline const QString kYaNoExisteEu =
    QStringLiteral("Aukeratutako erregistroa jada ez dago: agian programaren beste kopia batek ezabatu du.");
inline const QString kNoGuardado = QStringLiteral(
    "No se han guardado los cambios, porque el registro ya no existe: quizá lo ha borrado otra copia del programa.");
inline const QString kNoGuardadoEu = QStringLiteral(
    "Aldaketak ez dira gorde, erregistroa jada ez dagoelako: agian programaren beste kopia batek ezabatu du.");

// The message of a record gone in each language, for the tests that try both.
struct YaNoExisteEnIdioma {
    bool euskera;
    QString texto;
};
inline const YaNoExisteEnIdioma kYaNoExisteEnCadaIdioma[] = {{false, kYaNoExiste}, {true, kYaNoExisteEu}};

}  // namespace Pruebas::TextosRegistroBorrado
