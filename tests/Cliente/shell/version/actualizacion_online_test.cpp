/*
 * Exercises the online update check from its parts to the whole: reading ini text, comparing the
 * offered version with the program's own, downloading from a local service, refusing other
 * addresses, and showing the resulting window. Each test works in the fixture's folder, where
 * version.ini is both what a download leaves and what the reading takes. The rest of the state
 * passes through gActOnline(), so a test sets the address and the program's version there before
 * calling the step it checks. Most groups are tables of cases whose expected results travel with
 * the input.
 */
#include "Cliente/shell/version/actualizacion_online.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QPushButton>
#include <QWidget>

#include <ostream>
#include <thread>

#include "tests/Cliente/shell/entorno_actualizacion.h"

namespace {

using ActualizacionOnline::LeerIni;
using Pruebas::EntornoActualizacion;

// ---- reading the ini text ----

struct CasoIni {
    const char* nombre;
    QByteArray contenido;
    const char* clave;
    QString valor;
};

void PrintTo(const CasoIni& c, std::ostream* os) { *os << c.nombre; }

class LecturaIni : public EntornoActualizacion, public ::testing::WithParamInterface<CasoIni> {};

TEST_P(LecturaIni, LeeComoUnArchivoDePerfil) {
    const CasoIni caso = GetParam();
    Escribir("version.ini", caso.contenido);
    // The section is the same in each case, so the table varies only the text of the file, the key
    // and the value expected.
    EXPECT_EQ(LeerIni("informacion", caso.clave, Ruta("version.ini")), caso.valor);
}

// An empty value gives an empty string, while a missing key gives one blank, so a caller can tell
// them apart. The byte f3 followed by n is not valid UTF-8 and still has to come out as ó. A
// repeated section does not end the search: the first [informacion] lacks descripcion, [otra] does
// not count, and the second one gives "si". Of a value of 2000 characters the first 1023 are kept.
INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaIni,
    ::testing::Values(
        CasoIni{"valor", "[informacion]\r\ncurrentversion=1.36.1\r\n", "currentversion", "1.36.1"},
        CasoIni{"blancos alrededor", "[informacion]\ncurrentversion =  1.36.1  \n", "currentversion", "1.36.1"},
        CasoIni{"comas y puntos y coma son texto", "[informacion]\ndescripcion=Mejoras, correcciones; y \\ más\n",
                "descripcion", "Mejoras, correcciones; y \\ más"},
        CasoIni{"nombres sin distinguir mayusculas", "[INFORMACION]\nDescripcion=x\n", "descripcion", "x"},
        CasoIni{"comillas que lo envuelven", "[informacion]\ndescripcion=\"entre comillas\"\n", "descripcion",
                "entre comillas"},
        CasoIni{"texto en una pagina de codigos", "[informacion]\ndescripcion=versi\xf3n nueva\n", "descripcion",
                "versión nueva"},
        CasoIni{"valor vacio", "[informacion]\ndescripcion=\n", "descripcion", ""},
        CasoIni{"clave que falta", "[informacion]\ncurrentversion=1.2.3\n", "descripcion", " "},
        CasoIni{"clave de otra seccion", "[otra]\ndescripcion=no\n[informacion]\n", "descripcion", " "},
        CasoIni{"la primera seccion que la tiene",
                "[informacion]\na=1\n[otra]\ndescripcion=no\n[informacion]\ndescripcion=si\n", "descripcion", "si"},
        CasoIni{"valor largo", "[informacion]\ndescripcion=" + QByteArray(2000, 'x') + "\n", "descripcion",
                QString(1023, u'x')}),
    Pruebas::NombreDelCaso());

// A file that does not exist gives the same single blank as a missing key, not an error.
TEST_F(EntornoActualizacion, UnArchivoQueFaltaDaUnBlanco) {
    EXPECT_EQ(LeerIni("informacion", "currentversion", Ruta("no_existe.ini")), " ");
}

