#pragma once

#include <cstdint>
#include <memory>

#include <QString>

#include "Cliente/shell/version/almacen_actualizacion.h"

// The update settings, the program's own version and the outcome of the last
// version check. Each property keeps what was last written.
class cActOnline {
public:
    // 1 when the last reading of the offered version found it different from
    // the program's own, 0 otherwise.
    std::int32_t ComVer() const { return ComVer_; }
    void ComVer(std::int32_t valor) { ComVer_ = valor; }
    // Outcome of the last check: 0 none yet, 1 download failed, 3 data read
    // and compared, 4 data not readable.
    std::int32_t SitAct() const { return SitAct_; }
    void SitAct(std::int32_t valor) { SitAct_ = valor; }

    QString ActDescripcion() const { return ActDescripcion_; }
    void ActDescripcion(const QString& valor) { ActDescripcion_ = valor; }
    // The first three parts of the offered version.
    QString ActVer1() const { return ActVer1_; }
    void ActVer1(const QString& valor) { ActVer1_ = valor; }
    QString ActVer2() const { return ActVer2_; }
    void ActVer2(const QString& valor) { ActVer2_ = valor; }
    QString ActVer3() const { return ActVer3_; }
    void ActVer3(const QString& valor) { ActVer3_ = valor; }
    // Revision, minor and major number of the program's own version.
    QString ProgVer3() const { return ProgVer3_; }
    void ProgVer3(const QString& valor) { ProgVer3_ = valor; }
    QString ProgVer2() const { return ProgVer2_; }
    void ProgVer2(const QString& valor) { ProgVer2_ = valor; }
    QString ProgVer1() const { return ProgVer1_; }
    void ProgVer1(const QString& valor) { ProgVer1_ = valor; }
    // Where the new version is downloaded from.
    QString ActDownloadURL() const { return ActDownloadURL_; }
    void ActDownloadURL(const QString& valor) { ActDownloadURL_ = valor; }
    // Full path of the program file.
    QString ActFile() const { return ActFile_; }
    void ActFile(const QString& valor) { ActFile_ = valor; }
    // Start-up check: -1 not decided yet, 0 no check, 1 check at every start.
    std::int16_t ActOnline() const { return ActOnline_; }
    void ActOnline(std::int16_t valor) { ActOnline_ = valor; }
    // The update service's address.
    QString URLAct() const { return URLAct_; }
    void URLAct(const QString& valor) { URLAct_ = valor; }

    void ObtenerURLAct();
    void GuardarActOnline();
    void LeerActOnline();

    // Where the settings are read from and stored; the data server unless replaced.
    void PonerAlmacen(std::shared_ptr<AlmacenActualizacion> almacen);

private:
    AlmacenActualizacion& Almacen();

    std::int32_t ComVer_ = 0;
    std::int32_t SitAct_ = 0;
    QString ActDescripcion_;
    QString ActVer1_, ActVer2_, ActVer3_;
    QString ProgVer3_, ProgVer2_, ProgVer1_;
    QString ActDownloadURL_;
    QString ActFile_;
    std::int16_t ActOnline_ = 0;
    QString URLAct_;
    std::shared_ptr<AlmacenActualizacion> almacen_;
};

// The program's one instance, created at its first use.
cActOnline& gActOnline();
