#pragma once

#include <QLineEdit>

// A numeric edit box that always holds a whole number from 0 to 32767, never
// an empty text: deleting everything leaves "0" selected, so that the next
// digit replaces it. The windows reach its properties by name.
class Digibox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Texto WRITE PonerTexto)
    Q_PROPERTY(int SelStart READ InicioSeleccion WRITE PonerInicioSeleccion)
    Q_PROPERTY(int SelLength READ LongitudSeleccion WRITE PonerLongitudSeleccion)
    // The value: the same number as Text.
    Q_PROPERTY(QString Valor READ Texto WRITE PonerTexto)
    // The count as the record shown holds it; the box only keeps it.
    Q_PROPERTY(QString ValorGuardado MEMBER valorGuardado_)
    // Alignment of the number: 0 left, 1 right, 2 centred.
    Q_PROPERTY(qint16 Alineacion READ Alineacion WRITE PonerAlineacion)

public:
    static constexpr int kMaximo = 32767;

    explicit Digibox(QWidget* padre = nullptr);

    QString Texto() const { return text(); }
    // Anything that is no whole number in range is shown as the nearest one, or 0.
    void PonerTexto(const QString& texto);
    int InicioSeleccion() const;
    // Puts the caret there, with nothing selected.
    void PonerInicioSeleccion(int inicio);
    int LongitudSeleccion() const;
    // Selects that many characters from the selection start.
    void PonerLongitudSeleccion(int longitud);
    qint16 Alineacion() const;
    void PonerAlineacion(qint16 alineacion);

signals:
    void ObtieneFoco();
    void PierdeFoco();
    // A click in the box, which moves the caret and so drops a selection.
    void Pulsado();
    // The user changed the number, however the change came (typed, pasted,
    // dropped, cut, undone); sent once the box holds a number again, which
    // QLineEdit::textEdited, sent before, does not yet.
    void Editado();

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    void normalizar();
    // Undoes (or redoes) the user's last edit, back to a number.
    void recorrerHistoria(bool atras);

    QString valorGuardado_;
    // The box is rewriting its own text: no edit of the user's.
    bool ajustando_ = false;
};
