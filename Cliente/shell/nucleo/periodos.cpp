/*
 * Turns quarter numbers into their names and back, and lists the names in a window. The string
 * table is the one source of names: both the search by name and the list call DameStringPeriodo,
 * so they follow the language in force at each call.
 */
#include "Cliente/shell/nucleo/periodos.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/formularios/twips.h"
#include "Comun/error_ejecucion.h"

namespace {

// The four names stand in a row in the table, so quarter 3 is text 39 + 3 - 1 = 41.
constexpr int kTextoPrimerTrimestre = 39;
constexpr int kErrorSinMiembro = 438;

}  // namespace

namespace GeneralQV {

QString DameStringPeriodo(std::int16_t periodo) {
    try {
        return periodo >= 1 && periodo <= 4 ? CargarTexto(kTextoPrimerTrimestre + periodo - 1) : QString();
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.DameStringPeriodo\n");
    }
}

QString ObtenerPeriodo(const QString& nombre) {
    try {
        const QString buscado = nombre.toUpper();
        // Ends at the first match; both sides are upper-cased, but surrounding spaces still count
        // as a difference.
        for (std::int16_t periodo = 1; periodo <= 4; ++periodo)
            if (buscado == DameStringPeriodo(periodo).toUpper())
                return QString::number(periodo);
        return QStringLiteral("0");
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.ObtenerPeriodo\n");
    }
}

void CargaPeriodos(QWidget* ventana) {
    try {
        auto* lista = ventana ? ventana->findChild<QTreeWidget*>(QStringLiteral("lsvPeriodos")) : nullptr;
        // A null window and a window without the list end in the same error.
        if (!lista)
            Comun::LanzarError(kErrorSinMiembro, "El objeto no admite esta propiedad o método", "lsvPeriodos");
        // Emptied first, so that a second call does not double the rows.
        lista->clear();
        lista->setColumnCount(1);
        lista->setHeaderLabels({QStringLiteral("periodo")});
        lista->setColumnWidth(0, lista->width() - TwipsAPixeles(240));
        lista->header()->setSectionsMovable(true);
        for (std::int16_t periodo = 1; periodo <= 4; ++periodo)
            lista->addTopLevelItem(new QTreeWidgetItem(QStringList{DameStringPeriodo(periodo)}));
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.CargaPeriodos\n");
    }
}

}  // namespace GeneralQV
