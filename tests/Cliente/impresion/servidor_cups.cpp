/*
 * Runs a private cupsd for the printing tests, with its socket, configuration and spool inside one
 * temporary folder. Arrancar checks that a server is possible here; Iniciar then writes the
 * configuration, opens the socket, spawns cupsd and points this process at it. After that, the
 * commands run by Orden inherit CUPS_SERVER, and Trabajos asks the same server through libcups.
 * The variable and the library's server are shared by the whole process, so the lifetimes of two
 * servers must not overlap.
 */
#include "tests/Cliente/impresion/servidor_cups.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>

#include <cups/cups.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Pruebas {

namespace {

// The path of one of CUPS's programs: Debian puts the administrator's in
// /usr/sbin, which a user's PATH may leave out.
QString ProgramaCups(const QString& nombre) {
    const QString enSistema =
        QStandardPaths::findExecutable(nombre, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    // Falls back on PATH, and is empty when the program is in neither place, which Arrancar takes
    // as CUPS not being installed.
    return enSistema.isEmpty() ? QStandardPaths::findExecutable(nombre) : enSistema;
}

bool Escribir(const QString& ruta, const QByteArray& contenido) {
    QFile archivo(ruta);
    // A short write counts as a failure too. Opening for writing empties a file that was already
    // there.
    return archivo.open(QIODevice::WriteOnly) && archivo.write(contenido) == contenido.size();
}

// A PPD whose printer takes PDF as it comes (the filter "-"), on A4 and
// Letter, with the printable area of each in points (left, bottom, right,
// top). The queue without margins also takes paper of any size, as a PDF
// printer does: Qt's set-up then keeps the margins of a printer chosen before.
QByteArray Ppd(ServidorCups::Papel papel) {
    const bool a4 = papel == ServidorCups::Papel::A4SinMargenes;
    const QByteArray defecto = a4 ? "A4" : "Letter";
    // The margins are 18 pt at the sides and 36 pt above and below, taken off the sheet: on A4,
    // 595 - 18 = 577 and 842 - 36 = 806; on Letter, 612 - 18 = 594 and 792 - 36 = 756.
    const QByteArray areaA4 = a4 ? "0 0 595 842" : "18 36 577 806";
    const QByteArray areaCarta = a4 ? "0 0 612 792" : "18 36 594 756";
    QByteArray ppd =
        "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
        "*LanguageEncoding: ISOLatin1\n*PCFileName: \"PRUEBAS.PPD\"\n*Manufacturer: \"Pruebas\"\n"
        "*Product: \"(Pruebas)\"\n*ModelName: \"Pruebas PDF\"\n*ShortNickName: \"Pruebas PDF\"\n"
        "*NickName: \"Pruebas PDF\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
        "*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
        "*TTRasterizer: Type42\n*cupsFilter: \"application/pdf 0 -\"\n";
    if (a4)
        ppd += "*VariablePaperSize: True\n*MaxMediaWidth: 100000\n*MaxMediaHeight: 100000\n"
               "*NonUIOrderDependency: 100 AnySetup *CustomPageSize\n"
               "*CustomPageSize True: \"pop pop pop <</PageSize[5 -2 roll]/ImagingBBox null>>setpagedevice\"\n*End\n"
               "*ParamCustomPageSize Width: 1 points 36 100000\n*ParamCustomPageSize Height: 2 points 36 100000\n"
               "*ParamCustomPageSize Orientation: 3 int 0 3\n*ParamCustomPageSize WidthOffset: 4 points 0 0\n"
               "*ParamCustomPageSize HeightOffset: 5 points 0 0\n";
    // A PPD offers its sizes under both keywords, so both get the same choices and the same
    // default.
    for (const char* opcion : {"PageSize", "PageRegion"}) {
        const QByteArray nombre = opcion;
        ppd += "*OpenUI *" + nombre + ": PickOne\n*OrderDependency: 10 AnySetup *" + nombre + "\n*Default" + nombre +
               ": " + defecto + "\n*" + nombre + " A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n*" +
               nombre + " Letter/Letter: \"<</PageSize[612 792]/ImagingBBox null>>setpagedevice\"\n*CloseUI: *" +
               nombre + "\n";
    }
    ppd += "*DefaultImageableArea: " + defecto + "\n*ImageableArea A4/A4: \"" + areaA4 +
           "\"\n*ImageableArea Letter/Letter: \"" + areaCarta + "\"\n*DefaultPaperDimension: " + defecto +
           "\n*PaperDimension A4/A4: \"595 842\"\n*PaperDimension Letter/Letter: \"612 792\"\n*DefaultFont: Courier\n";
    return ppd;
}

}  // namespace

std::unique_ptr<ServidorCups> ServidorCups::Arrancar(QString& porque) {
    const QString cupsd = ProgramaCups(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        porque = QStringLiteral("no está cupsd (paquete cups-daemon)");
        return {};
    }
    if (::geteuid() != 0) {
        porque = QStringLiteral("cupsd solo se arranca aquí como root");
        return {};
    }
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<ServidorCups> servidor(new ServidorCups);
    if (!servidor->Iniciar(cupsd, porque)) return {};
    return servidor;
}

bool ServidorCups::Iniciar(const QString& cupsd, QString& porque) {
    const QDir dir(carpeta_.path());
    const QString zocalo = dir.filePath(QStringLiteral("cups.sock"));
    const QByteArray rutaZocalo = QFile::encodeName(zocalo);
    sockaddr_un direccion{};
    // The comparison is >= because the path needs a terminating null after it: where sun_path has
    // 108 bytes, the longest path accepted has 107.
    if (!carpeta_.isValid() || rutaZocalo.size() >= static_cast<qsizetype>(sizeof(direccion.sun_path))) {
        porque = QStringLiteral("no hay carpeta temporal para el servidor: ") + carpeta_.path();
        return false;
    }
    // These are the folders that cups-files.conf names below; Documento looks for the jobs' files
    // in spool.
    for (const char* sub : {"spool", "cache", "estado", "tmp", "registro"}) dir.mkpath(QLatin1String(sub));
    const QByteArray raiz = QFile::encodeName(dir.path());
    const QString conf = dir.filePath(QStringLiteral("cupsd.conf"));
    const QString ficheros = dir.filePath(QStringLiteral("cups-files.conf"));
    // Anyone may do anything: the server is the test's alone, on its own
    // socket. One that a test left behind by dying stops by itself a minute
    // after its last request.
    const bool escritos =
        Escribir(conf, "Listen " + rutaZocalo +
                           "\nLogLevel warn\nBrowsing No\nWebInterface No\nIdleExitTimeout 60\nDefaultAuthType None\n"
                           "PreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                           "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n") &&
        Escribir(ficheros, "ServerRoot " + raiz + "\nRequestRoot " + raiz + "/spool\nCacheDir " + raiz +
                               "/cache\nStateDir " + raiz + "/estado\nTempDir " + raiz + "/tmp\nErrorLog " + raiz +
                               "/registro/error_log\nAccessLog " + raiz + "/registro/access_log\nPageLog " + raiz +
                               "/registro/page_log\nFileDevice Yes\n");
    if (!escritos) {
        porque = QStringLiteral("no se pudo escribir la configuración del servidor");
        return false;
    }

    // The socket is listening before cupsd starts, which takes it over as
    // systemd would hand it: a request made meanwhile waits in it.
    const int escucha = ::socket(AF_UNIX, SOCK_STREAM, 0);
    direccion.sun_family = AF_UNIX;
    // The copy brings no terminating null; the zeros that direccion was initialised with supply
    // it.
    std::copy(rutaZocalo.cbegin(), rutaZocalo.cend(), direccion.sun_path);
    if (escucha < 0 || ::bind(escucha, reinterpret_cast<const sockaddr*>(&direccion), sizeof(direccion)) != 0 ||
        ::listen(escucha, SOMAXCONN) != 0) {
        if (escucha >= 0) ::close(escucha);
        porque = QStringLiteral("no se pudo abrir el zócalo ") + zocalo;
        return false;
    }
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    // Socket activation hands descriptors over from number 3 on, so the child gets the listening
    // socket there.
    posix_spawn_file_actions_adddup2(&acciones, escucha, 3);
    // One descriptor is passed. Any LISTEN_ variable inherited from whoever started the tests is
    // dropped, or it could contradict this one.
    QList<QByteArray> entorno{"LISTEN_FDS=1"};
    for (char** variable = environ; *variable; ++variable)
        if (qstrncmp(*variable, "LISTEN_", 7) != 0) entorno.append(*variable);
    // The pointers lead into the buffers of entorno, which must stay unchanged until posix_spawn
    // has returned. The null pointer marks the end of the list.
    std::vector<char*> punteros;
    for (QByteArray& variable : entorno) punteros.push_back(variable.data());
    punteros.push_back(nullptr);
    QByteArray programa = QFile::encodeName(cupsd), rutaConf = QFile::encodeName(conf),
               rutaFicheros = QFile::encodeName(ficheros);
    // systemd's mark that the socket is meant for this process: its own pid.
    QByteArray sh = "/bin/sh", opcion = "-c",
               orden = "LISTEN_PID=$$; export LISTEN_PID; exec \"$0\" -f -l -c \"$1\" -s \"$2\"";
    // The shell takes what follows its script as $0, $1 and $2: cupsd, cupsd.conf and
    // cups-files.conf. Since exec keeps the pid, LISTEN_PID matches cupsd, and cupsd_ is the pid
    // of the server itself and not of a shell around it.
    char* argumentos[] = {sh.data(), opcion.data(), orden.data(), programa.data(), rutaConf.data(), rutaFicheros.data(),
                          nullptr};
    const int error = ::posix_spawn(&cupsd_, sh.constData(), &acciones, nullptr, argumentos, punteros.data());
    posix_spawn_file_actions_destroy(&acciones);
    ::close(escucha);
    // posix_spawn returns the error instead of setting errno, and the pid is then not to be relied
    // on: -1 keeps the destructor from signalling it.
    if (error != 0) {
        cupsd_ = -1;
        porque = QStringLiteral("no se pudo arrancar ") + cupsd;
        return false;
    }
    // Saved before it is overwritten, for the destructor to restore. The variable reaches the
    // commands started later; cupsSetServer is for libcups in this process. A name that begins
    // with a slash is taken as a local socket.
    servidorAnterior_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", rutaZocalo);
    cupsSetServer(rutaZocalo.constData());
    return true;
}

ServidorCups::~ServidorCups() {
    // kill with -1 would signal every process it may, so a server that never started is skipped.
    // Waiting reaps the child and also lets cupsd finish before carpeta_, destroyed after this
    // body, removes its folder.
    if (cupsd_ > 0) {
        ::kill(cupsd_, SIGTERM);
        int estado = 0;
        ::waitpid(cupsd_, &estado, 0);
    }
    if (servidorAnterior_.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", servidorAnterior_);
    // Null sends libcups back to its usual way of finding the server.
    cupsSetServer(nullptr);
}

// The assertions end only this function: a test that must not go on without the queue has to check
// for the failure itself.
void ServidorCups::AnadirCola(const QString& nombre, Papel papel) {
    const QString ppd = QDir(carpeta_.path()).filePath(nombre + QStringLiteral(".ppd"));
    ASSERT_TRUE(Escribir(ppd, Ppd(papel)));
    // The file:/dev/null device throws the output away and needs the FileDevice line of the
    // configuration. The -E goes after -p, where it enables the queue and makes it accept jobs;
    // before it, lpadmin would read it as a request for encryption.
    ASSERT_TRUE(Orden(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), nombre, QStringLiteral("-v"), QStringLiteral("file:/dev/null"),
                       QStringLiteral("-P"), ppd, QStringLiteral("-E")}));
}

bool ServidorCups::Orden(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(ProgramaCups(programa), argumentos);
    // Waits up to a minute; it is also false when the program could not be started.
    const bool acabada = proceso.waitForFinished(60000);
    EXPECT_TRUE(acabada && proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0)
        << programa.toStdString() << " " << argumentos.join(QLatin1Char(' ')).toStdString() << ": "
        << proceso.readAllStandardError().toStdString();
    return acabada && proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
}

QList<TrabajoCups> ServidorCups::Trabajos() const {
    cups_job_t* trabajos = nullptr;
    // The null name asks for every queue, the 0 for every user's jobs, and the last argument
    // includes finished ones. If the query fails the count is -1, so the loop adds nothing and the
    // list is empty.
    const int cuantos = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabajos, nullptr, 0, CUPS_WHICHJOBS_ALL);
    QList<TrabajoCups> lista;
    for (int i = 0; i < cuantos; ++i)
        lista.append({trabajos[i].id, QString::fromUtf8(trabajos[i].dest), QString::fromUtf8(trabajos[i].title),
                      Documento(trabajos[i].id)});
    // The list holds its own copies of the strings by now.
    cupsFreeJobs(cuantos, trabajos);
    std::sort(lista.begin(), lista.end(), [](const TrabajoCups& a, const TrabajoCups& b) { return a.id < b.id; });
    return lista;
}

QString ServidorCups::Documento(int id) const {
    // The number is padded to five digits, so job 7 is spool/d00007-001; a longer one keeps all
    // its digits. The 001 is the job's first document.
    return QStringLiteral("%1/spool/d%2-001").arg(carpeta_.path()).arg(id, 5, 10, QLatin1Char('0'));
}

}  // namespace Pruebas
