#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace Koberdan {

// Whether the user chose the folder that a copy could not be written into,
// and may choose another (a backup), or it is the program's own (a restore).
enum class DestinoCopia { Elegido, DelPrograma };

// Why the copy into `archivo` could not be written, from the system's answer,
// and what to do, in the language given (1000 Basque, any other value Spanish).
QString RazonFalloCopia(const std::error_code& fallo, std::int16_t idioma, DestinoCopia destino,
                        const std::filesystem::path& archivo);

}  // namespace Koberdan
