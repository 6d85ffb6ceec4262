#pragma once

// What the tests of the version check add to the program's test
// surroundings: the update settings kept in memory, and a local web service.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Cliente/shell/version/actualizacion_online.h"
#include "Cliente/shell/version/cActOnline.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"
#include "tests/Cliente/shell/entorno_programa.h"

namespace Pruebas {

class AlmacenActualizacionEnMemoria : public AlmacenActualizacion {
public:
    std::string url;
    std::int16_t actOnline = -1;
    std::vector<std::int16_t> guardados;
    bool fallar = false;
    // A failure that is no run-time error of the program.
    bool fallarSinNumero = false;

    std::string URLAct() override { return url; }
    std::int16_t ObtenerActOnline() override { return actOnline; }
    void GuardarActOnline(std::int16_t valor) override {
        if (fallar)
            Comun::LanzarError(3051, "cQVDatosGeneral.GuardarActOnline no se puede abrir la base");
        if (fallarSinNumero)
            throw std::runtime_error("disco lleno");
        guardados.push_back(valor);
        actOnline = valor;
    }
};

class EntornoActualizacion : public EntornoPrograma {
protected:
    void SetUp() override {
        EntornoPrograma::SetUp();
        gActOnline().PonerAlmacen(almacen);
    }

    void TearDown() override {
        EntornoPrograma::TearDown();
        ActualizacionOnline::PonerLimites({});
        GeneralQV::IdiomaOffset = 0;
    }

    QString Ruta(const QString& nombre) const { return carpeta.filePath(nombre); }

    void Escribir(const QString& nombre, const QByteArray& contenido) const {
        QFile archivo(Ruta(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido);
    }

    QByteArray Leer(const QString& nombre) const {
        QFile archivo(Ruta(nombre));
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }

    // The program's own version as start-up leaves it.
    static void VersionPropia(const char* mayor, const char* menor, const char* revision) {
        gActOnline().ProgVer1(mayor);
        gActOnline().ProgVer2(menor);
        gActOnline().ProgVer3(revision);
    }

    std::shared_ptr<AlmacenActualizacionEnMemoria> almacen = std::make_shared<AlmacenActualizacionEnMemoria>();
};

// An HTTP service on 127.0.0.1 that answers each request with the bytes it was
// given and closes, or answers and keeps the connection open, or never answers;
// it goes with the test.
class ServidorLocal {
public:
    explicit ServidorLocal(QByteArray respuesta, bool responder = true, bool cerrar = true)
        : respuesta_(std::move(respuesta)), responder_(responder), cerrar_(cerrar) {
        servidor_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* conexion = servidor_.nextPendingConnection()) {
                ++conexiones;
                QObject::connect(conexion, &QTcpSocket::readyRead, [this, conexion] { Atender(conexion); });
            }
        });
    }

    quint16 Puerto() const { return servidor_.serverPort(); }
    QString Direccion() const { return QStringLiteral("http://127.0.0.1:%1/version").arg(Puerto()); }

    // The request line of the last request.
    QByteArray pedido;
    int conexiones = 0;

private:
    void Atender(QTcpSocket* conexion) {
        entrada_ += conexion->readAll();
        if (!entrada_.contains("\r\n\r\n"))
            return;
        pedido = entrada_.left(entrada_.indexOf("\r\n"));
        entrada_.clear();
        if (responder_)
            conexion->write(respuesta_);
        if (responder_ && cerrar_)
            conexion->disconnectFromHost();
    }

    QTcpServer servidor_;
    QByteArray respuesta_;
    QByteArray entrada_;
    bool responder_;
    bool cerrar_;
};

// Test names from the cases' `nombre`, blanks as underscores.
struct NombreDelCaso {
    template <typename Caso>
    std::string operator()(const ::testing::TestParamInfo<Caso>& info) const {
        return QString::fromLatin1(info.param.nombre).replace(u' ', u'_').toStdString();
    }
};

inline QByteArray Http(int estado, const QByteArray& cuerpo) {
    return "HTTP/1.1 " + QByteArray::number(estado) +
           " X\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(cuerpo.size()) +
           "\r\nConnection: close\r\n\r\n" + cuerpo;
}

// An address on 127.0.0.1 where nothing listens.
inline QString DireccionSinServicio() {
    QTcpServer libre;
    libre.listen(QHostAddress::LocalHost, 0);
    const quint16 puerto = libre.serverPort();
    libre.close();
    return QStringLiteral("http://127.0.0.1:%1/version").arg(puerto);
}

// Closes each modal window as soon as it is up, after letting the test look
// at it; it stops with the test.
class CerradorModales {
public:
    explicit CerradorModales(std::function<void(QDialog*)> mirar = {}) : mirar_(std::move(mirar)) {
        QObject::connect(&temporizador_, &QTimer::timeout, [this] {
            auto* ventana = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!ventana)
                return;
            vistas.push_back(ventana->objectName());
            if (mirar_)
                mirar_(ventana);
            ventana->reject();
        });
        temporizador_.start(5);
    }

    std::vector<QString> vistas;

private:
    std::function<void(QDialog*)> mirar_;
    QTimer temporizador_;
};

}  // namespace Pruebas
