// Qt's own dialogs that the program opens show no English, in Spanish and in
// Basque: the print dialog folded and with its options, its printer
// properties on each of their tabs (for the PDF file and for the printer the
// dialog offers first, when there is one), the page set-up (with a printer
// installed), the file dialogs and the message boxes. A text is English when it is one that Qt asked to
// have translated and no catalogue of the language had; what a printer's
// driver names (its options on the "Advanced" tab) is the printer's own.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <utility>

#include "Cliente/shell/nucleo/cQVFecha.h"
#include "tests/Cliente/impresion/servidor_cups.h"
#include "tests/Cliente/shell/textos_enteros.h"
#include "tests/apoyo/almacen_idioma_memoria.h"

namespace {

// Installed before the program's catalogues, it is asked last: only for what
// none of them translates. It translates nothing itself.
class TextosSinTraducir : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* fuente, const char*, int) const override {
        if (fuente && *fuente) faltan_.insert({QString::fromUtf8(contexto), QString::fromUtf8(fuente)});
        return {};
    }

    // The texts among `textos` that are one of those untranslated sources,
    // its place markers (%1, %n) standing for anything, each with its context.
    QStringList Ingleses(const QStringList& textos) const {
        QStringList ingleses;
        for (const auto& [contexto, fuente] : faltan_) {
            QString patron = QRegularExpression::escape(fuente);
            patron.replace(QRegularExpression(QStringLiteral(R"(\\%(\d|n))")), QStringLiteral(".*"));
            const QRegularExpression ingles(QRegularExpression::anchoredPattern(patron));
            for (const QString& texto : textos)
                if (ingles.match(texto).hasMatch()) ingleses << contexto + QStringLiteral(": ") + texto;
        }
        ingleses.removeDuplicates();
        return ingleses;
    }

    void Olvidar() { faltan_.clear(); }

private:
    mutable QSet<std::pair<QString, QString>> faltan_;
};

// What a user reads of a window: its title and, of its visible controls, the
// texts of labels, buttons, group boxes and spin boxes, the titles of all
// their tabs, the items of combo boxes, the headings of lists and tooltips.
QStringList TextosVisibles(const QWidget& ventana) {
    QStringList textos{ventana.windowTitle()};
    for (const QWidget* control : ventana.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&ventana)) continue;
        textos << control->toolTip();
        if (const auto* etiqueta = qobject_cast<const QLabel*>(control)) textos << etiqueta->text();
        if (const auto* boton = qobject_cast<const QAbstractButton*>(control)) textos << boton->text();
        if (const auto* grupo = qobject_cast<const QGroupBox*>(control)) textos << grupo->title();
        if (const auto* numero = qobject_cast<const QSpinBox*>(control)) textos << numero->prefix() << numero->suffix();
        if (const auto* numero = qobject_cast<const QDoubleSpinBox*>(control))
            textos << numero->prefix() << numero->suffix();
        if (const auto* pestanas = qobject_cast<const QTabBar*>(control))
            for (int i = 0; i < pestanas->count(); ++i) textos << pestanas->tabText(i);
        if (const auto* lista = qobject_cast<const QComboBox*>(control))
            for (int i = 0; i < lista->count(); ++i) textos << lista->itemText(i);
        if (const auto* cabecera = qobject_cast<const QHeaderView*>(control); cabecera && cabecera->model())
            for (int i = 0; i < cabecera->count(); ++i)
                textos << cabecera->model()->headerData(i, cabecera->orientation()).toString();
    }
    textos.removeAll(QString());
    return textos;
}

