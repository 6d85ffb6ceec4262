#include "digibox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QValidator>
#include <cmath>

namespace {

// What the user may type: digits up to the greatest value; the empty text
// passes on its way to becoming "0".
class ValidadorDigibox : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override {
        if (texto.isEmpty()) return Intermediate;
        for (QChar c : texto)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Invalid;
        return texto.size() <= 10 && texto.toLongLong() <= Digibox::kMaximo ? Acceptable : Invalid;
    }
};

// The number shown for a text: itself without leading zeros, else the whole
// number it reads as (C notation), kept within 0 and the greatest value, else 0.
QString comoNumero(const QString& texto) {
    bool leido = false;
    const double valor = texto.trimmed().toDouble(&leido);
    if (!leido || std::isnan(valor)) return QStringLiteral("0");
    return QString::number(static_cast<int>(std::clamp(std::round(valor), 0.0, double(Digibox::kMaximo))));
}

}  // namespace

Digibox::Digibox(QWidget* padre) : QLineEdit(QStringLiteral("0"), padre) {
    setValidator(new ValidadorDigibox(this));
    connect(this, &QLineEdit::textChanged, this, &Digibox::normalizar);
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (ajustando_) return;
        normalizar();
        emit Editado();
    });
}

void Digibox::normalizar() {
    const QString actual = text();
    const QString numero = comoNumero(actual);
    if (actual == numero || ajustando_) return;
    const bool vaciada = actual.isEmpty();
    // Leading zeros go; the caret keeps its place among the digits that stay.
    const int caret = std::max(0, cursorPosition() - static_cast<int>(actual.size() - numero.size()));
    // Rewritten as an edit: setText would forget what Ctrl+Z undoes.
    ajustando_ = true;
    selectAll();
    insert(numero);
    ajustando_ = false;
    if (vaciada)
        selectAll();
    else
        setCursorPosition(std::min(caret, static_cast<int>(numero.size())));
}

void Digibox::recorrerHistoria(bool atras) {
    const QString antes = text();
    // The steps between an edit and the number the box made of it (an empty
    // text, leading zeros) were never shown: they are passed over.
    ajustando_ = true;
    do {
        atras ? undo() : redo();
    } while ((atras ? isUndoAvailable() : isRedoAvailable()) && comoNumero(text()) != text());
    ajustando_ = false;
    normalizar();
    if (text() != antes) emit Editado();
}

void Digibox::keyPressEvent(QKeyEvent* evento) {
    if (evento == QKeySequence::Undo || evento == QKeySequence::Redo) {
        if (!isReadOnly()) recorrerHistoria(evento == QKeySequence::Undo);
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void Digibox::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's own entries undo and redo one step of the line's history.
    for (QAction* accion : menu->actions()) {
        const QString titulo = accion->text().section(QLatin1Char('\t'), 0, 0);
        const bool deshacer = titulo == QLineEdit::tr("&Undo");
        if (!deshacer && titulo != QLineEdit::tr("&Redo")) continue;
        accion->disconnect(this);
        connect(accion, &QAction::triggered, this, [this, deshacer] { recorrerHistoria(deshacer); });
    }
    menu->popup(evento->globalPos());
}

void Digibox::PonerTexto(const QString& texto) { setText(comoNumero(texto)); }

int Digibox::InicioSeleccion() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void Digibox::PonerInicioSeleccion(int inicio) { setCursorPosition(inicio); }

int Digibox::LongitudSeleccion() const { return static_cast<int>(selectedText().size()); }

void Digibox::PonerLongitudSeleccion(int longitud) { setSelection(InicioSeleccion(), longitud); }

qint16 Digibox::Alineacion() const {
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    return horizontal == Qt::AlignRight ? 1 : horizontal == Qt::AlignHCenter ? 2 : 0;
}

void Digibox::PonerAlineacion(qint16 alineacion) {
    const Qt::Alignment horizontal = alineacion == 1 ? Qt::AlignRight : alineacion == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignVCenter);
}

void Digibox::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    emit ObtieneFoco();
}

void Digibox::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    emit PierdeFoco();
}

void Digibox::mouseReleaseEvent(QMouseEvent* evento) {
    QLineEdit::mouseReleaseEvent(evento);
    if (evento->button() == Qt::LeftButton) emit Pulsado();
}
