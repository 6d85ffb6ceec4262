/*
 * Queues the steps of two runs: a full job on an empty database, and an import and restore that
 * start from the files the job left. Calling these functions just fills the runner's list; the
 * lambdas run later, one window at a time, so they hold copies of what they need. Each group
 * begins in the window where the group before it ends. A step often checks first what the previous
 * window should have saved, by comparing database rows with fixed expected text, and then presses
 * the button that leads to the next window.
 */
#include "trabajo.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTreeView>

#include "base_usuario.h"
#include "guion.h"
#include "usuario.h"

namespace Escenario {

namespace {

// The expected permit dates in the checks below are written out with this year, as in 20240110, so
// they must change along with it.
constexpr int kEjercicio = 2024;

// Both sides are joined into one text, so a mismatch shows the full result at once. Row order
// counts, and a failed query appears as its error row against the expected ones.
void ComprobarBase(Usuario& u, const QString& sql, const QStringList& esperado, const QString& que) {
    u.Igual(FilasBase(sql).join(QStringLiteral("; ")), esperado.join(QStringLiteral("; ")), que);
}

// The declarant as it was typed and picked, upper case.
void ComprobarDeclarante(Usuario& u) {
    // One exact row is expected, which also proves that there is a single declarant. It is used
    // after typing, after the import and after the restore, so the three ways must leave the same
    // values. The operator number is typed without the leading O that the stored one has.
    ComprobarBase(
        u,
        QStringLiteral("SELECT T01_NIF, T01_EMPOPE, T01_TIPEMP, T01_NOMBRE, T01_SIGLAS, T01_VIAPUB, T01_NUMERO, "
                       "T01_CODPRO, T01_CODMUN, T01_CODPOS, T01_NOMMUN FROM T01_DECLARANTES"),
        {kNif + QStringLiteral("|OB12345|B|") + kNombre + QStringLiteral("|AV|IPARRALDE|7|60|12|60012|") + kMunicipio},
        QStringLiteral("el declarante guardado"));
}

// The form-073 declarations of the first `trimestres` quarters: the first
// by hand, the second from the census, the third from the second.
void ComprobarDeclaraciones073(Usuario& u, int trimestres) {
    // The rows are built in the order the query sorts them: by quarter, then by permit, which
    // needs the machine table to stay in permit order.
    QStringList esperadas;
    for (int trimestre = 1; trimestre <= trimestres; ++trimestre)
        for (const Maquina& m : kMaquinas) {
            // The first quarter has just the machine declared by hand, so one, two and three
            // quarters give 1, 3 and 5 rows.
            if (trimestre == 1 && QLatin1String(m.permiso) != QLatin1String("BS0001")) continue;
            // The last mark is used twice because the surcharge is 0 and the total equals the
            // quota: the first row reads 2024|1|BS0001|2|180000|0|180000.
            esperadas << QStringLiteral("%1|%2|%3|%4|%5|0|%5")
                             .arg(kEjercicio)
                             .arg(trimestre)
                             .arg(QLatin1String(m.permiso), QLatin1String(m.puestos))
                             .arg(m.importe);
        }
    ComprobarBase(u,
                  QStringLiteral("SELECT T02_EJERCICIO, T02_PERIODO, T02_NUMPER, T03_NUMPUE, T03_CUOTA, T03_RECARGO, "
                                 "T03_TOTALING FROM T02_RelacionDeclaraciones JOIN T03_DECLARACIONES ON T03_CSCI = "
                                 "T02_CSCI ORDER BY T02_EJERCICIO, T02_PERIODO, T02_NUMPER"),
                  esperadas,
                  QStringLiteral("las declaraciones del modelo 073 (ejercicio, trimestre, permiso, puestos, "
                                 "cuota, recargo, total)"));
}

// The date typed is 10 January 2024, in the order of the chosen language; the stored form, year,
// month and day without separators, must be the same for both.
void ComprobarCenso(Usuario& u) {
    ComprobarBase(u, QStringLiteral("SELECT T04_NUMPER, T04_NUMPUE, T04_FECPER FROM T04_CENSO ORDER BY T04_NUMPER"),
                  {QStringLiteral("BS0001|2|20240110"), QStringLiteral("BS0002|1|20240110")},
                  QStringLiteral("el censo (permiso, puestos, fecha del permiso)"));
}

// The account is expected in one piece although it is typed in six boxes, and the machine total
// must already count both machines, so this check belongs after the second one is saved.
void ComprobarDomiciliacion(Usuario& u) {
    ComprobarBase(u,
                  QStringLiteral("SELECT T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV, T05_TOTMAQ, T05_CTADOM FROM "
                                 "T05_DECLARACIONES_73K"),
                  {QStringLiteral("%1|1|A|2|").arg(kEjercicio) + kCuenta},
                  QStringLiteral("la declaración 73K (ejercicio, trimestre, movimiento, máquinas, cuenta)"));
    // The mark is expected to be one space; an empty or NULL mark would fail the comparison.
    ComprobarBase(
        u,
        QStringLiteral("SELECT T06_NUMPER, T06_ALTABAJA FROM T06_MAQUINAS_73K JOIN T05_DECLARACIONES_73K ON "
                       "T05_CSCD = T06_CSCD ORDER BY T06_NUMPER"),
        {QStringLiteral("BS0001| "), QStringLiteral("BS0002| ")},
        QStringLiteral("las máquinas de la declaración de alta, sin marca (solo una modificación las marca)"));
}

// The quarter list of a new declaration, opened by its button, and the
// quarter picked by its name.
void ElegirTrimestre(Usuario& u, const Escena& e, int trimestre) {
    // The quarter counts from 1 to 4 while the array starts at 0; another value would read outside
    // it.
    const QString nombre = e.idioma.trimestres[trimestre - 1];
    u.Pulsar("picPeriodo");
    u.Elegir("lsvPeriodos", nombre, [nombre](const FilaLista& fila) { return fila.Texto(0) == nombre; });
    u.Igual(u.Texto("txtPeriodo"), nombre, QStringLiteral("el trimestre elegido"));
}

// A window of two lists (generation, batch printing): the year and quarter
// it proposes, and both machines moved from the left list to the right one
// and accepted.
void PasarTodasYAceptar(Usuario& u, const char* ejercicio, const char* periodo, const QString& trimestre) {
    // The names of the year and quarter boxes are passed in because the generation window has two
    // pairs, one for the source and one for the declarations to create. The count of two below
    // holds for the census and for quarters two and three, but not for the first quarter, which
    // has a single declaration.
    u.Igual(u.Texto(ejercicio), QString::number(kEjercicio), QStringLiteral("el ejercicio propuesto"));
    u.Igual(u.Texto(periodo), trimestre, QStringLiteral("el trimestre propuesto"));
    u.Pulsar("cmdTodosF");
    u.ContarFilas("lsvDeclaracionesACrear", 2, QStringLiteral("filas de la lista de la derecha"));
    u.Pulsar("cmdAceptar");
}

// The print options of a declaration or a batch: the printer set-up sends
// the run to a PDF file, and the declarant's copy is printed.
void PasosImprimir(Guion& g, const Escena& e, const QString& que, const char* fichero) {
    // The press opens the printer set-up, and the second step acts in that dialog while this one
    // may still be waiting for it. The third step finds the options dialog in front again once the
    // set-up has closed.
    g.Paso(QStringLiteral("Opciones de impresión de ") + que, Dialogo("frmQVImp"),
           [](Usuario& u) { u.Pulsar("cmdOpcImp"); });
    g.Paso(QStringLiteral("Impresora: archivo PDF de ") + que, DialogoQt("QPrintDialog"),
           [ruta = e.Ruta(fichero)](Usuario& u) { u.ImprimirEnPdf(ruta); });
    g.Paso(QStringLiteral("Imprimir ") + que, Dialogo("frmQVImp"), [](Usuario& u) {
        u.Pulsar("chkint");
        // An underscore left in the box means that a place of the date mask is still empty.
        u.Comprobar(!u.Texto("txtFechaPresentacion").contains(QLatin1Char('_')),
                    QStringLiteral("al marcar una copia, la fecha de presentación se rellena"));
        u.Pulsar("cmdAceptar");
    });
}

// Back in the main window, no task window is left open; one left over (a
// window opened twice, say) is reported and closed by its frame's button,
// as a user would close it, so that the job can go on.
void PasoNingunaTareaOlvidada(Guion& g) {
    // This waits for the main window with or without task windows. The stricter wait would never
    // be met with one left open, and the run would end by time limit instead of reporting the
    // window and going on.
    g.Paso(QStringLiteral("Ninguna ventana de tarea olvidada"), PrincipalSinDialogo(), [](Usuario& u) {
        for (QMdiSubWindow* tarea : u.Control<QMdiArea>("mdiArea")->subWindowList()) {
            // A frame can still list a window that is hidden; just the visible ones count as left
            // over.
            if (!tarea->isVisible()) continue;
            u.Comprobar(false, QStringLiteral("de vuelta en la ventana principal queda abierta la ventana %1")
                                   .arg(tarea->widget() ? tarea->widget()->objectName() : tarea->windowTitle()));
            // The loop goes over a copy of the frame's list, so closing a window here does not
            // disturb it.
            tarea->close();
        }
    });
}

// A dialog of options (the form, the source of a generation) answered with
// the option named.
void PasoOpcion(Guion& g, const QString& nombre, const char* dialogo, const char* opcion) {
    // The option's name is kept as a bare pointer until the step runs, so callers must pass a
    // literal or other text that lives as long as the run.
    g.Paso(nombre, Dialogo(dialogo), [opcion](Usuario& u) {
        u.Pulsar(opcion);
        u.Pulsar("cmdAceptar");
    });
}

// The language dialog is the first window of both runs, and its button is the one thing that sets
// the language; the texts and dates that later steps expect come from the same structure.
void PasoIdioma(Guion& g, const Escena& e) {
    g.Paso(QStringLiteral("Idioma de la primera vez"), Dialogo("frmQVIdioma"),
           [boton = e.idioma.boton](Usuario& u) { u.Pulsar(boton); });
}

// The declarant chooser that a closed declaration list leads to, left for
// the main window.
void PasosCerrarSelector(Guion& g) {
    // Cancelling the chooser must lead back to a main window without tasks, which the step queued
    // next verifies.
    g.Paso(QStringLiteral("Cerrar el selector de declarantes"), Tarea("frmQVListaDeclarantes"),
           [](Usuario& u) { u.Pulsar("cmdCancelar"); });
    PasoNingunaTareaOlvidada(g);
}

// The transfer file of the export or import window, changed by its button
// and the file dialog.
void PasosElegirFichero(Guion& g, const char* ventana, const QString& que, const QString& fichero) {
    // The two steps leave the same task window in front with the new path; the caller then queues
    // the step that checks the path shown and accepts it.
    g.Paso(QStringLiteral("Cambiar el fichero de ") + que, Tarea(ventana),
           [](Usuario& u) { u.Pulsar("cmdModificar"); });
    g.Paso(QStringLiteral("Ruta del fichero de ") + que, DialogoQt("QFileDialog"),
           [fichero](Usuario& u) { u.ElegirFichero(fichero); });
}

// The file dialog of a backup or restore, and the notice that names the copy.
void PasosDialogosCopia(Guion& g, const QString& que, const QString& copia) {
    g.Paso(QStringLiteral("Ruta de la copia: ") + que, DialogoQt("QFileDialog"),
           [copia](Usuario& u) { u.ElegirFichero(copia); });
    // The notice is accepted first and its text checked afterwards, so a wrong text is reported
    // without leaving the dialog open. The path must appear in it exactly as built here, with the
    // same separators.
    g.Paso(QStringLiteral("Aviso de la copia: ") + que, DialogoQt("QMessageBox"), [copia](Usuario& u) {
        const QString aviso = u.AceptarAviso();
        u.Comprobar(aviso.contains(copia), QStringLiteral("el aviso nombra la copia: ") + aviso);
    });
}

void PasosDeclarante(Guion& g, const Escena& e) {
    PasoIdioma(g, e);
    g.Paso(QStringLiteral("Nuevo declarante"), Principal(), [codigo = e.idioma.codigo](Usuario& u) {
        // The language saved is the one-letter code, "C" or "E", and not the name of the button
        // pressed in the step before.
        u.Igual(ValorBase(QStringLiteral("SELECT T00_Idioma FROM T00_GENERAL")), QLatin1String(codigo),
                QStringLiteral("el idioma guardado"));
        // The job needs a database without declarants: later checks expect exactly one row and
        // read it without a filter.
        u.Igual(ValorBase(QStringLiteral("SELECT COUNT(*) FROM T01_DECLARANTES")), QStringLiteral("0"),
                QStringLiteral("declarantes de la entrega"));
        u.Menu("mnuNuedec");
    });
    g.Paso(QStringLiteral("Datos del declarante, con las listas de la dirección"), Tarea("frmQVDeclarante"),
           [](Usuario& u) {
               // The identifier is typed in lower case and the name in mixed case, so that the
               // check of the saved row also proves the change to upper case.
               u.Escribir("txtNIF", kNif.toLower());
               u.Escribir("txtEmpOpe", QStringLiteral("B12345"));
               u.Escribir("txtNombre", kNombreTecleado);
               u.Pulsar("picSiglas");
               // The row is picked by its key, while the second argument is the text for the
               // messages.
               u.Elegir("lsvSiglas", QStringLiteral("AV"),
                        [](const FilaLista& fila) { return fila.Clave() == QStringLiteral("AV"); });
               u.Igual(u.Texto("txtSiglas"), QStringLiteral("AV"), QStringLiteral("la sigla elegida"));
               u.Escribir("txtViaPub", QStringLiteral("Iparralde"));
               u.Escribir("txtNumero", QStringLiteral("7"));
               u.Pulsar("picProvin");
               // Province and municipality are found by keys that carry a "c" before the code, c60
               // and c12, while the saved row holds the bare 60 and 12. The municipality list is
               // opened once the province is chosen.
               u.Elegir("lsvProvin", QStringLiteral("Valdora"),
                        [](const FilaLista& fila) { return fila.Clave() == QStringLiteral("c60"); });
               u.Igual(u.Texto("txtNombreProv"), QStringLiteral("VALDORA"), QStringLiteral("la provincia elegida"));
               u.Escribir("txtCPost", QStringLiteral("60012"));
               u.Pulsar("picMuni");
               u.Elegir("lsvMunicipios", kMunicipio, [](const FilaLista& fila) { return fila.Clave() == QStringLiteral("c12"); });
               u.Igual(u.Texto("txtMuni"), QStringLiteral("12"), QStringLiteral("el código del municipio elegido"));
               u.Igual(u.Texto("txtNombreMunicipio"), kMunicipio, QStringLiteral("el municipio elegido"));
               u.Pulsar("cmdAceptar");
           });
    // Waiting for the main window without tasks means that the declarant's window has closed, so
    // the saved row can be read here.
    g.Paso(QStringLiteral("Abrir el declarante guardado"), Principal(), [](Usuario& u) {
        ComprobarDeclarante(u);
        // The recent entry joins the identifier and the upper-case name with " - "; the second run
        // opens the declarant through this same entry.
        u.Igual(u.Control<QAction>("d1")->text(), kNif + QStringLiteral(" - ") + kNombre,
                QStringLiteral("el declarante reciente del menú"));
        u.Menu("mnuAbrDec");
    });
    g.Paso(QStringLiteral("Elegir el declarante"), Tarea("frmQVListaDeclarantes"), [](Usuario& u) {
        // The identifier is in the second column of the chooser, as columns count from 0.
        u.Elegir("lsvDeclarantes", kNif, [](const FilaLista& fila) { return fila.Texto(1) == kNif; });
        u.Pulsar("cmdAceptar");
    });
    PasoOpcion(g, QStringLiteral("Elegir el modelo 073"), "frmQVOptDecl", "opt73");
}

void PasosCenso(Guion& g, const Escena& e) {
    g.Paso(QStringLiteral("Abrir el censo"), Tarea("frmQVListaDeclaraciones"),
           [](Usuario& u) { u.Pulsar("cmdCenso"); });
    // Each machine adds two steps, the list's button and the form. The permit is copied into the
    // names now, since the steps run long after this loop ends.
    for (const Maquina& m : kMaquinas) {
        const QString permiso = QLatin1String(m.permiso);
        g.Paso(QStringLiteral("Nueva máquina del censo ") + permiso, Tarea("frmQVListaCenso"),
               [](Usuario& u) { u.Pulsar("cmdNuevo"); });
        // The date is put together while the steps are queued: 10/01/2024 in one language and
        // 2024/01/10 in the other.
        g.Paso(QStringLiteral("Datos de la máquina del censo ") + permiso, Tarea("frmQVCenso"),
               [m, fecha = Fecha(e.idioma, 10, 1, kEjercicio)](Usuario& u) {
                   u.Escribir("txtNumPer", QLatin1String(m.permiso));
                   u.Escribir("txtNomMod", QStringLiteral("Arkanoid"));
                   u.Escribir("cnuPuestos", QLatin1String(m.puestos));
                   u.Escribir("txtFecPer", fecha);
                   u.Pulsar("cmdAceptar");
               });
    }
    g.Paso(QStringLiteral("Censo de dos máquinas"), Tarea("frmQVListaCenso"), [](Usuario& u) {
        // The database is checked before the list, so a failure tells whether the rows were not
        // saved or just not shown.
        ComprobarCenso(u);
        u.ContarFilas("lsvCenso", 2, QStringLiteral("filas de la lista del censo"));
        u.Pulsar("cmdCerrarDec");
    });
}

void PasosDeclaracion073(Guion& g, const Escena& e) {
    g.Paso(QStringLiteral("Cabecera de una declaración nueva del modelo 073"), Tarea("frmQVListaDeclaraciones"),
           [e](Usuario& u) {
               // The header is filled in the list window itself: year, quarter and permit. The
               // permit's letter must already be there, and just the rest is typed, S0001 after B,
               // which the editor then shows as BS0001.
               u.Pulsar("cmdnuedecla");
               u.Escribir("txtEjercicio", QString::number(kEjercicio));
               ElegirTrimestre(u, e, 1);
               u.Igual(u.Texto("txtTipoPer"), QStringLiteral("B"), QStringLiteral("la letra del permiso"));
               u.Escribir("txtNumPer", QStringLiteral("S0001"));
               u.Pulsar("ImgNueva1");
           });
    g.Paso(QStringLiteral("Editor de la declaración: dos puestos"), Tarea("frmQVDeclaraciones"),
           [e, fecha = Fecha(e.idioma, 15, 1, kEjercicio)](Usuario& u) {
               u.Igual(u.Texto("lblNumPerDat"), QStringLiteral("BS0001"), QStringLiteral("el permiso de la cabecera"));
               u.Igual(u.Texto("lblPeriodo"), e.idioma.trimestres[0], QStringLiteral("el trimestre de la cabecera"));
               u.Escribir("txtNomMod", QStringLiteral("Arkanoid"));
               u.Escribir("cnuPuestos", QStringLiteral("2"));
               // Leaving the box with Tab comes before the amounts are read, as a user would do;
               // two places must then show 1.800,00 both as quota and as total.
               u.Tecla("cnuPuestos", Qt::Key_Tab);
               u.Igual(u.Texto("txtCuota"), QLatin1String(kMaquinas[0].importeMostrado),
                       QStringLiteral("la cuota de dos puestos"));
               u.Igual(u.Texto("txtTotalIng"), QLatin1String(kMaquinas[0].importeMostrado),
                       QStringLiteral("el total de dos puestos"));
               // This date, 15 January, differs from the 10 January of the census, so the stored
               // value shows which of the two forms it came from.
               u.Escribir("txtFecPer", fecha);
               u.Pulsar("cmdAceptar");
           });
    g.Paso(QStringLiteral("Declaración del modelo 073 guardada"), Tarea("frmQVListaDeclaraciones"), [](Usuario& u) {
        ComprobarDeclaraciones073(u, 1);
        // The query has no filter or order, which works here because a single declaration exists
        // at this point.
        u.Igual(ValorBase(QStringLiteral("SELECT T03_FECPER FROM T03_DECLARACIONES")), QStringLiteral("20240115"),
                QStringLiteral("la fecha del permiso de la declaración"));
        u.Elegir("lsvDeclaraciones", QStringLiteral("BS0001"),
                 [](const FilaLista& fila) { return fila.Texto(3) == QLatin1String("BS0001"); });
        // The row is read back through the current index, so this relies on the choice above
        // having left it current; column 6 holds the total.
        const auto* lista = u.Control<QTreeView>("lsvDeclaraciones");
        u.Igual(FilaLista{lista, lista->currentIndex().row()}.Texto(6),
                QLatin1String(kMaquinas[0].importeMostrado), QStringLiteral("el total de la declaración en la lista"));
    });
}

void PasosGeneracion(Guion& g, const Escena& e) {
    // Both generations follow the same path: the list's button, the source option, and the window
    // of two lists. The result of each is checked by the step that comes back to the list: three
    // rows after the first, five after the second.
    g.Paso(QStringLiteral("Generar desde el censo"), Tarea("frmQVListaDeclaraciones"),
           [](Usuario& u) { u.Pulsar("cmdGenerarDec"); });
    PasoOpcion(g, QStringLiteral("Opción: desde el censo"), "frmQVOptGen", "optDesdeCenso");
    // From the census there is no source quarter to check, so the boxes compared are those of the
    // quarter to create, the second.
    g.Paso(QStringLiteral("Generación del segundo trimestre desde el censo"), Tarea("frmQVGenDec"),
           [e](Usuario& u) { PasarTodasYAceptar(u, "cboEjerDecACrear", "cboPerDecACrear", e.idioma.trimestres[1]); });
    g.Paso(QStringLiteral("Generar desde las declaraciones"), Tarea("frmQVListaDeclaraciones"), [](Usuario& u) {
        ComprobarDeclaraciones073(u, 2);
        u.Pulsar("cmdGenerarDec");
    });
    PasoOpcion(g, QStringLiteral("Opción: desde las declaraciones"), "frmQVOptGen", "optDesdeDecl");
    g.Paso(QStringLiteral("Generación del tercer trimestre desde el segundo"), Tarea("frmQVGenDec"), [e](Usuario& u) {
        // With declarations as the source, the window shows two quarters: the third is to be
        // created, and the second, checked in the next call, supplies the machines.
        u.Igual(u.Texto("cboPerDecACrear"), e.idioma.trimestres[2], QStringLiteral("el trimestre a crear"));
        PasarTodasYAceptar(u, "cboEjerDec", "cboPerDec", e.idioma.trimestres[1]);
    });
}

void PasosImpresion073(Guion& g, const Escena& e) {
    g.Paso(QStringLiteral("Imprimir la declaración del primer trimestre"), Tarea("frmQVListaDeclaraciones"),
           [e](Usuario& u) {
               ComprobarDeclaraciones073(u, 3);
               // Five rows are one of the first quarter plus two for each of the next two.
               u.ContarFilas("lsvDeclaraciones", 5, QStringLiteral("filas de la lista"));
               const QString trimestre = e.idioma.trimestres[0];
               // The permit alone would not do, as BS0001 has a row in each of the three quarters;
               // column 2 tells them apart.
               u.Elegir("lsvDeclaraciones", QStringLiteral("BS0001 del primer trimestre"), [trimestre](const FilaLista& fila) {
                   return fila.Texto(2) == trimestre && fila.Texto(3) == QLatin1String("BS0001");
               });
               u.Pulsar("cmdImpOfi");
           });
    PasosImprimir(g, e, QStringLiteral("una declaración"), "declaracion.pdf");
    g.Paso(QStringLiteral("Imprimir varias"), Tarea("frmQVListaDeclaraciones"),
           [](Usuario& u) { u.Pulsar("cmdImpVarias"); });
    // The third quarter is the one proposed, and both of its declarations go into a single PDF
    // file.
    g.Paso(QStringLiteral("Elegir las declaraciones del tercer trimestre"), Tarea("frmQVImpVar"),
           [e](Usuario& u) { PasarTodasYAceptar(u, "cboEjerDec", "cboPerDec", e.idioma.trimestres[2]); });
    PasosImprimir(g, e, QStringLiteral("un lote"), "lote.pdf");
}

void Pasos73K(Guion& g, const Escena& e) {
    // No step closes the 073 list before this one: after the batch is printed, the program is
    // expected to show the choice of form again by itself.
    PasoOpcion(g, QStringLiteral("Elegir el modelo 73K"), "frmQVOptDecl", "opt73K");
    g.Paso(QStringLiteral("Declaración 73K nueva: el IBAN antes del trimestre"), Tarea("frmQVListaDeclaraciones_73K"),
           [e](Usuario& u) {
               u.ContarFilas("lsvDeclaraciones", 0, QStringLiteral("declaraciones 73K"));
               u.Escribir("txtEjercicio", QString::number(kEjercicio));
               // Tab leaves the year box before the account frame is looked for, so the program
               // has had the chance to react to the year.
               u.Tecla("txtEjercicio", Qt::Key_Tab);
               u.Comprobar(u.Control("fraIBAN")->isVisible(),
                           QStringLiteral("un ejercicio posterior a 2014 pide el IBAN"));
               const char* const cajas[6] = {"txtIban1", "txtIban2", "txtIban3", "txtIban4", "txtIban5", "txtIban6"};
               // The account goes in before the quarter on purpose, so that the comparison further
               // down can tell whether choosing the quarter changed it.
               for (int i = 0; i < 6; ++i) u.Escribir(cajas[i], kIban[i]);
               ElegirTrimestre(u, e, 1);
               // A user who saw the account changed would type it again: the
               // failure is reported and the job goes on.
               for (int i = 0; i < 6; ++i)
                   if (u.Texto(cajas[i]) != kIban[i]) {
                       u.Igual(u.Texto(cajas[i]), kIban[i],
                               QStringLiteral("el IBAN tecleado, tras elegir el trimestre"));
                       // Typing the group again lets the later checks of the saved account test
                       // the saving itself and not repeat the failure just reported.
                       u.Escribir(cajas[i], kIban[i]);
                   }
               u.Comprobar(u.Control<QRadioButton>("optA")->isChecked(),
                           QStringLiteral("una declaración nueva es de alta"));
               u.Pulsar("cmdAceptar");
           });
    for (const Maquina& m : kMaquinas) {
        const QString permiso = QLatin1String(m.permiso);
        // The loop variable refers to the array element itself, so comparing addresses tells the
        // first machine; with a copy it would never match.
        const bool primera = &m == &kMaquinas[0];
        g.Paso(QStringLiteral("Máquina de la 73K ") + permiso, Tarea("frmQVListaMaquinas_73K"),
               [permiso, primera](Usuario& u) {
                   // The first machine is typed straight into the form, which the window is
                   // expected to offer after the header is accepted; the second needs the button
                   // for a new one.
                   if (!primera) u.Pulsar("cmdnuedecla");
                   u.Escribir("txtNumPer", permiso);
                   u.Pulsar("cmdAceptar");
               });
    }
    g.Paso(QStringLiteral("Máquinas de la 73K guardadas"), Tarea("frmQVListaMaquinas_73K"), [](Usuario& u) {
        // Both machines are in by now, so the stored total of two and the two machine rows can be
        // compared together.
        ComprobarDomiciliacion(u);
        u.ContarFilas("lsvMaquinas", 2, QStringLiteral("filas de la lista de máquinas"));
        u.Igual(u.Texto("lblIban"), kCuenta, QStringLiteral("la cuenta de la declaración"));
        u.Pulsar("cmdCerrarDec");
    });
    g.Paso(QStringLiteral("Censo teórico desde la lista 73K"), Tarea("frmQVListaDeclaraciones_73K"),
           [](Usuario& u) { u.Pulsar("cmdCenso"); });
    g.Paso(QStringLiteral("Censo teórico del primer trimestre"), Dialogo("frmQVCensoTeorico"), [](Usuario& u) {
        // The whole permit column is compared as one text, so a missing machine, an extra one or
        // another order fails.
        u.Igual(u.Columna("lsvCenso", 3).join(QLatin1Char(' ')), QStringLiteral("BS0001 BS0002"),
                QStringLiteral("las máquinas en explotación"));
        u.Pulsar("cmdAceptar");
    });
    g.Paso(QStringLiteral("Imprimir la declaración 73K"), Tarea("frmQVListaDeclaraciones_73K"), [](Usuario& u) {
        u.ContarFilas("lsvDeclaraciones", 1, QStringLiteral("declaraciones 73K"));
        QString mostrada;
        // The six boxes are joined without separators to match the account as it is stored.
        for (const char* caja : {"txtIban1", "txtIban2", "txtIban3", "txtIban4", "txtIban5", "txtIban6"})
            mostrada += u.Texto(caja);
        u.Igual(mostrada, kCuenta, QStringLiteral("el IBAN de la declaración guardada"));
        u.Pulsar("cmdImpOfi");
    });
    PasosImprimir(g, e, QStringLiteral("la declaración 73K"), "domiciliacion.pdf");
    g.Paso(QStringLiteral("Cerrar la lista 73K"), Tarea("frmQVListaDeclaraciones_73K"),
           [](Usuario& u) { u.Pulsar("cmdCerrarDec"); });
    // Closing the list leads to the declarant chooser; leaving that one brings back the main
    // window that the export waits for.
    PasosCerrarSelector(g);
}

void PasosExportacion(Guion& g, const Escena& e) {
    const QString fichero = e.Ruta("Declaran.txt");
    g.Paso(QStringLiteral("Exportar declarantes"), Principal(), [](Usuario& u) { u.Menu("mnuExport"); });
    g.Paso(QStringLiteral("Elegir los declarantes a exportar"), Tarea("frmQVExpDeclarantes"), [](Usuario& u) {
        u.Pulsar("cmdTodosF");
        u.ContarFilas("lsvDeclarantesExp", 1, QStringLiteral("declarantes elegidos"));
        u.Pulsar("cmdAceptar");
    });
    PasosElegirFichero(g, "frmQVFicheroAExportar", QStringLiteral("exportación"), fichero);
    g.Paso(QStringLiteral("Exportar al fichero"), Tarea("frmQVFicheroAExportar"), [fichero](Usuario& u) {
        u.Igual(u.Texto("lblFichero"), fichero, QStringLiteral("el fichero elegido"));
        u.Pulsar("cmdAceptar");
        // The notice and the file are looked at as soon as the press returns, so the export must
        // have finished inside that press.
        u.Comprobar(u.Control("lblAviso")->isVisible(), QStringLiteral("el aviso de exportación terminada"));
        QFile transferencia(fichero);
        // A file that cannot be opened gives empty contents, and the size check below then reports
        // it.
        const QByteArray contenido = transferencia.open(QIODevice::ReadOnly) ? transferencia.readAll() : QByteArray();
        // The size is in bytes: 148 for the record plus 2 for the line end makes 150, so a second
        // declarant or a missing line end fails.
        u.Comprobar(contenido.size() == 150 && contenido.endsWith("\r\n") && contenido.contains(kNif.toLatin1()),
                    QStringLiteral("una línea de 148 caracteres y CR LF por el declarante, con su NIF: ") +
                        QString::fromLatin1(contenido));
        u.Pulsar("CmdContinuar");
    });
}

void PasosCopiaYSalida(Guion& g, const Escena& e) {
    const QString copia = e.Ruta("copia.mdb");
    g.Paso(QStringLiteral("Copia de seguridad"), Principal(), [](Usuario& u) { u.Menu("mnuBackup"); });
    // The menu press of the step before opens the file dialog; the notice follows it, and both are
    // answered before the main window is waited for again.
    PasosDialogosCopia(g, QStringLiteral("hacerla"), copia);
    g.Paso(QStringLiteral("Salir por el menú"), Principal(), [copia](Usuario& u) {
        // A missing file has size 0 as well, so one comparison covers a copy that was not made and
        // an empty one. It is looked up when the step runs, not when it is queued.
        u.Comprobar(QFileInfo(copia).size() > 0, QStringLiteral("la copia de seguridad está en ") + copia);
        u.Menu("mnuSalir");
    });
}

}  // namespace

void PasosTrabajo(Guion& g, const Escena& e) {
    // The order is a chain of data: the census feeds the second quarter, the second quarter feeds
    // the third, and the batch prints the third. The backup comes last so that it holds all of
    // this for the second run.
    PasosDeclarante(g, e);
    PasosCenso(g, e);
    PasosDeclaracion073(g, e);
    PasosGeneracion(g, e);
    PasosImpresion073(g, e);
    Pasos73K(g, e);
    PasosExportacion(g, e);
    PasosCopiaYSalida(g, e);
}

void PasosReinstalacion(Guion& g, const Escena& e) {
    // Both files must already be in the folder from an earlier job run; their names must match the
    // ones used there.
    const QString fichero = e.Ruta("Declaran.txt");
    const QString copia = e.Ruta("copia.mdb");
    PasoIdioma(g, e);
    g.Paso(QStringLiteral("Importar declarantes"), Principal(), [](Usuario& u) {
        // An empty start shows that the declarant found later came from the import.
        u.Igual(ValorBase(QStringLiteral("SELECT COUNT(*) FROM T01_DECLARANTES")), QStringLiteral("0"),
                QStringLiteral("declarantes de la entrega"));
        u.Menu("mnuImportDec");
    });
    PasosElegirFichero(g, "frmQVImpDeclarantes", QStringLiteral("importación"), fichero);
    g.Paso(QStringLiteral("Importar el fichero"), Tarea("frmQVImpDeclarantes"), [fichero](Usuario& u) {
        u.Igual(u.Texto("lblFichero"), fichero, QStringLiteral("el fichero elegido"));
        u.Pulsar("cmdAceptar");
        // The counters are read right after the press, while the window is still open: one
        // declarant taken in and none rejected.
        u.Igual(u.Texto("lblNumImp"), QStringLiteral("1"), QStringLiteral("declarantes importados"));
        u.Igual(u.Texto("lblNumInc"), QStringLiteral("0"), QStringLiteral("declarantes incorrectos"));
        u.Pulsar("CmdContinuar");
    });
    g.Paso(QStringLiteral("Restaurar la copia del trabajo"), Principal(), [](Usuario& u) {
        // The imported row is compared with the same full text as the typed one, so the transfer
        // file must carry each of those fields.
        ComprobarDeclarante(u);
        // With no declarations before the restore, those found afterwards can be credited to the
        // backup.
        u.Igual(ValorBase(QStringLiteral("SELECT COUNT(*) FROM T02_RelacionDeclaraciones")), QStringLiteral("0"),
                QStringLiteral("un fichero de declarantes no trae declaraciones"));
        u.Menu("mnuRestore");
    });
    PasosDialogosCopia(g, QStringLiteral("restaurarla"), copia);
    // The four checks repeat the final state of the job: declarant, census, three quarters of form
    // 073 and the 73K declaration. The recent entry must also work after the restore, as the
    // declarant is opened through it and not through the chooser.
    g.Paso(QStringLiteral("Abrir el declarante restaurado por el menú de recientes"), Principal(), [](Usuario& u) {
        ComprobarDeclarante(u);
        ComprobarCenso(u);
        ComprobarDeclaraciones073(u, 3);
        ComprobarDomiciliacion(u);
        u.Menu("d1");
    });
    PasoOpcion(g, QStringLiteral("Elegir el modelo 073 del declarante restaurado"), "frmQVOptDecl", "opt73");
    g.Paso(QStringLiteral("Declaraciones restauradas"), Tarea("frmQVListaDeclaraciones"), [](Usuario& u) {
        // The same five rows as before the backup, now read from the list on screen.
        u.ContarFilas("lsvDeclaraciones", 5, QStringLiteral("filas de la lista"));
        u.Pulsar("cmdCerrarDec");
    });
    PasosCerrarSelector(g);
    g.Paso(QStringLiteral("Salir por el menú"), Principal(), [](Usuario& u) { u.Menu("mnuSalir"); });
}

}  // namespace Escenario
