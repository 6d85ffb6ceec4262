#pragma once

// The print options dialog as a user meets it: opened over a form-073
// declaration on a fixed day, and the clicks and keys of its boxes and buttons.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "Cliente/impresion/frmQVImp.h"
#include "Cliente/shell/nucleo/reloj.h"
#include "tests/Cliente/impresion/entorno_impresion.h"

namespace Pruebas {

class OpcionesImpresion : public EntornoImpresion {
protected:
    void SetUp() override {
        EntornoImpresion::SetUp();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("AvisoPlataforma"), {});
        GeneralQV::Reloj::Fijar([] { return QDateTime(QDate(2005, 3, 14), QTime(10, 0)); });
        Declaracion073(5, "B00005", 2005, 1, "PRIMERO", 1000);
        gImprimir().vBufferImprimir = SeleccionDeUna(QStringLiteral("5"), QStringLiteral("B00005"));
    }
    void TearDown() override {
        dialogo.reset();
        GeneralQV::Reloj::Fijar({});
        EntornoImpresion::TearDown();
    }

    void Abrir() {
        dialogo = std::make_unique<frmQVImp>();
        dialogo->show();
        QCoreApplication::processEvents();
    }
    template <typename T>
    T* De(const char* nombre) const {
        T* control = dialogo->findChild<T*>(QLatin1String(nombre));
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }
    // A click on the box itself, whatever the length of its caption.
    void Marcar(const char* casilla) const {
        QCheckBox* caja = De<QCheckBox>(casilla);
        QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(6, caja->height() / 2));
    }
    void Teclear(const QString& fecha) const {
        QLineEdit* caja = De<QLineEdit>("txtFechaPresentacion");
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClicks(caja, fecha);
    }
    QString Fecha() const { return De<QLineEdit>("txtFechaPresentacion")->text(); }
    void Aceptar() const { QTest::mouseClick(De<QPushButton>("cmdAceptar"), Qt::LeftButton); }
    void Cancelar() const { QTest::mouseClick(De<QPushButton>("cmdCancelar"), Qt::LeftButton); }
    // The printer set-up, as a user: picks the printer in Qt's print dialog
    // and prints there ("Imprimir"), or leaves with `boton`.
    void ElegirImpresora(const QString& impresora,
                         QDialogButtonBox::StandardButton boton = QDialogButtonBox::Ok) const {
        QTimer::singleShot(0, [impresora, boton] {
            auto* ajustes = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(ajustes, nullptr);
            auto* impresoras = ajustes->findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_GE(impresoras->findText(impresora), 0) << impresora.toStdString();
            impresoras->setCurrentIndex(impresoras->findText(impresora));
            ajustes->findChild<QDialogButtonBox*>()->button(boton)->click();
        });
        QTest::mouseClick(De<QPushButton>("cmdOpcImp"), Qt::LeftButton);
    }
    // The printer set-up, as a user: `escrito` typed as its PDF file, and
    // "Imprimir". The file is taken without a word when `aviso` is empty;
    // else the program says `aviso` and Qt's dialog stays open, and is then
    // closed. No box of Qt's own comes up over it.
    void ComprobarFichero(const QString& escrito, const QString& aviso) {
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
        ImpresoraActual().setOutputFileName({});
        Abrir();
        bool abierta = false;
        QStringList deQt;
        QTimer::singleShot(0, [&] {
            auto* ajustes = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(ajustes, nullptr);
            auto* impresoras = ajustes->findChild<QComboBox*>(QStringLiteral("printers"));
            impresoras->setCurrentIndex(impresoras->count() - 1);  // the PDF file
            ajustes->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(escrito);
            QTimer::singleShot(0, [&] {
                if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    deQt << caja->text();
                    caja->close();
                }
            });
            ajustes->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            abierta = ajustes->isVisible();
            if (abierta) ajustes->reject();
        });
        QTest::mouseClick(De<QPushButton>("cmdOpcImp"), Qt::LeftButton);
        EXPECT_EQ(deQt.join(QStringLiteral(" | ")).toStdString(), "");
        EXPECT_EQ(TextosMensajes().join(QStringLiteral(" | ")).toStdString(), aviso.toStdString());
        EXPECT_EQ(abierta, !aviso.isEmpty());
        EXPECT_EQ(ImpresoraActual().outputFileName().toStdString(), aviso.isEmpty() ? escrito.toStdString() : "");
    }
    static QStringList TextosAvisos() {
        QStringList textos;
        for (const QStringList& aviso : GeneralQV::PuntosModales::Preguntas(QStringLiteral("AvisoPlataforma")))
            textos.append(aviso.at(0));
        return textos;
    }

    std::unique_ptr<frmQVImp> dialogo;
};

}  // namespace Pruebas
