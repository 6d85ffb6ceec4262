#pragma once

#include <QStringList>
#include <QVariant>

#include <optional>

// Modal points (message boxes, dialogs, the error dialog) ask here first: a
// test that has queued an answer for a point gets it there instead of a window,
// and can read afterwards what each point was asked.
namespace GeneralQV::PuntosModales {

void Preparar(const QString& punto, const QVariant& respuesta);
// Answers every question of the point once its queue is empty, for tests
// that only record what was asked.
void PrepararSiempre(const QString& punto, const QVariant& respuesta);
// The next queued answer of the point, recording the question; none when
// nothing is queued, and then the point shows its window.
std::optional<QVariant> Responder(const QString& punto, const QStringList& pregunta);
QList<QStringList> Preguntas(const QString& punto);
void Limpiar();

}  // namespace GeneralQV::PuntosModales
