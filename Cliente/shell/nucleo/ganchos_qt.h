#pragma once

namespace GeneralQV {

// While it lives, the data server has Qt's wait cursor and a message box for
// its one message in place of the silent defaults. Made after the program's
// QApplication, it ends before it: the server's per-thread connection is
// released and the defaults are back while the application still exists,
// since a clean-up after `main` could no longer reach Qt.
class GanchosServidor {
public:
    GanchosServidor();
    ~GanchosServidor();
    GanchosServidor(const GanchosServidor&) = delete;
    GanchosServidor& operator=(const GanchosServidor&) = delete;
};

}  // namespace GeneralQV
