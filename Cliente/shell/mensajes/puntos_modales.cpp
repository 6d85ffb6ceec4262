/*
 * Lets prepared answers stand in for modal windows, and records what was asked. All the functions
 * work on one shared state, so answers and questions last from one use to the next until Limpiar
 * empties it.
 */
#include "puntos_modales.h"

#include <QHash>
#include <QQueue>

namespace GeneralQV::PuntosModales {

namespace {
struct Estado {
    QHash<QString, QQueue<QVariant>> respuestas;
    QHash<QString, QVariant> siempre;
    QHash<QString, QList<QStringList>> preguntas;
};
Estado& estado() {
    static Estado e;
    return e;
}
}  // namespace

void Preparar(const QString& punto, const QVariant& respuesta) { estado().respuestas[punto].enqueue(respuesta); }

void PrepararSiempre(const QString& punto, const QVariant& respuesta) { estado().siempre[punto] = respuesta; }

// A queued answer goes before the standing one and is used up; the standing one stays. A question
// without an answer returns before the append, so it is not recorded.
std::optional<QVariant> Responder(const QString& punto, const QStringList& pregunta) {
    std::optional<QVariant> respuesta;
    if (auto cola = estado().respuestas.find(punto); cola != estado().respuestas.end() && !cola->isEmpty())
        respuesta = cola->dequeue();
    else if (auto fija = estado().siempre.constFind(punto); fija != estado().siempre.constEnd())
        respuesta = *fija;
    else
        return std::nullopt;
    estado().preguntas[punto].append(pregunta);
    return respuesta;
}

QList<QStringList> Preguntas(const QString& punto) { return estado().preguntas.value(punto); }

void Limpiar() { estado() = Estado(); }

}  // namespace GeneralQV::PuntosModales
