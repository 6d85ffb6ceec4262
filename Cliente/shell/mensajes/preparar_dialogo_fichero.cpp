#include "preparar_dialogo_fichero.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

#include "Cliente/shell/formularios/colocacion.h"

namespace GeneralQV {

namespace {

// The columns of Qt's file list after the name.
constexpr int kTamano = 1;
constexpr int kTipo = 2;
constexpr int kFecha = 3;
// What a file dialog leaves to its list of names.
constexpr int kAnchoNombres = 260;

class FicherosEnIdioma : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int rol) const override {
        const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (ficheros && rol == Qt::DisplayRole && indice.isValid()) {
            const QModelIndex origen = mapToSource(indice);
            if (indice.column() == kFecha) return QLocale().toString(ficheros->lastModified(origen), QLocale::ShortFormat);
            if (indice.column() == kTamano && !ficheros->isDir(origen))
                return QLocale().formattedDataSize(ficheros->size(origen));
        }
        return QIdentityProxyModel::data(indice, rol);
    }
};

// The dialog `mas` pixels wider on both sides, as far as its screen's
// available area allows, kept inside that area, and no narrower from then on.
void EnsancharDialogo(QWidget* dialogo, int mas) {
    const int crece = std::min(dialogo->width() + mas, SitioEnPantalla(dialogo).width()) - dialogo->width();
    dialogo->setMinimumWidth(dialogo->width() + crece);
    dialogo->setGeometry(dialogo->geometry().adjusted(-crece / 2, 0, crece - crece / 2, 0));
    MantenerEnPantalla(dialogo);
}

// A column as wide as its heading and as `muestra`, the widest text it shows
// before the folder is read.
void Ensanchar(QTreeView* lista, int columna, const QString& muestra) {
    const int margen = 2 * lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 8;
    lista->header()->resizeSection(columna, std::max(lista->header()->sectionSizeHint(columna),
                                                     lista->fontMetrics().horizontalAdvance(muestra) + margen));
}

}  // namespace

void PrepararDialogoFichero(QFileDialog* dialogo) {
    auto* lateral = dialogo->findChild<QListView*>(QStringLiteral("sidebar"));
    auto* lista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* divisor = dialogo->findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* ficheros = dialogo->findChild<QFileSystemModel*>();
    if (!lateral || !lista || !divisor || !ficheros) return;  // the desktop's own dialog
    dialogo->setProxyModel(new FicherosEnIdioma(dialogo));

    const QLocale idioma;
    Ensanchar(lista, kTamano, idioma.formattedDataSize(999'999'999));
    Ensanchar(lista, kTipo, QString());
    Ensanchar(lista, kFecha, idioma.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59)), QLocale::ShortFormat));
    // Once a folder is read, its names, sizes, kinds and dates take what they
    // need, and the dialog grows as far as its screen lets it to show them.
    QObject::connect(ficheros, &QFileSystemModel::directoryLoaded, lista, [dialogo, lista] {
        for (int columna : {0, kTamano, kTipo, kFecha}) lista->resizeColumnToContents(columna);
        const int falta = lista->header()->length() - lista->viewport()->width();
        if (falta > 0) EnsancharDialogo(dialogo, falta);
    });

    const int anchoLateral = lateral->sizeHintForColumn(0) + 2 * lateral->frameWidth() +
                             lateral->verticalScrollBar()->sizeHint().width();
    int anchoLista = kAnchoNombres + 2 * lista->frameWidth() + lista->verticalScrollBar()->sizeHint().width();
    for (int columna : {kTamano, kTipo, kFecha}) anchoLista += lista->header()->sectionSize(columna);
    divisor->setSizes({anchoLateral, anchoLista});
    int ancho = dialogo->sizeHint().width() - divisor->sizeHint().width() + anchoLateral + divisor->handleWidth() +
                anchoLista;
    QSize medida(std::max(ancho, dialogo->width()), dialogo->height());
    // Its frame, of the size of the frame of the window it opens over, inside
    // the screen's available area.
    const QSize sitio = SitioEnPantalla(dialogo->parentWidget() ? dialogo->parentWidget()->window() : dialogo);
    medida = medida.boundedTo(sitio);
    dialogo->setMaximumSize(sitio);
    // At least the size given here, and as large as its screen, for the
    // user to read a long name whole.
    dialogo->setMinimumSize(medida);
    dialogo->resize(medida);
}

}  // namespace GeneralQV
