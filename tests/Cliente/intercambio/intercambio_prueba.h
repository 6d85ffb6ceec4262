#pragma once

// The surroundings of the export and import tests: those of the declarant
// windows, with the error dialog answered, complete declarants written
// straight into the database, and a bare window with the controls that the
// export and import reach by name.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>

#include <string>

#include "Cliente/intercambio/cQVExportaciones.h"
#include "Cliente/intercambio/cQVImportaciones.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "tests/Cliente/declarantes/declarantes_prueba.h"

namespace Pruebas {

// The controls of the export file and import windows that the runs reach.
class VentanaIntercambioPrueba : public QWidget {
public:
    VentanaIntercambioPrueba() {
        setObjectName(QStringLiteral("ventanaPrueba"));
        setWindowTitle(QStringLiteral("Título de prueba"));
        fichero = Crear<QLabel>("lblFichero");
        for (const char* nombre :
             {"cmdAceptar", "picAceptar", "cmdCancelar", "picCancelar", "CmdContinuar", "picContinuar"})
            Crear<QPushButton>(nombre);
        Control("CmdContinuar")->setVisible(false);
        Control("picContinuar")->setVisible(false);
        barra = Crear<QProgressBar>("barProgreso");
        barra->setVisible(false);
        automatico = Crear<QCheckBox>("chkAutomatico");
    }

    QWidget* Control(const char* nombre) const { return findChild<QWidget*>(QLatin1String(nombre)); }
    // Shown unless hidden: the bare window itself is never on screen.
    bool Visible(const char* nombre) const { return !Control(nombre)->isHidden(); }

    QLabel* fichero;
    QProgressBar* barra;
    QCheckBox* automatico;

private:
    template <typename T>
    T* Crear(const char* nombre) {
        auto* control = new T(this);
        control->setObjectName(QLatin1String(nombre));
        return control;
    }
};

class PruebaIntercambio : public PruebaVentanasDeclarantes {
protected:
    void SetUp() override {
        PruebaVentanasDeclarantes::SetUp();
        if (HasFatalFailure()) return;
        gExportaciones() = cQVExportaciones{};
        gImportaciones() = cQVImportaciones{};
    }

    std::int32_t Declarantes() const { return Filas("T01_DECLARANTES"); }

    // A declarant with every field filled; returns its key.
    std::int32_t DeclaranteCompleto(const QString& nif, const QString& nombre, const QString& municipio = "MUNICIPIO",
                            int codigoMunicipio = 7) const {
        Sql(QStringLiteral("INSERT INTO T01_DECLARANTES (T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE, T01_SIGLAS, "
                           "T01_VIAPUB, T01_NUMERO, T01_LETRA, T01_ESCALE, T01_PISO, T01_MANO, T01_CODPRO, "
                           "T01_CODPOS, T01_CODMUN, T01_NOMMUN, T01_TELEPRE, T01_TELENUM) VALUES "
                           "('B', 'OB12345', '%1', '%2', 'CL', 'MAYOR', 12, 'A', '1', '3', 'IZQ', 60, 60001, %3, "
                           "'%4', 945, 1234567)")
                .arg(nif, nombre)
                .arg(codigoMunicipio)
                .arg(municipio)
                .toStdString());
        return Consulta("SELECT MAX(T01_CSDE) FROM T01_DECLARANTES")[0].CLng();
    }

    QString Ruta(const QString& nombre) const { return carpeta.filePath(nombre); }

    static QByteArray Leer(const QString& ruta) {
        QFile fichero(ruta);
        return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
    }
    static void Escribir(const QString& ruta, const QByteArray& bytes) {
        QFile fichero(ruta);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(bytes);
    }

    // An error dialog that the test did not read is unexpected.
    void TearDown() override {
        const QList<QStringList> errores = GeneralQV::PuntosModales::Preguntas(QStringLiteral("ShowError"));
        for (qsizetype i = erroresLeidos_; i < errores.size(); ++i) ADD_FAILURE() << errores[i].join(" | ").toStdString();
        ProgramaPrueba::TearDown();
    }

    // What the error dialog was asked, read by the test.
    QList<QStringList> Errores() {
        const QList<QStringList> errores = GeneralQV::PuntosModales::Preguntas(QStringLiteral("ShowError"));
        erroresLeidos_ = errores.size();
        return errores;
    }

private:
    qsizetype erroresLeidos_ = 0;
};

}  // namespace Pruebas
