#pragma once

#include <cstdint>

// The commands of the declaration lists that lead into the census windows.
namespace ComandosCenso {

// The form-073 list's census command: shows the census list, which returns
// to the form-073 list. Raises when the census list could not be shown; the
// list that asked stays then, and unloads itself otherwise.
void Censo();

// The form-73K list's census command: the theoretical census up to the year
// and quarter of the list's last row, shown modally above the list.
void CensoTeorico(std::int32_t ejercicio, std::int16_t periodo);

}  // namespace ComandosCenso
