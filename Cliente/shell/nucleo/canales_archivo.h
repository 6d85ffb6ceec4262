#pragma once

#include <QFile>

namespace GeneralQV {

// A text file that the program holds open for an export or an import. While
// it lives it is known to CerrarCanales, so that reporting an error closes it.
class CanalArchivo : public QFile {
public:
    explicit CanalArchivo(const QString& nombre);
    ~CanalArchivo() override;
    CanalArchivo(const CanalArchivo&) = delete;
    CanalArchivo& operator=(const CanalArchivo&) = delete;
};

// Closes every open channel.
void CerrarCanales();

}  // namespace GeneralQV
