#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../../Comun/variant.h"

namespace Veldat {

// One detail row of a form-073 declaration (T03_DECLARACIONES); its
// statements run on the database that the calling operation has open. Texts
// lose their outer blanks as they are set, all but the holder's name, which
// is kept as typed unless it is blank.
class cQVT03 {
public:
    void datT03_CSCI(std::int32_t valor) { csci_ = valor; }
    void datT03_NUMREG(const std::string& valor);
    void datT03_NOMMOD(const std::string& valor);
    const std::string& datT03_NOMMOD() const { return nommod_; }
    void datT03_NUMPUE(std::int16_t valor) { numpue_ = valor; }
    void datT03_SERIE(const std::string& valor);
    void datT03_FECPER(std::int32_t valor) { fecper_ = valor; }
    void datT03_INIF(const std::string& valor);
    void datT03_INOMBRE(const std::string& valor);
    const std::string& datT03_INOMBRE() const { return inombre_; }
    void datT03_IDIRLOC(const std::string& valor);
    void datT03_INUMLOC(std::int32_t valor) { inumloc_ = valor; }
    void datT03_INOMLOC(const std::string& valor);
    void datT03_INOMMUN(const std::string& valor);
    void datT03_ICODPOS(std::int32_t valor) { icodpos_ = valor; }
    void datT03_INOMPRO(const std::string& valor);
    void datT03_TANUAL(std::int32_t valor) { tanual_ = valor; }
    void datT03_RANUAL(std::int32_t valor) { ranual_ = valor; }
    void datT03_CUOTA(std::int32_t valor) { cuota_ = valor; }
    void datT03_RECARGO(std::int32_t valor) { recargo_ = valor; }
    void datT03_TOTALING(std::int32_t valor) { totaling_ = valor; }

    // Inserts the row with all its columns; returns 0. Error
    // RegistroEliminado when its declaration's list row is no longer stored.
    std::int32_t Insertar();
    bool BorrarDeclaraciones();
    // Rewrites every column after the key in the row of datT03_CSCI; error
    // RegistroEliminado when there is none.
    bool Modificar();
    // The row of datT03_CSCI as one record, or Null.
    Comun::Variant Seleccionar();
    std::int32_t NumeroDeclaraciones(const std::int32_t& clave);

private:
    // The columns after the key, in the table's order.
    std::vector<Comun::Variant> columnasTrasLaClave() const;

    std::int32_t csci_ = 0;
    std::string numreg_;
    std::string nommod_;
    std::int16_t numpue_ = 0;
    std::string serie_;
    std::int32_t fecper_ = 0;
    std::string inif_;
    std::string inombre_;
    std::string idirloc_;
    std::int32_t inumloc_ = 0;
    std::string inomloc_;
    std::string inommun_;
    std::int32_t icodpos_ = 0;
    std::string inompro_;
    std::int32_t tanual_ = 0;
    std::int32_t ranual_ = 0;
    std::int32_t cuota_ = 0;
    std::int32_t recargo_ = 0;
    std::int32_t totaling_ = 0;
};

}  // namespace Veldat