class TextosDeDialogosQt : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        fecha.PonerAlmacen(almacen);
        ASSERT_TRUE(carpeta.isValid());
        QFile fichero(carpeta.filePath(QStringLiteral("Declaran.txt")));
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("backups")));
        QCoreApplication::installTranslator(&sinTraducir);
        // The language's catalogues, installed after it: asked first.
        fecha.IDI(QLatin1String(GetParam()));
        sinTraducir.Olvidar();
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&sinTraducir);
        fecha.IDI(QStringLiteral("C"));
    }

    // A printer of the system, on a CUPS server of the test's own: its
    // properties and its page set-up are Qt's windows too. Without a server
    // (not root) the dialogs are read with the PDF file only.
    void InstalarImpresora() {
        QString porque;
        servidor = Pruebas::ServidorCups::Arrancar(porque);
        // On the machines of the continuous integration the printer is there.
        if (!servidor && qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << porque.toStdString();
        if (servidor) servidor->AnadirCola(QStringLiteral("PDF"), Pruebas::ServidorCups::Papel::A4SinMargenes);
    }

    // Reads what the dialog shows, noting what is in English.
    void Leer(const QWidget& dialogo, const char* donde) {
        for (const QString& ingles : sinTraducir.Ingleses(TextosVisibles(dialogo)))
            ingleses << QString::fromLatin1(donde) + QStringLiteral(" - ") + ingles;
    }

    // Opens the print dialog's printer properties, as its button does, for
    // the entry `impresora` of its list, and reads each tab that opens.
    void LeerPropiedades(QPrintDialog& imprimir, int impresora) {
        imprimir.findChild<QComboBox*>(QStringLiteral("printers"))->setCurrentIndex(impresora);
        auto* propiedades = imprimir.findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_NE(propiedades, nullptr);
        ASSERT_TRUE(propiedades->isEnabled());
        bool leidas = false;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            EXPECT_TRUE(Pruebas::TextosEnteros::DialogoSobrio(*dialogo));
            auto* pestanas = dialogo->findChild<QTabWidget*>();
            ASSERT_NE(pestanas, nullptr);
            for (int i = 0; i < pestanas->count(); ++i) {
                if (!pestanas->isTabEnabled(i)) continue;
                pestanas->setCurrentIndex(i);
                Leer(*dialogo, "propiedades");
            }
            leidas = true;
            dialogo->reject();
        });
        propiedades->click();
        EXPECT_TRUE(leidas);
    }

    std::shared_ptr<Pruebas::AlmacenIdiomaEnMemoria> almacen = std::make_shared<Pruebas::AlmacenIdiomaEnMemoria>();
    cQVFecha fecha;
    QTemporaryDir carpeta{QDir::temp().filePath(QStringLiteral("dialogos_qt_XXXXXX"))};
    TextosSinTraducir sinTraducir;
    QStringList ingleses;
    std::unique_ptr<Pruebas::ServidorCups> servidor;
};

TEST_P(TextosDeDialogosQt, LaImpresionEnElIdiomaDelPrograma) {
    ASSERT_NO_FATAL_FAILURE(InstalarImpresora());
    QPrinter impresora;
    QPrintDialog imprimir(&impresora);
    imprimir.show();
    Leer(imprimir, "imprimir");
    QPushButton* opciones = nullptr;
    for (QPushButton* boton : imprimir.findChildren<QPushButton*>())
        if (boton->text().contains(QLatin1String(">>"))) opciones = boton;
    ASSERT_NE(opciones, nullptr);
    opciones->click();
    auto* pestanas = imprimir.findChild<QTabWidget*>(QStringLiteral("tabs"));
    ASSERT_NE(pestanas, nullptr);
    for (int i = 0; i < pestanas->count(); ++i) {
        pestanas->setCurrentIndex(i);
        Leer(imprimir, "imprimir, opciones");
    }
    // The printer offered first, and the PDF file, the last entry.
    const int ultima = imprimir.findChild<QComboBox*>(QStringLiteral("printers"))->count() - 1;
    LeerPropiedades(imprimir, 0);
    if (ultima > 0) LeerPropiedades(imprimir, ultima);
    EXPECT_EQ(ingleses.join(QLatin1Char('\n')).toStdString(), "");
}

// The page set-up of its own, which serves a printer of the system only (the
// properties' first tab is the same set-up, for the PDF file too).
TEST_P(TextosDeDialogosQt, LaPreparacionDePaginaEnElIdiomaDelPrograma) {
    ASSERT_NO_FATAL_FAILURE(InstalarImpresora());
    const QList<QPrinterInfo> impresoras = QPrinterInfo::availablePrinters();
    if (impresoras.isEmpty()) GTEST_SKIP() << "no printer installed: Qt's page set-up serves a printer of the system only";
    QPrinter impresora(impresoras.constFirst());
    QPageSetupDialog pagina(&impresora);
    pagina.show();
    EXPECT_TRUE(Pruebas::TextosEnteros::DialogoSobrio(pagina));
    Leer(pagina, "página");
    EXPECT_EQ(ingleses.join(QLatin1Char('\n')).toStdString(), "");
}

TEST_P(TextosDeDialogosQt, LosFicherosYLosAvisosEnElIdiomaDelPrograma) {
    // To open a file, as the import and the restore ask; to save one, as
    // the export and the backup.
    for (const auto modo : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        QFileDialog ficheros(nullptr, QStringLiteral("Tarvelo"), carpeta.path(), QStringLiteral("*.txt"));
        ficheros.setAcceptMode(modo);
        ficheros.show();
        Leer(ficheros, modo == QFileDialog::AcceptOpen ? "abrir" : "guardar");
    }

    QMessageBox aviso(QMessageBox::Critical, QStringLiteral("Tarvelo"), QStringLiteral("texto"), QMessageBox::Ok);
    aviso.setDetailedText(QStringLiteral("detalle"));
    aviso.show();
    Leer(aviso, "aviso");
    QMessageBox pregunta(QMessageBox::Question, QStringLiteral("Tarvelo"), QStringLiteral("texto"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    pregunta.show();
    Leer(pregunta, "pregunta");
    EXPECT_EQ(ingleses.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosDeDialogosQt, ::testing::Values("C", "E"),
                         [](const auto& info) { return std::string(info.param[0] == 'C' ? "Castellano" : "Euskera"); });

}  // namespace
