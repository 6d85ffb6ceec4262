/*
 * Declares the implementation of the _cQVT04 interface for one census row and for the statements
 * on its table. Values set through the properties stay in memory until Insertar or Modificar
 * writes them. Reads hand their rows back as a Variant and do not load them into the properties,
 * so a caller who wants to modify a row has to set every property first.
 */
#pragma once

#include "../../Comun/interfaces/_cQVT04.h"

namespace Veldat {

// One object can serve several rows in turn, but values left from the previous row remain until
// they are set again.
class cQVT04 : public Comun::_cQVT04 {
public:
    std::int32_t datT04_CSDE() const override { return csde_; }
    void datT04_CSDE(const std::int32_t& valor) override { csde_ = valor; }
    std::int32_t datT04_NUMPUE() const override { return numpue_; }
    void datT04_NUMPUE(const std::int32_t& valor) override { numpue_ = valor; }
    std::string datT04_NUMREG() const override { return numreg_; }
    // The text setters defined in the .cpp change what they receive, so the getter may return a
    // different text from the one set: " AB " is read back as "AB".
    void datT04_NUMREG(const std::string& valor) override;
    std::string datT04_NOMMOD() const override { return nommod_; }
    void datT04_NOMMOD(const std::string& valor) override;
    std::string datT04_SERIE() const override { return serie_; }
    void datT04_SERIE(const std::string& valor) override;
    std::int32_t datT04_FECPER() const override { return fecper_; }
    void datT04_FECPER(const std::int32_t& valor) override { fecper_ = valor; }
    std::string datT04_INIF() const override { return inif_; }
    void datT04_INIF(const std::string& valor) override;
    std::string datT04_INOMBRE() const override { return inombre_; }
    void datT04_INOMBRE(const std::string& valor) override;
    std::string datT04_IDIRLOC() const override { return idirloc_; }
    void datT04_IDIRLOC(const std::string& valor) override;
    std::int32_t datT04_INUMLOC() const override { return inumloc_; }
    void datT04_INUMLOC(const std::int32_t& valor) override { inumloc_ = valor; }
    std::string datT04_INOMLOC() const override { return inomloc_; }
    void datT04_INOMLOC(const std::string& valor) override;
    std::string datT04_INOMMUN() const override { return inommun_; }
    void datT04_INOMMUN(const std::string& valor) override;
    std::int32_t datT04_ICODPOS() const override { return icodpos_; }
    void datT04_ICODPOS(const std::int32_t& valor) override { icodpos_ = valor; }
    std::string datT04_INOMPRO() const override { return inompro_; }
    void datT04_INOMPRO(const std::string& valor) override;
    std::string datT04_NUMPER() const override { return numper_; }
    // Kept exactly as given, without trimming, because it is compared with the stored permit to
    // find a row.
    void datT04_NUMPER(const std::string& valor) override { numper_ = valor; }

    Comun::Variant ObtenerListaCenso() override;
    // Uses only the declarant among the properties; exercise and quarter come as arguments and
    // both buffers are outputs.
    void ObtenerListaIncidencias(const std::int32_t& lngEjercicio, const std::int16_t& intPeriodo,
                                 Comun::Variant& vBufferIncidencias, Comun::Variant& vBuffercenso) override;
    std::int32_t Insertar() override;
    // Takes the permit under which the row is stored now; the new one is the datT04_NUMPER
    // property.
    bool Modificar(const std::string& strOrgNumPer) override;
    Comun::Variant ObtenerRegCenso() override;
    bool EliminarRegCenso() override;
    bool EliminarCenso() override;
    std::int32_t NumeroDeRegCenso() override;

private:
    // Declarant and numper_ together select a census row.
    std::int32_t csde_ = 0;
    std::int32_t numpue_ = 0;
    std::string numreg_;
    std::string nommod_;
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
    std::string numper_;
};

}  // namespace Veldat
