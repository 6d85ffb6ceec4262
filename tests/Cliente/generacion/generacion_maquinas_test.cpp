#include <gtest/gtest.h>

#include <QProgressBar>

#include "tests/Cliente/domiciliacion/ventanas_73k_prueba.h"

namespace {

using Pruebas::PruebaVentanas73K;

// The form-73K list's machine generation, as a user reaches it: the list, the
// option dialog answered, the generation window.
class GeneracionMaquinas : public PruebaVentanas73K {
protected:
    void Censo(const std::string& permiso) const {
        Sql("INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER, T04_NUMPUE, T04_FECPER) VALUES (" +
            std::to_string(gDeclarante().CSDE) + ", '" + permiso + "', 1, 20190301)");
    }
    QWidget* AbrirGeneracion(QWidget* lista) {
        GeneralQV::PuntosModales::Preparar(QStringLiteral("frmQVOptGen"), QStringLiteral("Censo"));
        Pulsar(lista, "cmdGenMaq");
        return Tarea("frmQVGenDec");
    }
    QWidget* AbrirGeneracion() {
        EXPECT_TRUE(Domiciliacion::MostrarListaDeclaraciones_73K());
        return Lista() ? AbrirGeneracion(Lista()) : nullptr;
    }
    // Picks the row of the permit in the source list and moves it across.
    static void Mover(QWidget* generacion, const QString& permiso) {
        auto* fuente = Hijo<QTreeWidget>(generacion, "lsvDeclaraciones");
        const QList<QTreeWidgetItem*> filas = fuente->findItems(permiso, Qt::MatchExactly);
        ASSERT_EQ(filas.size(), 1) << permiso.toStdString();
        QTest::mouseClick(fuente->viewport(), Qt::LeftButton, {}, fuente->visualItemRect(filas.at(0)).center());
        Pulsar(generacion, "cmdUnoF");
    }
    int Guardadas(int declaracion) const {
        return Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K WHERE T06_CSCD = " + std::to_string(declaracion));
    }
    static QStringList Limites() { return Preguntas("Mensaje"); }
    // Every form-73K declaration and machine as stored.
    std::string Guardado() const {
        return Cadena("SELECT COALESCE(group_concat(T05_CSCD || '/' || T05_EJERCICIO || '/' || T05_PERIODO || "
                      "T05_TIPOMOV || '/' || T05_TOTMAQ, ' '), '') FROM T05_DECLARACIONES_73K") +
               " | " +
               Cadena("SELECT COALESCE(group_concat(T06_CSCD || ':' || T06_NUMPER || T06_ALTABAJA, ' '), '') "
                      "FROM T06_MAQUINAS_73K");
    }
};

TEST_F(GeneracionMaquinas, ElLimiteDeCuarentaYCuatroMaquinasSeCompruebaAntesDeEscribir) {
    struct Caso {
        int filas;
        bool pasa;
    };
    for (const Caso caso : {Caso{4, true}, Caso{5, false}}) {
        SCOPED_TRACE(caso.filas);
        Sql("DELETE FROM T04_CENSO; DELETE FROM T06_MAQUINAS_73K; DELETE FROM T05_DECLARACIONES_73K");
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
        GeneralQV::PuntosModales::PrepararSiempre("frmQVListaErrores", {});
        GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
        const int clave = Declaracion(2014, 2, "A", "21000418450200051332");
        Maquinas(clave, 40);
        for (int i = 1; i <= caso.filas; ++i) Censo("BS01" + std::to_string(10 + i));
        QWidget* generacion = AbrirGeneracion();
        ASSERT_NE(generacion, nullptr);
        EXPECT_EQ(Hijo<QLabel>(generacion, "lblDecExis")->text(), "Máquinas del censo");
        EXPECT_FALSE(Hijo<QWidget>(generacion, "cboEjerDecACrear")->isVisible());
        Pulsar(generacion, "cmdTodosF");
        Pulsar(generacion, "cmdAceptar");
        if (caso.pasa) {
            EXPECT_TRUE(Limites().isEmpty());
            EXPECT_EQ(Guardadas(clave), 44);
            EXPECT_EQ(Entero("SELECT T05_TOTMAQ FROM T05_DECLARACIONES_73K"), 44);
            // The run ends in the form-73K list, on the declaration.
            EXPECT_EQ(Tarea("frmQVGenDec"), nullptr);
            ASSERT_NE(Lista(), nullptr);
            EXPECT_EQ(gListaDeclaraciones().SelCSCI, clave);
            EXPECT_EQ(Fila(Lista(), "lsvDeclaraciones", 0).value(5), "44");
            Pulsar(Lista(), "cmdCerrarDec");
        } else {
            EXPECT_EQ(Limites(), QStringList{Txt(263)});
            EXPECT_EQ(GeneralQV::PuntosModales::Preguntas("Mensaje").at(0).value(1), Txt(235));
            EXPECT_EQ(Guardadas(clave), 40);
            EXPECT_EQ(Tarea("frmQVGenDec"), generacion);
            Pulsar(generacion, "cmdCancelar");
            ASSERT_NE(Lista(), nullptr);
            Pulsar(Lista(), "cmdCerrarDec");
        }
    }
}

TEST_F(GeneracionMaquinas, UnSegundoAceptarCuentaLasMaquinasQueEscribioLaPasadaParada) {
    GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
    const int clave = Declaracion(2014, 2, "A", "21000418450200051332");
    Maquinas(clave, 40);
    // "BS999" is too short for a machine: its row stops the run, after the three before it.
    for (const char* permiso : {"BS0101", "BS0102", "BS0103", "BS0104", "BS0105", "BS999"}) Censo(permiso);
    QWidget* generacion = AbrirGeneracion();
    ASSERT_NE(generacion, nullptr);
    for (const char* permiso : {"BS0101", "BS0102", "BS0103", "BS999"}) Mover(generacion, QLatin1String(permiso));
    Pulsar(generacion, "cmdAceptar");
    EXPECT_EQ(Preguntas("frmQVListaErrores").size(), 1);
    EXPECT_EQ(Guardadas(clave), 43);
    EXPECT_EQ(Tarea("frmQVGenDec"), generacion);
    EXPECT_TRUE(Hijo<QWidget>(generacion, "shpRegGuardados")->isVisible());
    EXPECT_EQ(Hijo<QProgressBar>(generacion, "barRegGuardados")->value(), 75);

    // Two other permits: 40 machines when the window opened, but 43 stored now.
    Pulsar(generacion, "cmdTodosB");
    for (const char* permiso : {"BS0104", "BS0105"}) Mover(generacion, QLatin1String(permiso));
    Pulsar(generacion, "cmdAceptar");
    EXPECT_EQ(Limites(), QStringList{Txt(263)});
    EXPECT_EQ(Guardadas(clave), 43);
}

// The machines of a run are stored with their declaration in one step: a
// failure at the second leaves the declaration as it was before the run, or
// absent when the run was to make it.
TEST_F(GeneracionMaquinas, UnFalloEnLaSegundaMaquinaDejaLaDeclaracionComoEstaba) {
    for (const char* permiso : {"BS0101", "BS0102", "BS0103"}) Censo(permiso);
    const int existente = Declaracion(2014, 2, "A", "21000418450200051332");
    Maquinas(existente, 2);
    Sql("CREATE TRIGGER falla BEFORE INSERT ON T06_MAQUINAS_73K WHEN NEW.T06_NUMPER = 'BS0102' "
        "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    const std::string antes = Guardado();
    auto generar = [&](QWidget* generacion, int declaracion) {
        Pulsar(generacion, "cmdTodosF");
        Pulsar(generacion, "cmdAceptar");
        ASSERT_EQ(Errores().size(), 1);
        EXPECT_TRUE(Errores().at(0).contains("disco lleno")) << Errores().at(0).toStdString();
        EXPECT_EQ(Guardado(), antes);
        // The window stays, its rows as they were.
        EXPECT_EQ(Tarea("frmQVGenDec"), generacion);
        EXPECT_EQ(Vista::Columna(Hijo<QTreeWidget>(generacion, "lsvDeclaracionesACrear"), 0),
                  (QStringList{"BS0101", "BS0102", "BS0103"}));
        // The declaration in hand keeps the key it had: none for a new one.
        EXPECT_EQ(gDeclaraciones_73K().CSCD, declaracion);
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
        GeneralQV::PuntosModales::PrepararSiempre("frmQVListaErrores", {});
        Pulsar(generacion, "cmdCancelar");
    };

    // Machines added to a stored declaration.
    QWidget* generacion = AbrirGeneracion();
    ASSERT_NE(generacion, nullptr);
    generar(generacion, existente);

    // A new addition, typed in the list, that the run would store with its machines.
    ASSERT_NO_FATAL_FAILURE(TeclearNuevaAlta());
    generacion = AbrirGeneracion(Lista());
    ASSERT_NE(generacion, nullptr);
    generar(generacion, 0);
}

// Two earlier declarations of one permit in a quarter: the second is a
// repeated machine though the first is not stored yet.
TEST_F(GeneracionMaquinas, UnPermisoRepetidoEnLaPasadaSeRechazaAntesDeGuardarse) {
    for (int i = 0; i < 2; ++i) {
        Sql("INSERT INTO T02_RelacionDeclaraciones (T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) VALUES (" +
            std::to_string(gDeclarante().CSDE) + ", 2014, 1, 'BS0101')");
        Sql("INSERT INTO T03_DECLARACIONES (T03_CSCI) SELECT MAX(T02_CSCI) FROM T02_RelacionDeclaraciones");
    }
    Censo("BS0900");  // the generation is offered while the census has records
    const int clave = Declaracion(2014, 2, "A", "21000418450200051332");
    ASSERT_TRUE(Domiciliacion::MostrarListaDeclaraciones_73K());
    GeneralQV::PuntosModales::Preparar(QStringLiteral("frmQVOptGen"), QStringLiteral("Antiguas"));
    Pulsar(Lista(), "cmdGenMaq");
    QWidget* generacion = Tarea("frmQVGenDec");
    ASSERT_NE(generacion, nullptr);
    Pulsar(generacion, "cmdTodosF");
    Pulsar(generacion, "cmdAceptar");
    const auto listas = GeneralQV::PuntosModales::Preguntas("frmQVListaErrores");
    ASSERT_EQ(listas.size(), 1);
    EXPECT_EQ(listas[0].join(" "), "1- " + Txt(212) + " BS0101");
    // The run stops at that row: the one before it is stored.
    EXPECT_EQ(Cadena("SELECT group_concat(T06_NUMPER, ' ') FROM T06_MAQUINAS_73K WHERE T06_CSCD = " +
                     std::to_string(clave)),
              "BS0101");
}

TEST_F(GeneracionMaquinas, LaMarcaSigueAlMovimientoYUnaDeclaracionNuevaSeGuardaConLaPrimera) {
    for (const char* permiso : {"BS0101", "BS0102"}) Censo(permiso);
    // A modification: the machines come as additions.
    const int modificacion = Declaracion(2014, 2, "M", "21000418450200051332");
    QWidget* generacion = AbrirGeneracion();
    ASSERT_NE(generacion, nullptr);
    Pulsar(generacion, "cmdTodosF");
    Pulsar(generacion, "cmdAceptar");
    EXPECT_EQ(Cadena("SELECT GROUP_CONCAT(T06_NUMPER || '[' || T06_ALTABAJA || ']', ' ') FROM T06_MAQUINAS_73K "
                     "WHERE T06_CSCD = " + std::to_string(modificacion)),
              "BS0101[A] BS0102[A]");
    ASSERT_NE(Lista(), nullptr);

    // A new addition, typed in the list: stored with its first machine, the
    // machines unmarked.
    ASSERT_NO_FATAL_FAILURE(TeclearNuevaAlta());
    generacion = AbrirGeneracion(Lista());
    ASSERT_NE(generacion, nullptr);
    Pulsar(generacion, "cmdTodosF");
    Pulsar(generacion, "cmdAceptar");
    const int nueva = Entero("SELECT MAX(T05_CSCD) FROM T05_DECLARACIONES_73K");
    EXPECT_NE(nueva, modificacion);
    EXPECT_EQ(Cadena("SELECT T05_EJERCICIO || '/' || T05_PERIODO || T05_TIPOMOV || '/' || T05_TOTMAQ "
                     "FROM T05_DECLARACIONES_73K WHERE T05_CSCD = " + std::to_string(nueva)),
              "2014/3A/2");
    EXPECT_EQ(Cadena("SELECT GROUP_CONCAT(T06_NUMPER || '[' || T06_ALTABAJA || ']', ' ') FROM T06_MAQUINAS_73K "
                     "WHERE T06_CSCD = " + std::to_string(nueva)),
              "BS0101[ ] BS0102[ ]");
    ASSERT_NE(Lista(), nullptr);
    EXPECT_EQ(gDeclaraciones_73K().CSCD, nueva);
    EXPECT_EQ(gListaDeclaraciones().SelCSCI, nueva);
}

}  // namespace