// ---- reading and comparing the offered version ----

struct CasoVersion {
    const char* nombre;
    QByteArray ini;  // empty: no file
    int resultado;
    // 1 when the offered version differs from the program's, 0 when it is equal or could not be
    // read whole.
    int comVer;
};

void PrintTo(const CasoVersion& c, std::ostream* os) { *os << c.nombre; }

class LecturaVersion : public EntornoActualizacion, public ::testing::WithParamInterface<CasoVersion> {};

// The program is at 1.36.1 and an earlier reading had found a difference.
TEST_P(LecturaVersion, ComparaConLaVersionPropia) {
    const CasoVersion caso = GetParam();
    VersionPropia("1", "36", "1");
    // Starting from 1 makes an expected 0 mean something: LeerVersion has to clear the old mark
    // itself, also when it returns 4.
    gActOnline().ComVer(1);
    if (!caso.ini.isEmpty())
        Escribir("version.ini", caso.ini);
    EXPECT_EQ(ActualizacionOnline::LeerVersion(), caso.resultado);
    EXPECT_EQ(gActOnline().ComVer(), caso.comVer);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaVersion,
    ::testing::Values(CasoVersion{"igual", "[informacion]\ncurrentversion=1.36.1\n", 0, 0},
                      CasoVersion{"cuarta parte ignorada", "[informacion]\ncurrentversion=1.36.1.7\n", 0, 0},
                      CasoVersion{"ceros a la izquierda", "[informacion]\ncurrentversion=1.36.0001\n", 0, 1},
                      CasoVersion{"anterior", "[informacion]\ncurrentversion=1.35.9\n", 0, 1},
                      CasoVersion{"otra revision", "[informacion]\ncurrentversion=1.36.2\n", 0, 1},
                      CasoVersion{"otra mayor", "[informacion]\ncurrentversion=2.36.1\n", 0, 1},
                      CasoVersion{"dos partes", "[informacion]\ncurrentversion=1.36\n", 4, 0},
                      CasoVersion{"sin clave", "[informacion]\ndownloadurl=http://x.example.org/\n", 4, 0},
                      CasoVersion{"sin archivo", "", 4, 0}),
    Pruebas::NombreDelCaso());

// The address holds = and & of its own, and the description a comma; both must arrive uncut, so
// only the first = of a line separates the key from its value.
TEST_F(EntornoActualizacion, LeeLaDireccionYLaDescripcionDelArchivo) {
    VersionPropia("1", "36", "1");
    Escribir(
        "version.ini",
        "[informacion]\ncurrentversion=1.37.0\ndownloadurl=https://example.org/d?v=1&b=2\ndescripcion=Nueva, mejor\n");
    ASSERT_EQ(ActualizacionOnline::LeerVersion(), 0);
    const cActOnline& act = gActOnline();
    EXPECT_EQ(act.ActVer1(), "1");
    EXPECT_EQ(act.ActVer2(), "37");
    EXPECT_EQ(act.ActVer3(), "0");
    EXPECT_EQ(act.ActDownloadURL(), "https://example.org/d?v=1&b=2");
    EXPECT_EQ(act.ActDescripcion(), "Nueva, mejor");
}

// Neither key is required: the reading still succeeds with 0, and both fields take the blank that
// LeerIni gives for a missing key.
TEST_F(EntornoActualizacion, SinDireccionNiDescripcionQuedanUnBlanco) {
    VersionPropia("1", "36", "1");
    Escribir("version.ini", "[informacion]\ncurrentversion=1.36.1\n");
    EXPECT_EQ(ActualizacionOnline::LeerVersion(), 0);
    EXPECT_EQ(gActOnline().ActDownloadURL(), " ");
    EXPECT_EQ(gActOnline().ActDescripcion(), " ");
}

