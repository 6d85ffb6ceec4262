#include <gtest/gtest.h>

#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"
#include "tests/Cliente/shell/mensajes/textos_registro_borrado.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;

// A record that another copy of the program deleted, reaching the end of an
// error chain that no window caught, is no fault of this copy: the program's
// message box says it in the user's language, and no error dialog shows.
TEST(RegistroDesaparecido, AlFinalDeLaCadenaSeDiceEnElIdiomaDelUsuario) {
    const struct {
        std::int16_t idioma;
        QString texto;
        QString titulo;
    } casos[] = {{0, Pruebas::TextosRegistroBorrado::kYaNoExiste, QStringLiteral("Máquinas recreativas y de azar")},
                 {1000, Pruebas::TextosRegistroBorrado::kYaNoExisteEu, QStringLiteral("Jolas eta zorizko makinak")}};
    for (const auto& caso : casos) {
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
        GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
        GeneralQV::IdiomaOffset = caso.idioma;
        GeneralQV::EjecutarProtegido("frmQVPrueba", "frmQVPrueba.cmdAceptar_Click", [] {
            try {
                Comun::LanzarRegistroEliminado();
            } catch (...) {
                Comun::RelanzarConEtiqueta("cQVPrueba.Guardar\n");
            }
        });
        EXPECT_EQ(Preguntas("Mensaje"), (QList<QStringList>{{caso.texto, caso.titulo, "1"}})) << caso.idioma;
        EXPECT_TRUE(Preguntas("ShowError").isEmpty()) << caso.idioma;
    }
    GeneralQV::IdiomaOffset = 0;
    GeneralQV::PuntosModales::Limpiar();
}

}  // namespace
