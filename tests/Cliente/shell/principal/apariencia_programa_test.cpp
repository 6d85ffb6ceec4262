// What the program sets for all its windows: its icon, list rows that show
// their text whole, modal dialogs that stay in view and file dialogs that
// show their texts whole and in the program's language.
#include "Cliente/shell/principal/apariencia_programa.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/traduccion_qt.h"
#include "Cliente/shell/principal/frmQVAbout.h"
#include "tests/Cliente/shell/en_pantalla.h"
#include "tests/Cliente/shell/textos_enteros.h"

namespace {

using Pruebas::TextosEnteros::AltoPrimeraFila;
using Pruebas::TextosEnteros::FilaLegible;

TEST(AparienciaPrograma, ElIconoDelProgramaEnCadaVentana) {
    const QIcon programa = GeneralQV::IconoPrograma();
    ASSERT_FALSE(programa.isNull());
    for (int lado : {16, 32, 64}) {
        SCOPED_TRACE(lado);
        EXPECT_EQ(programa.pixmap(lado).size(), QSize(lado, lado));
        EXPECT_EQ(QApplication::windowIcon().pixmap(lado).toImage(), programa.pixmap(lado).toImage());
    }
    QDialog dialogo;
    EXPECT_EQ(dialogo.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// The About window: modal, of one size, every text whole.
TEST(AparienciaPrograma, LaVentanaAcercaDeEsUnDialogoSobrio) {
    for (std::int16_t idioma : {0, 1000}) {
        SCOPED_TRACE(idioma);
        GeneralQV::IdiomaOffset = idioma;
        frmQVAbout acerca(nullptr);
        acerca.setWindowModality(Qt::ApplicationModal);
        acerca.show();
        EXPECT_EQ(Pruebas::TextosCortados(acerca).join(' ').toStdString(), "");
    }
    GeneralQV::IdiomaOffset = 0;
}

struct CasoFuente {
    const char* nombre;
    QFont fuente;
};
void PrintTo(const CasoFuente& caso, std::ostream* os) { *os << caso.nombre; }

class FilasLegibles : public ::testing::TestWithParam<CasoFuente> {};

// A capital with an accent and a descender show whole in a row of any list,
// whatever its font.
TEST_P(FilasLegibles, LaFilaDejaSitioALosAcentosYALosRasgosBajos) {
    QTreeWidget lista;
    lista.setFont(GetParam().fuente);
    lista.setHeaderHidden(true);
    new QTreeWidgetItem(&lista, QStringList{QStringLiteral("RECREATIVOS ÑAND gjpq")});
    lista.show();
    EXPECT_TRUE(FilaLegible(AltoPrimeraFila(lista), QFontMetrics(lista.font()))) << AltoPrimeraFila(lista);
}

INSTANTIATE_TEST_SUITE_P(
    Fuentes, FilasLegibles,
    ::testing::Values(CasoFuente{"del_programa", QApplication::font()},
                      CasoFuente{"sans_8", QFont(QStringLiteral("Liberation Sans"), 8)},
                      CasoFuente{"serif_12", QFont(QStringLiteral("Liberation Serif"), 12)},
                      CasoFuente{"verdana_9", QFont(QStringLiteral("Verdana"), 9)},
                      CasoFuente{"grande_16", QFont(QStringLiteral("DejaVu Sans"), 16)}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The platform's own rows are one line high: the accents of capitals lose
// their top. This is the fault the program's rows mend, and the check sees it.
TEST(FilasLegiblesSinElPrograma, ConLasFilasDeLaPlataformaLosAcentosSeCortan) {
    const std::unique_ptr<QStyle> plataforma(QStyleFactory::create(QStringLiteral("Fusion")));
    QTreeWidget lista;
    lista.setStyle(plataforma.get());
    lista.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    lista.setHeaderHidden(true);
    new QTreeWidgetItem(&lista, QStringList{QStringLiteral("RECREATIVOS ÑAND")});
    lista.show();
    EXPECT_FALSE(FilaLegible(AltoPrimeraFila(lista), QFontMetrics(lista.font())));
}

// Minimised by the window manager, a modal dialog comes back: the program
// would wait for it out of sight.
TEST(AparienciaPrograma, UnDialogoModalMinimizadoVuelve) {
    QDialog dialogo;
    dialogo.setWindowModality(Qt::ApplicationModal);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    dialogo.setWindowState(Qt::WindowMinimized);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(dialogo.isMinimized());
    EXPECT_TRUE(dialogo.isVisible());

    QDialog sinModo;
    sinModo.show();
    sinModo.setWindowState(Qt::WindowMinimized);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(sinModo.isMinimized());
}

// Qt's own dialogs take the rules of the program's: no minimise or maximise
// button and a size of their own, the size of their contents, which the
// window manager cannot change or maximise. The print dialog keeps to its
// contents as it folds its options out, and so does its page set-up.
TEST(AparienciaPrograma, LosDialogosDeQtSonSobriosYSiguenSuContenido) {
    using Pruebas::TextosEnteros::DialogoSobrio;
    QPrinter impresora;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    QPrintDialog imprimir(&impresora);
    imprimir.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&imprimir));
    EXPECT_TRUE(DialogoSobrio(imprimir));
    const QSize plegado = imprimir.size();
    QPushButton* opciones = nullptr;
    for (QPushButton* boton : imprimir.findChildren<QPushButton*>())
        if (boton->text().contains(QLatin1String(">>"))) opciones = boton;
    ASSERT_NE(opciones, nullptr);
    opciones->click();
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(imprimir.height(), plegado.height());
    EXPECT_TRUE(DialogoSobrio(imprimir));

    bool sobria = false;
    QTimer::singleShot(0, [&sobria] {
        QWidget* pagina = QApplication::activeModalWidget();
        ASSERT_NE(pagina, nullptr);
        sobria = DialogoSobrio(*pagina);
        static_cast<QDialog*>(pagina)->reject();
    });
    auto* propiedades = imprimir.findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_NE(propiedades, nullptr);
    propiedades->click();
    EXPECT_TRUE(sobria);
}

class DialogoFichero : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override {
        GeneralQV::IdiomaOffset = 0;
        GeneralQV::TraducirQt();
    }
};

// Shown, Qt's file dialog is wide enough for the names of its side bar and
// the headings of its columns, can be made larger, never smaller, and writes
// the dates of the files in the program's language.
TEST_P(DialogoFichero, SeLeeEnteroYEnElIdiomaDelPrograma) {
    GeneralQV::IdiomaOffset = GetParam();
    GeneralQV::TraducirQt();
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QFile fichero(carpeta.filePath(QStringLiteral("Declaran.txt")));
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(QByteArray(2048, 'x'));
    fichero.close();
    // Dated once written: closing a written file dates it again.
    const QDateTime cuando(QDate(2024, 12, 17), QTime(10, 51));
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fichero.setFileTime(cuando, QFileDevice::FileModificationTime));
    fichero.close();

    QFileDialog dialogo(nullptr, QStringLiteral("Crear copia de seguridad"), carpeta.path());
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    auto* lateral = dialogo.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(lateral, nullptr);
    for (int fila = 0; fila < lateral->model()->rowCount(); ++fila) {
        const QModelIndex indice = lateral->model()->index(fila, 0);
        EXPECT_LE(lateral->sizeHintForIndex(indice).width(), lateral->viewport()->width())
            << indice.data().toString().toStdString();
    }
    auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(lista, nullptr);
    for (int columna = 1; columna < lista->header()->count(); ++columna)
        EXPECT_GE(lista->header()->sectionSize(columna), lista->header()->sectionSizeHint(columna)) << columna;

    // Of the size given to it at least, with its size grip: larger as the
    // user wishes, to read a long name, up to its screen's available area.
    const QSize dado = dialogo.size();
    EXPECT_EQ(dialogo.minimumSize(), dado);
    EXPECT_EQ(dialogo.maximumSize(), Pruebas::MayorEnPantalla(dialogo));
    EXPECT_TRUE(dialogo.isSizeGripEnabled());
    EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QSize mayor = (dado + QSize(120, 60)).boundedTo(dialogo.maximumSize());
    ASSERT_GT(mayor.height(), dado.height());
    dialogo.resize(mayor);
    EXPECT_EQ(dialogo.size(), mayor);
    dialogo.resize(dado - QSize(120, 60));
    EXPECT_EQ(dialogo.size(), dado);

    auto* ficheros = dialogo.findChild<QFileSystemModel*>();
    ASSERT_NE(ficheros, nullptr);
    const QModelIndex origen = ficheros->index(fichero.fileName(), 3);
    const QModelIndex mostrado = dialogo.proxyModel()->mapFromSource(origen);
    const QLocale idioma(GetParam() == 1000 ? QLocale::Basque : QLocale::Spanish, QLocale::Spain);
    EXPECT_EQ(mostrado.data().toString(), idioma.toString(cuando, QLocale::ShortFormat));
    EXPECT_EQ(mostrado.siblingAtColumn(1).data().toString(), idioma.formattedDataSize(2048));
    if (GetParam() == 0) {
        EXPECT_EQ(mostrado.data().toString(), QStringLiteral("17/12/24 10:51"));
        EXPECT_EQ(mostrado.siblingAtColumn(1).data().toString(), QStringLiteral("2,00 KiB"));
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, DialogoFichero, ::testing::Values(0, 1000),
                         [](const auto& info) { return info.param ? "Euskera" : "Castellano"; });

}  // namespace
