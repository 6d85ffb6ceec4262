/*
 * Builds Qt's own dialogs after a language is chosen with cQVFecha::IDI and compares what they
 * show with fixed Spanish and Basque texts. TextosDeQt supplies a language store in memory and a
 * temporary folder, and its Textos() makes new dialogs on each call, so they are built under the
 * language in force. Sobrescribir builds on that fixture to provoke the question asked when a file
 * would be overwritten. The choice of language outlasts a test, so TearDown goes back to Spanish.
 */
#include "Cliente/shell/nucleo/traduccion_qt.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <vector>

#include "Cliente/shell/nucleo/cQVFecha.h"
#include "tests/Cliente/shell/entorno_actualizacion.h"
#include "tests/apoyo/almacen_idioma_memoria.h"

namespace {

class TextosDeQt : public ::testing::Test {
protected:
    // The store in memory must be in place before a test calls IDI. Without a valid temporary
    // folder the test stops here.
    void SetUp() override {
        fecha.PonerAlmacen(almacen);
        ASSERT_TRUE(carpeta.isValid());
    }
    void TearDown() override { fecha.IDI(QStringLiteral("C")); }

    // What Qt's dialogs show of their own: standard buttons, the platform's
    // message box, the file dialog, the print dialog, a folder's type.
    std::vector<QString> Textos() const {
        // The order of these steps is the order of kCastellano and kEuskera: six standard buttons,
        // one of the message box, three labels and two buttons of the file dialog, title and
        // button of the print dialog, and the folder's type, 15 in all. A text added here needs
        // its place in both lists.
        std::vector<QString> textos;
        QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                                 QDialogButtonBox::No | QDialogButtonBox::Save | QDialogButtonBox::Open);
        for (auto boton : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Yes, QDialogButtonBox::No,
                           QDialogButtonBox::Save, QDialogButtonBox::Open})
            textos.push_back(botones.button(boton)->text());

        QMessageBox caja(QMessageBox::Information, QString(), QStringLiteral("texto"), QMessageBox::Ok);
        textos.push_back(caja.button(QMessageBox::Ok)->text());

        QFileDialog archivos(nullptr, QString(), carpeta.path());
        // Only Qt's own file dialog has the child widgets looked up below; a native one would not
        // offer them.
        archivos.setOption(QFileDialog::DontUseNativeDialog);
        // Save mode comes before the buttons are read: in open mode the box has no Save button and
        // button() would give a null pointer.
        archivos.setAcceptMode(QFileDialog::AcceptSave);
        for (const char* etiqueta : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            textos.push_back(archivos.findChild<QLabel*>(QLatin1String(etiqueta))->text());
        // The object names are those Qt gives inside its dialog. If one changed, findChild would
        // return null and the next line would use it.
        auto* botonesArchivos = archivos.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        textos.push_back(botonesArchivos->button(QDialogButtonBox::Save)->text());
        textos.push_back(botonesArchivos->button(QDialogButtonBox::Cancel)->text());

        QPrinter impresora;
        QPrintDialog impresion(&impresora);
        textos.push_back(impresion.windowTitle());
        textos.push_back(impresion.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text());

        textos.push_back(QFileIconProvider().type(QFileInfo(carpeta.path())));
        return textos;
    }

    std::shared_ptr<Pruebas::AlmacenIdiomaEnMemoria> almacen = std::make_shared<Pruebas::AlmacenIdiomaEnMemoria>();
    cQVFecha fecha;
    QTemporaryDir carpeta{QDir::temp().filePath(QStringLiteral("textos_qt_XXXXXX"))};
};

// The "&" marks are part of what is compared: "Guardar" comes from the plain button box and
// "&Guardar" from the file dialog.
const std::vector<QString> kCastellano{
    "Aceptar", "Cancelar", "&Sí", "&No", "Guardar", "Abrir", "Aceptar", "Ver en:", "&Nombre de fichero:",
    "Ficheros de tipo:", "&Guardar", "Cancelar", "Imprimir", "Im&primir", "Carpeta"};
