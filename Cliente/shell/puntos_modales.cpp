/*
 * Answers modal questions from per-point queues filled beforehand: each question takes the oldest
 * answer left for its point, and is noted so that it can be looked up later.
 */
#include "puntos_modales.h"

#include <QHash>
#include <QQueue>

namespace GeneralQV::PuntosModales {

namespace {
struct Estado {
    QHash<QString, QQueue<QVariant>> respuestas;
    QHash<QString, QList<QStringList>> preguntas;
};
Estado& estado() {
    static Estado e;
    return e;
}
}  // namespace

void Preparar(const QString& punto, const QVariant& respuesta) { estado().respuestas[punto].enqueue(respuesta); }

// With no answer queued it returns nothing and notes nothing, so Preguntas lists just the
// questions that were answered here.
std::optional<QVariant> Responder(const QString& punto, const QStringList& pregunta) {
    auto it = estado().respuestas.find(punto);
    if (it == estado().respuestas.end() || it->isEmpty()) return std::nullopt;
    estado().preguntas[punto].append(pregunta);
    return it->dequeue();
}

QList<QStringList> Preguntas(const QString& punto) { return estado().preguntas.value(punto); }

void Limpiar() { estado() = Estado(); }

}  // namespace GeneralQV::PuntosModales