// A version of two parts fails with 4 but leaves its mark: parts 1 and 36 are already stored,
// while the address of the file is not taken and the earlier one stays.
TEST_F(EntornoActualizacion, UnaVersionIncompletaGuardaLasPartesQueHay) {
    gActOnline().ActDownloadURL("https://antes.example.org/");
    Escribir("version.ini", "[informacion]\ncurrentversion=1.36\ndownloadurl=https://nueva.example.org/\n");
    EXPECT_EQ(ActualizacionOnline::LeerVersion(), 4);
    EXPECT_EQ(gActOnline().ActVer1(), "1");
    EXPECT_EQ(gActOnline().ActVer2(), "36");
    EXPECT_EQ(gActOnline().ActDownloadURL(), "https://antes.example.org/");
}

// ---- the download ----

struct CasoRespuesta {
    const char* nombre;
    QByteArray respuesta;
    // 3 when the file was downloaded, 1 when the download failed.
    int resultado;
};

void PrintTo(const CasoRespuesta& c, std::ostream* os) { *os << c.nombre; }

class Descarga : public EntornoActualizacion, public ::testing::WithParamInterface<CasoRespuesta> {};

// Only a successful answer within the size limit leaves a file; an old one
// goes in every case.
TEST_P(Descarga, SoloUnaRespuestaCorrectaDejaElArchivo) {
    const CasoRespuesta caso = GetParam();
    Pruebas::ServidorLocal servidor(caso.respuesta);
    almacen->url = servidor.Direccion().toStdString();
    // The address set in almacen reaches gActOnline() through this call, so it comes after the
    // assignment and before the download.
    gActOnline().ObtenerURLAct();
    // The old file carries another version, 0.0.1, so a leftover cannot pass for the downloaded
    // one.
    Escribir("version.ini", "[informacion]\ncurrentversion=0.0.1\n");
    EXPECT_EQ(ActualizacionOnline::DescargarVersion(), caso.resultado);
    EXPECT_EQ(QFile::exists(Ruta("version.ini")), caso.resultado == 3);
    if (caso.resultado == 3) {
        EXPECT_EQ(Leer("version.ini"), "[informacion]\ncurrentversion=1.36.1\n");
    }
}

// A 200 status is not enough. The large body is 70 * 1024 = 71680 bytes, over the size limit, and
// the cut answer announces 500 bytes but carries only the 13 of "[informacion]"; both give 1, as
// the 404 and the 500 do.
INSTANTIATE_TEST_SUITE_P(
    Casos, Descarga,
    ::testing::Values(CasoRespuesta{"correcta", Pruebas::Http(200, "[informacion]\ncurrentversion=1.36.1\n"), 3},
                      CasoRespuesta{"no encontrada", Pruebas::Http(404, "no hay"), 1},
                      CasoRespuesta{"error del servicio", Pruebas::Http(500, "fallo"), 1},
                      CasoRespuesta{"demasiado grande", Pruebas::Http(200, QByteArray(70 * 1024, 'x')), 1},
                      CasoRespuesta{"cortada", "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n[informacion]", 1}),
    Pruebas::NombreDelCaso());

struct CasoPlazo {
    const char* nombre;
    QByteArray respuesta;
    // False for a service that takes the request and stays silent.
    bool responder;
};

void PrintTo(const CasoPlazo& c, std::ostream* os) { *os << c.nombre; }

class PlazoDescarga : public EntornoActualizacion, public ::testing::WithParamInterface<CasoPlazo> {};

// The limit covers the whole request, the answer included.
TEST_P(PlazoDescarga, UnServicioQueNoTerminaSeAbandonaAlPlazo) {
    const CasoPlazo caso = GetParam();
    Pruebas::ServidorLocal servidor(caso.respuesta, caso.responder, false);
    // The limits must be in place before the request starts. The deadline is short because each
    // case waits it out in full.
    ActualizacionOnline::PonerLimites({100, 64 * 1024});
    // The address and the target file are passed directly, so gActOnline() plays no part here.
    EXPECT_EQ(ActualizacionOnline::DescargarFichero(servidor.Direccion(), Ruta("version.ini")), 1);
    EXPECT_FALSE(QFile::exists(Ruta("version.ini")));
}

