#include "Cliente/shell/nucleo/cadenas.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include "Cliente/shell/nucleo/idioma.h"

// The table lives in a static library: its resource has to be registered by
// hand, from the global namespace.
static void RegistrarRecurso() { Q_INIT_RESOURCE(cadenas); }

namespace {

QHash<int, QString> LeerTabla() {
    RegistrarRecurso();
    QFile archivo(QStringLiteral(":/textos/cadenas.json"));
    archivo.open(QIODevice::ReadOnly);
    const QJsonObject textos = QJsonDocument::fromJson(archivo.readAll()).object().value("textos").toObject();
    QHash<int, QString> tabla;
    for (auto it = textos.begin(); it != textos.end(); ++it)
        tabla.insert(it.key().toInt(), it.value().toString());
    return tabla;
}

const QHash<int, QString>& Tabla() {
    static const QHash<int, QString> tabla = LeerTabla();
    return tabla;
}

}  // namespace

namespace GeneralQV {

QString CargarTexto(int identificador) { return CargarTextoExacto(identificador + IdiomaOffset); }

QString CargarTextoExacto(int identificador) { return Tabla().value(identificador); }

QString CargarTextoConDosPuntos(int identificador) {
    // The colon follows the word: a text that ends in blanks ("Ekitaldia ") keeps them elsewhere.
    QString texto = CargarTexto(identificador);
    while (texto.endsWith(QLatin1Char(' '))) texto.chop(1);
    return texto + QLatin1Char(':');
}

}  // namespace GeneralQV
