/*
 * Declares a census row as an object with state: overloads sharing one name read and write its
 * fields, and the statements work on that row. Most statements take no key or values, so the
 * fields must be set before the call.
 */
#pragma once

#include <cstdint>
#include <string>

#include "../objeto.h"
#include "../variant.h"

namespace Comun {

// One row of the census table and the statements on it; they run on the
// database that the calling operation has opened.
class _cQVT04 : public IObjeto {
public:
    // Without an argument the name reads the field; with one, as in datT04_CSDE(7), it writes it.
    virtual std::int32_t datT04_CSDE() const = 0;
    virtual void datT04_CSDE(const std::int32_t& valor) = 0;
    virtual std::int32_t datT04_NUMPUE() const = 0;
    virtual void datT04_NUMPUE(const std::int32_t& valor) = 0;
    virtual std::string datT04_NUMREG() const = 0;
    virtual void datT04_NUMREG(const std::string& valor) = 0;
    virtual std::string datT04_NOMMOD() const = 0;
    virtual void datT04_NOMMOD(const std::string& valor) = 0;
    virtual std::string datT04_SERIE() const = 0;
    virtual void datT04_SERIE(const std::string& valor) = 0;
    virtual std::int32_t datT04_FECPER() const = 0;
    virtual void datT04_FECPER(const std::int32_t& valor) = 0;
    virtual std::string datT04_INIF() const = 0;
    virtual void datT04_INIF(const std::string& valor) = 0;
    virtual std::string datT04_INOMBRE() const = 0;
    virtual void datT04_INOMBRE(const std::string& valor) = 0;
    virtual std::string datT04_IDIRLOC() const = 0;
    virtual void datT04_IDIRLOC(const std::string& valor) = 0;
    virtual std::int32_t datT04_INUMLOC() const = 0;
    virtual void datT04_INUMLOC(const std::int32_t& valor) = 0;
    virtual std::string datT04_INOMLOC() const = 0;
    virtual void datT04_INOMLOC(const std::string& valor) = 0;
    virtual std::string datT04_INOMMUN() const = 0;
    virtual void datT04_INOMMUN(const std::string& valor) = 0;
    // Held as a number, so leading zeros are lost: 01001 read from a text becomes 1001.
    virtual std::int32_t datT04_ICODPOS() const = 0;
    virtual void datT04_ICODPOS(const std::int32_t& valor) = 0;
    virtual std::string datT04_INOMPRO() const = 0;
    virtual void datT04_INOMPRO(const std::string& valor) = 0;
    virtual std::string datT04_NUMPER() const = 0;
    virtual void datT04_NUMPER(const std::string& valor) = 0;

    virtual Variant ObtenerListaCenso() = 0;
    // Both buffers are passed by non-const reference because the results come back in them.
    virtual void ObtenerListaIncidencias(const std::int32_t& lngEjercicio, const std::int16_t& intPeriodo,
                                         Variant& vBufferIncidencias, Variant& vBuffercenso) = 0;
    // Error RegistroEliminado when the declarant, or for an update the row of
    // the permit as loaded, is no longer stored.
    virtual std::int32_t Insertar() = 0;
    // The argument is the permit the row had when loaded, so the permit itself can be changed:
    // with "A1" here and "A2" in datT04_NUMPER, row A1 is the one meant.
    virtual bool Modificar(const std::string& strOrgNumPer) = 0;
    virtual Variant ObtenerRegCenso() = 0;
    // In _cQVCenso the deletion of this name asks for a declarant and a permit, EliminarCenso for
    // a declarant alone; here neither has an argument to tell them apart.
    virtual bool EliminarRegCenso() = 0;
    virtual bool EliminarCenso() = 0;
    virtual std::int32_t NumeroDeRegCenso() = 0;
};

}  // namespace Comun
