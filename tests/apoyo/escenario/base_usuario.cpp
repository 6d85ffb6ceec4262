/*
 * Opens the SQLite file under the executable's folder read-only, runs one query and hands its rows
 * back as text. A failure comes back as a row too, so a comparison with the expected rows fails
 * and shows the reason.
 */
#include "base_usuario.h"

#include <sqlite3.h>

#include <QCoreApplication>

namespace Escenario {

QStringList FilasBase(const QString& sql) {
    const QByteArray ruta = (QCoreApplication::applicationDirPath() + QStringLiteral("/Tablas/RIZIVIRI.mdb")).toUtf8();
    sqlite3* base = nullptr;
    if (sqlite3_open_v2(ruta.constData(), &base, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite hands out a connection even when opening fails, so the message is built from it
        // before it is closed.
        const QString error = QStringLiteral("ERROR al abrir %1: %2")
                                  .arg(QString::fromUtf8(ruta), QString::fromUtf8(sqlite3_errmsg(base)));
        sqlite3_close(base);
        return {error};
    }
    QStringList filas;
    sqlite3_stmt* consulta = nullptr;
    if (sqlite3_prepare_v2(base, sql.toUtf8().constData(), -1, &consulta, nullptr) == SQLITE_OK) {
        int paso;
        while ((paso = sqlite3_step(consulta)) == SQLITE_ROW) {
            QStringList columnas;
            // A NULL column gives a null pointer, which becomes an empty field between the bars.
            for (int c = 0; c < sqlite3_column_count(consulta); ++c)
                columnas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(consulta, c)));
            filas << columnas.join(QLatin1Char('|'));
        }
        // Rows read before the error stay in the list, with the error last.
        if (paso != SQLITE_DONE) filas << QStringLiteral("ERROR: ") + QString::fromUtf8(sqlite3_errmsg(base));
    } else {
        filas << QStringLiteral("ERROR en «%1»: %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(base)));
    }
    // Finalizing must come before closing, since an open statement keeps the connection open;
    // after a failed prepare the pointer is null and this does nothing.
    sqlite3_finalize(consulta);
    sqlite3_close(base);
    return filas;
}

QString ValorBase(const QString& sql) {
    const QStringList filas = FilasBase(sql);
    return filas.isEmpty() ? QString() : filas.constFirst().section(QLatin1Char('|'), 0, 0);
}

}  // namespace Escenario
