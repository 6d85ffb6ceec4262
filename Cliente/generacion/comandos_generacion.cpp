#include "comandos_generacion.h"

#include "Cliente/generacion/frmQVGenDec.h"
#include "Cliente/generacion/frmQVOptGen.h"

namespace ComandosGeneracion {

bool OpcionesGeneracion(QWidget* lista, std::function<void()> volver) {
    // The list goes only once the generation window is on screen: a window
    // that cannot load leaves the user in the list.
    return frmQVOptGen::Mostrar(lista) && frmQVGenDec::Abrir(std::move(volver));
}

}  // namespace ComandosGeneracion
