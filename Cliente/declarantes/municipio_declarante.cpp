/*
 * Finds the editor's controls by object name and enables either the code with its list button or
 * the name, going by the province in the box and not by gDeclarante.
 */
#include "municipio_declarante.h"

#include <QLineEdit>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Datos/provincia_propia.h"

namespace GeneralQV {

void HabilitarMunicipio(QWidget* editor) {
    auto* provincia = editor->findChild<QLineEdit*>(QStringLiteral("txtProvin"));
    auto* codigo = editor->findChild<QLineEdit*>(QStringLiteral("txtMuni"));
    auto* nombre = editor->findChild<QLineEdit*>(QStringLiteral("txtNombreMunicipio"));
    auto* lista = editor->findChild<QWidget*>(QStringLiteral("picMuni"));
    const QString blanco = QStringLiteral("background-color: #FFFFFF;");
    const QString amarillo = QStringLiteral("background-color: #FFFFC0;");  // BGR C0FFFF
    // A blank box or one without a number counts as province 0.
    const bool propia = provincia->text().trimmed().toInt() == kProvinciaPropia;
    nombre->setEnabled(!propia);
    nombre->setStyleSheet(propia ? amarillo : blanco);
    codigo->setEnabled(propia);
    codigo->setStyleSheet(propia ? blanco : amarillo);
    lista->setEnabled(propia);
    // A code has no meaning here, so box and CMuni are cleared together; the name stays.
    if (!propia) {
        codigo->clear();
        gDeclarante().CMuni = 0;
    } else if (codigo->text().isEmpty()) {
        // Here the name comes from a code, so it goes when there is none.
        nombre->clear();
    }
}

}  // namespace GeneralQV