// The second case has begun a valid answer, 13 of the 500 bytes announced, so receiving some data
// must not lift the deadline.
INSTANTIATE_TEST_SUITE_P(
    Casos, PlazoDescarga,
    ::testing::Values(
        CasoPlazo{"no contesta", {}, false},
        CasoPlazo{"se para a mitad", "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n[informacion]", true}),
    Pruebas::NombreDelCaso());

// ---- addresses that are not requested ----

struct CasoDireccion {
    const char* nombre;
    // {carpeta}: the test's folder, {puerto}: the port of a local service.
    const char* direccion;
};

void PrintTo(const CasoDireccion& c, std::ostream* os) { *os << c.nombre; }

class ServicioRechazado : public EntornoActualizacion, public ::testing::WithParamInterface<CasoDireccion> {};

// The service address from the reference data is used only as a web address:
// anything else fails as a download does, with no request and no file.
TEST_P(ServicioRechazado, FallaSinPedirNada) {
    // This service would answer well with a version, so a result of 1 can only come from refusing
    // the address.
    Pruebas::ServidorLocal servidor(Pruebas::Http(200, "[informacion]\ncurrentversion=9.9.9\n"));
    // The local file exists and is a valid ini, so the file: cases cannot fail merely because
    // nothing is there to read.
    Escribir("local.ini", "[informacion]\ncurrentversion=9.9.9\n");
    // The folder and the port are known only at run time, so the table carries marks that are
    // replaced here.
    almacen->url = QString::fromLatin1(GetParam().direccion)
                       .replace("{carpeta}", carpeta.path())
                       .replace("{puerto}", QString::number(servidor.Puerto()))
                       .toStdString();
    gActOnline().ObtenerURLAct();
    EXPECT_EQ(ActualizacionOnline::DescargarVersion(), 1);
    EXPECT_FALSE(QFile::exists(Ruta("version.ini")));
    // No connection at all: the address is refused before the network is touched, not after an
    // answer.
    EXPECT_EQ(servidor.conexiones, 0);
}

// Several of these would yield a version if followed: the file: forms reach local.ini, the data:
// address carries an ini within itself, and the last one lacks only its scheme. The two http
// addresses have an empty host, so having the right scheme is not enough either.
INSTANTIATE_TEST_SUITE_P(
    Casos, ServicioRechazado,
    ::testing::Values(CasoDireccion{"archivo local", "file://{carpeta}/local.ini"},
                      CasoDireccion{"archivo local sin barras", "file:{carpeta}/local.ini"},
                      CasoDireccion{"datos en la direccion", "data:,%5Binformacion%5D%0Acurrentversion=9.9.9"},
                      CasoDireccion{"sin host", "http:///version"},
                      CasoDireccion{"sin host con puerto", "http://:{puerto}/version"},
                      CasoDireccion{"sin esquema", "//127.0.0.1:{puerto}/version"}),
    Pruebas::NombreDelCaso());

// A FIFO with a writer waiting for a reader: should the download open it,
// it reads an ini text and its end instead of waiting forever.
class FifoConEscritor {
public:
    // The FIFO must exist before the thread starts, or its open would fail. The thread reads ruta_
    // through this, so the object has to stay in place until the join, and it owns its own copy of
    // the text.
    FifoConEscritor(const QString& ruta, QByteArray texto) : ruta_(QFile::encodeName(ruta)) {
        EXPECT_EQ(::mkfifo(ruta_.constData(), 0644), 0);
        escritor_ = std::thread([this, texto] {
            // Blocks until some reader opens the other end: the download, or else the destructor.
            const int fd = ::open(ruta_.constData(), O_WRONLY);
            if (fd < 0)
                return;
            // The text is far smaller than a pipe's buffer, so the write ends even if nobody takes
            // the data.
            [[maybe_unused]] const ssize_t escritos = ::write(fd, texto.constData(), texto.size());
            ::close(fd);
        });
    }
    // Opening for reading with O_NONBLOCK returns at once, with or without a writer. The
    // descriptor stays open until after the join: closed earlier, the writer could find no reader
    // and the process would get SIGPIPE.
    ~FifoConEscritor() {
        // Lets the waiting writer through when nobody read.
        const int fd = ::open(ruta_.constData(), O_RDONLY | O_NONBLOCK);
        escritor_.join();
        if (fd >= 0)
            ::close(fd);
    }

private:
    QByteArray ruta_;
    // Declared after ruta_, which it uses; the destructor joins it before either member goes.
    std::thread escritor_;
};

