#include "Cliente/shell/nucleo/traduccion_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <utility>

#include "Cliente/shell/nucleo/idioma.h"

namespace GeneralQV {

namespace {

// File and folder of each translation of the language, the last one looked
// in first. Qt's Spanish leaves a few texts of these dialogs in English: our
// complement gives them.
QList<std::pair<QString, QString>> Traducciones() {
    const QString propias = QStringLiteral(":/traducciones");
    if (IdiomaOffset == 1000) return {{QStringLiteral("qtbase_eu"), propias}};
    return {{QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
            {QStringLiteral("qtbase_es_complemento"), propias}};
}

}  // namespace

void TraducirQt() {
    QLocale::setDefault(QLocale(IdiomaOffset == 1000 ? QLocale::Basque : QLocale::Spanish, QLocale::Spain));
    auto* aplicacion = QCoreApplication::instance();
    if (!aplicacion) return;
    // Owned by the application, so that none outlives it.
    static QList<QPointer<QTranslator>> instaladas;
    for (const QPointer<QTranslator>& traduccion : std::as_const(instaladas)) delete traduccion.data();
    instaladas.clear();
    for (const auto& [archivo, carpeta] : Traducciones()) {
        auto* traduccion = new QTranslator(aplicacion);
        // A missing file leaves Qt's English texts, as before.
        if (traduccion->load(archivo, carpeta) && QCoreApplication::installTranslator(traduccion))
            instaladas.append(traduccion);
        else
            delete traduccion;
    }
}

}  // namespace GeneralQV
