#pragma once

#include <QUrl>

namespace GeneralQV {

// True for an absolute http or https address with a host: the only kind that
// the version check downloads from or hands to the browser. Addresses come from
// data and downloads, and must not read local files or start other handlers.
bool EsDireccionWeb(const QUrl& direccion);

}  // namespace GeneralQV