// The address is a file: one, so it must be refused without opening the FIFO. The result is the 1
// of any failed download, and the writer is let through when fifo is destroyed.
TEST_F(EntornoActualizacion, UnaDireccionDeArchivoQueNombraUnaFifoFallaEnElActo) {
    const FifoConEscritor fifo(Ruta("fifo.ini"), "[informacion]\ncurrentversion=9.9.9\n");
    almacen->url = QUrl::fromLocalFile(Ruta("fifo.ini")).toString().toStdString();
    gActOnline().ObtenerURLAct();
    EXPECT_EQ(ActualizacionOnline::DescargarVersion(), 1);
    EXPECT_FALSE(QFile::exists(Ruta("version.ini")));
}

// An address where nothing listens and an empty address end alike, with 1 and no file.
TEST_F(EntornoActualizacion, SinServicioOSinDireccionLaDescargaFalla) {
    for (const std::string& url : {Pruebas::DireccionSinServicio().toStdString(), std::string()}) {
        almacen->url = url;
        gActOnline().ObtenerURLAct();
        EXPECT_EQ(ActualizacionOnline::DescargarVersion(), 1) << url;
        EXPECT_FALSE(QFile::exists(Ruta("version.ini")));
    }
}

// The language offset picks the letter in the request: 0 asks with c and 1000 with e. The body has
// no version and the result is still 3, since the download does not judge the content.
TEST_F(EntornoActualizacion, PideLaVersionConLaLetraDelIdioma) {
    Pruebas::ServidorLocal servidor(Pruebas::Http(200, "[informacion]\n"));
    gActOnline().URLAct(servidor.Direccion());
    for (const auto& [offset, letra] : {std::pair{0, "c"}, std::pair{1000, "e"}}) {
        GeneralQV::IdiomaOffset = static_cast<std::int16_t>(offset);
        ASSERT_EQ(ActualizacionOnline::DescargarVersion(), 3);
        EXPECT_EQ(servidor.pedido, QByteArray("GET /version?Programa=ZORTEN&idioma=") + letra + " HTTP/1.1");
    }
}

// A folder in the place of version.ini cannot be removed as a file. The address has no service,
// which would give 1, so getting 4 shows that the removal comes before the request.
TEST_F(EntornoActualizacion, UnArchivoViejoQueNoSePuedeBorrarDa4) {
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("version.ini"));
    gActOnline().URLAct(Pruebas::DireccionSinServicio());
    EXPECT_EQ(ActualizacionOnline::DescargarVersion(), 4);
}

// ---- the whole check ----

struct CasoComprobacion {
    const char* nombre;
    QByteArray ini;  // empty: the download fails
    bool preferencias;
    const char* ventana;  // empty: none
    // 1 when the download failed, 4 when the downloaded version could not be read, 3 when it was
    // read, equal or not.
    int sitAct;
};

void PrintTo(const CasoComprobacion& c, std::ostream* os) { *os << c.nombre; }

class Comprobacion : public EntornoActualizacion, public ::testing::WithParamInterface<CasoComprobacion> {};

