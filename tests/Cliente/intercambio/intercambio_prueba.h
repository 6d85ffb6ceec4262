#pragma once

// The surroundings of the export and import tests: the program's test
// surroundings with the paths set, answers ready for the program's message
// box and error dialog, declarants written straight into the database, and
// a bare window with the controls that the export and import reach by name.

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
#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "tests/Cliente/shell/programa_prueba.h"

namespace Pruebas {

// A NIF of eight digits with its right check letter.
inline QString NifIntercambio(int numero) {
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1%2").arg(numero, 8, 10, QLatin1Char('0')).arg(QLatin1Char(kLetras[numero % 23]));
}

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

class PruebaIntercambio : public ProgramaPrueba {
protected:
    void SetUp() override {
        ProgramaPrueba::SetUp();
        if (HasFatalFailure()) return;
        Rutas();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("ShowError"), {});
        gExportaciones() = cQVExportaciones{};
        gImportaciones() = cQVImportaciones{};
    }

    void Sql(const std::string& sql) const { BasesPrueba::Ejecutar(bases.Usuario(), sql); }
    std::vector<Comun::Variant> Consulta(const std::string& sql) const {
        return BasesPrueba::Consultar(bases.Usuario(), sql);
    }
    std::int32_t Declarantes() const { return Consulta("SELECT COUNT(*) FROM T01_DECLARANTES")[0].CLng(); }

    // A complete declarant; returns its key.
    std::int32_t Declarante(const QString& nif, const QString& nombre, const QString& municipio = "MUNICIPIO",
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

    // What the error dialog and the program's message box were asked.
    static QList<QStringList> Errores() { return GeneralQV::PuntosModales::Preguntas(QStringLiteral("ShowError")); }
    static QStringList Mensajes() {
        QStringList textos;
        for (const QStringList& pregunta : GeneralQV::PuntosModales::Preguntas(QStringLiteral("Mensaje")))
            textos << pregunta.at(0);
        return textos;
    }
};

}  // namespace Pruebas
