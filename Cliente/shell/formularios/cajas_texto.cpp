#include "cajas_texto.h"

#include <QLineEdit>

#include "Externos/digibox/digibox.h"

namespace GeneralQV {

void AlCambiarTexto(QLineEdit* caja, std::function<void()> accion) {
    if (auto* numero = qobject_cast<Digibox*>(caja))
        QObject::connect(numero, &Digibox::Editado, caja, std::move(accion));
    else
        QObject::connect(caja, &QLineEdit::textEdited, caja, [accion = std::move(accion)] { accion(); });
}

void MostrarTexto(QLineEdit* caja, const QString& texto) {
    // A box that already shows it keeps its caret and what Ctrl+Z undoes.
    if (caja->text() == texto) return;
    if (texto.size() > caja->maxLength()) caja->setMaxLength(static_cast<int>(texto.size()));
    caja->setText(texto);
}

}  // namespace GeneralQV