const std::vector<QString> kEuskera{
    "Ados", "Utzi", "&Bai", "&Ez", "Gorde", "Ireki", "Ados", "Begiratu hemen:", "&Fitxategi-izena:",
    "Fitxategi motak:", "&Gorde", "Utzi", "Inprimatu", "Inp&rimatu", "Karpeta"};

TEST_F(TextosDeQt, SiguenAlIdiomaElegidoYVuelvenAlCastellano) {
    fecha.IDI(QStringLiteral("C"));
    EXPECT_EQ(Textos(), kCastellano);
    fecha.IDI(QStringLiteral("E"));
    EXPECT_EQ(Textos(), kEuskera);
    // The second turn to Spanish shows that nothing of the Basque stays behind.
    fecha.IDI(QStringLiteral("C"));
    EXPECT_EQ(Textos(), kCastellano);
}

TEST_F(TextosDeQt, LoQueNuestroEuskeraNoTraeQuedaEnInglesYNoEnElCastellanoAnterior) {
    // Spanish is chosen first on purpose: if its catalogue were still consulted after the change,
    // the title would remain "Selecciona color" and not fall back to Qt's source text.
    fecha.IDI(QStringLiteral("C"));
    EXPECT_EQ(QColorDialog().windowTitle().toStdString(), "Selecciona color");
    fecha.IDI(QStringLiteral("E"));
    EXPECT_EQ(QColorDialog().windowTitle().toStdString(), "Select Color");
}

struct CasoSobrescribir {
    const char* idioma;
    const char* pregunta;
    const char* si;
    const char* no;
};

// GoogleTest finds this function by its name and the argument's type. Without it a failed case
// would be shown as the raw bytes of its pointers.
void PrintTo(const CasoSobrescribir& c, std::ostream* os) { *os << c.idioma; }

// TextosDeQt already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Sobrescribir : public TextosDeQt, public ::testing::WithParamInterface<CasoSobrescribir> {};

TEST_P(Sobrescribir, GuardarSobreUnArchivoQueExistePreguntaEnElIdioma) {
    const CasoSobrescribir caso = GetParam();
    fecha.IDI(QString::fromLatin1(caso.idioma));
    const QString existente = carpeta.filePath(QStringLiteral("copia.txt"));
    QFile archivo(existente);
    // The file only has to exist for the question to be asked, so it is left empty.
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();

    QFileDialog dialogo(nullptr, QString(), carpeta.path());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.selectFile(existente);
    dialogo.show();
    QString pregunta;
    std::vector<QString> botones;
    // Made before accept is called, since the question is modal and holds up that call until it is
    // closed. The texts are copied out while the box still exists.
    Pruebas::CerradorModales cerrador([&](QDialog* ventana) {
        auto* caja = qobject_cast<QMessageBox*>(ventana);
        ASSERT_NE(caja, nullptr);
        pregunta = caja->text();
        botones = {caja->button(QMessageBox::Yes)->text(), caja->button(QMessageBox::No)->text()};
    });
    // accept is protected in QFileDialog, so it is called by name through the meta-object. In the
    // same thread the call is direct, and the question has been answered when it returns.
    QMetaObject::invokeMethod(&dialogo, "accept");

    EXPECT_EQ(pregunta.toStdString(), caso.pregunta);
    EXPECT_EQ(botones, (std::vector<QString>{QString::fromUtf8(caso.si), QString::fromUtf8(caso.no)}));
    // Answered no: the dialog stays open.
    EXPECT_TRUE(dialogo.isVisible());
}

// "copia.txt" in both questions is the name of the file the test creates, so the two must change
// together.
INSTANTIATE_TEST_SUITE_P(
    Idiomas, Sobrescribir,
    ::testing::Values(CasoSobrescribir{"C", "El fichero copia.txt ya existe.\n¿Desea reemplazarlo?", "&Sí", "&No"},
                      CasoSobrescribir{"E", "copia.txt lehendik badago.\nOrdeztu nahi duzu?", "&Bai", "&Ez"}));

}  // namespace
