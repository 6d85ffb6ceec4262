#include "Cliente/shell/principal/imagenes_impresas.h"

#include <QHash>
#include <QImage>
#include <QLabel>

#include "Cliente/shell/formularios/controles.h"
#include "Comun/error_ejecucion.h"

// The pictures live in a static library: their resource has to be
// registered by hand, from the global namespace.
static void RegistrarImagenes() { Q_INIT_RESOURCE(imagenes); }

namespace GeneralQV {

namespace {

constexpr const char* kNombres[] = {"Logo",       "picDeclarante",  "picIdeMaq",      "pibOblTri",
                                    "picInsLugar", "picLiquidacion", "picJustificante"};
// The resources are drawn at this many pixels to each pixel of the box.
constexpr double kDetalle = 4.0;

QHash<QString, QPixmap> Cargar() {
    RegistrarImagenes();
    QHash<QString, QPixmap> imagenes;
    for (const char* nombre : kNombres) {
        // Read as an image, which takes its pixel ratio in place: a pixmap
        // read from a file is shared with Qt's pixmap cache, and would be
        // copied whole to take it.
        QImage imagen(QStringLiteral(":/imagenes/%1.png").arg(QLatin1String(nombre)));
        imagen.setDevicePixelRatio(kDetalle);
        imagenes.insert(QLatin1String(nombre), QPixmap::fromImage(std::move(imagen)));
    }
    return imagenes;
}

}  // namespace

const QPixmap& ImagenImpresa(const QString& nombre) {
    static const QHash<QString, QPixmap> imagenes = Cargar();
    auto imagen = imagenes.constFind(nombre);
    if (imagen == imagenes.constEnd())
        Comun::LanzarError(Comun::Errores::SubindiceFueraDeIntervalo,
                           "No hay ninguna imagen llamada " + nombre.toStdString());
    return *imagen;
}

void CrearCajasImagenes(QWidget* principal) {
    auto* marco = CrearControl<QWidget>(principal, "Picture1");
    marco->setVisible(false);
    for (const char* nombre : kNombres) {
        QLabel* caja = CrearEtiqueta(marco, nombre);
        caja->setPixmap(ImagenImpresa(QLatin1String(nombre)));
    }
}

}  // namespace GeneralQV
