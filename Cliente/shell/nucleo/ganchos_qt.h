#pragma once

namespace GeneralQV {

// Gives the data server Qt's wait cursor and a message box for its one
// message, in place of the silent defaults.
void InstalarGanchosServidor();

}  // namespace GeneralQV