TEST_P(Comprobacion, MuestraLaVentanaDelResultado) {
    const CasoComprobacion caso = GetParam();
    VersionPropia("1", "36", "1");
    Pruebas::ServidorLocal servidor(Pruebas::Http(200, caso.ini));
    gActOnline().URLAct(caso.ini.isEmpty() ? Pruebas::DireccionSinServicio() : servidor.Direccion());
    QWidget preferencias;
    // The check knows the preferences window by this name. The widget exists in every case, but
    // only showing it changes the outcome.
    preferencias.setObjectName("frmQVPreferencias");
    if (caso.preferencias)
        preferencias.show();
    bool actualizarActivo = false;
    // Must exist before the check, which would otherwise wait on its modal window. The flag stays
    // false when no window opens or the window has no such button.
    Pruebas::CerradorModales cerrador([&](QDialog* ventana) {
        if (auto* boton = ventana->findChild<QPushButton*>("CmdActualizar"))
            actualizarActivo = boton->isEnabled();
    });

    ActualizacionOnline::ComprobarActualizacion();

    // Exactly one wait is asked for, whatever the outcome.
    EXPECT_EQ(esperas, std::vector<int>{1000});
    const std::vector<QString> esperadas = *caso.ventana ? std::vector<QString>{caso.ventana} : std::vector<QString>{};
    EXPECT_EQ(cerrador.vistas, esperadas);
    EXPECT_EQ(gActOnline().SitAct(), caso.sitAct);
    // The update button may be pressed only when a different version was found.
    EXPECT_EQ(actualizarActivo, gActOnline().ComVer() == 1);
}

// An equal version is told to the user only with the preferences open; otherwise the check ends
// without a window. A failed download and unreadable data share a window and differ only in
// SitAct.
INSTANTIATE_TEST_SUITE_P(
    Casos, Comprobacion,
    ::testing::Values(
        CasoComprobacion{"sin conexion", "", false, "frmQVSinConexion", 1},
        CasoComprobacion{"datos erroneos", "[informacion]\ncurrentversion=1.36\n", false, "frmQVSinConexion", 4},
        CasoComprobacion{"igual al iniciar", "[informacion]\ncurrentversion=1.36.1\n", false, "", 3},
        CasoComprobacion{"igual desde preferencias", "[informacion]\ncurrentversion=1.36.1\n", true,
                         "frmQVVersionCheck", 3},
        CasoComprobacion{"distinta", "[informacion]\ncurrentversion=1.37.0\n", false, "frmQVVersionCheck", 3}),
    Pruebas::NombreDelCaso());

// The first check leaves ComVer at 1 and opens the window. The second must bring it back to 0 and
// open nothing, so a single window is recorded for both.
TEST_F(EntornoActualizacion, TrasUnaDiferenciaUnaVersionIgualYaNoSeOfrece) {
    VersionPropia("1", "36", "1");
    Pruebas::ServidorLocal nueva(Pruebas::Http(200, "[informacion]\ncurrentversion=1.37.0\n"));
    Pruebas::ServidorLocal igual(Pruebas::Http(200, "[informacion]\ncurrentversion=1.36.1\n"));
    Pruebas::CerradorModales cerrador;
    gActOnline().URLAct(nueva.Direccion());
    ActualizacionOnline::ComprobarActualizacion();
    gActOnline().URLAct(igual.Direccion());
    ActualizacionOnline::ComprobarActualizacion();
    EXPECT_EQ(cerrador.vistas, std::vector<QString>{"frmQVVersionCheck"});
    EXPECT_EQ(gActOnline().ComVer(), 0);
}

// When the old file cannot be removed the check stops silently: no window opens, and SitAct keeps
// the 3 it had before instead of taking the download's 4.
TEST_F(EntornoActualizacion, SiNoSePuedePrepararLaDescargaNoHayVentana) {
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("version.ini"));
    gActOnline().SitAct(3);
    Pruebas::CerradorModales cerrador;
    ActualizacionOnline::ComprobarActualizacion();
    EXPECT_TRUE(cerrador.vistas.empty());
    EXPECT_EQ(gActOnline().SitAct(), 3);
}

}  // namespace
