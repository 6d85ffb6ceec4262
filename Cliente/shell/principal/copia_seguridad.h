#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace GeneralQV {

// Where a backup of the user database is proposed: this file in the
// program's "backups" folder.
QString CopiaPropuesta();

// Copies the user database to a file that the user chooses (Koberdan's
// dialog, proposed in the program's "backups" folder). `ventana`: the owner's handle.
void CrearCopiaSeguridad(std::int32_t ventana);

// Replaces the user database by a copy that the user chooses, then upgrades
// it, loads its settings and runs `refrescar` (the main window's captions and
// menus). When one of those fails, the replaced database is put back and the
// error passed on.
void RestaurarCopiaSeguridad(std::int32_t ventana, const std::function<void()>& refrescar);

}  // namespace GeneralQV
