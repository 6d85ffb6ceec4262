/*
 * Replays movement rows in list order, building a census of machines and noting an incidence where
 * a movement does not fit the state reached so far. A change of CSCD opens a declaration, whose
 * type is checked against the previous one; its machine rows then enter the census or change marks
 * in it. The rows of one declaration must therefore be adjacent, and the declarations in the order
 * in which they take effect. Ejecutar has to run before Resultado, which turns the collected
 * vectors into arrays.
 */
#include "ProcesarMovimientos.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Contador16.h"
#include "textos.h"

namespace Veldat {

using Comun::Variant;

namespace {

// The level travels as a value; its text is only written into the result.
enum class Nivel { Declaracion, Maquina };

const char* TextoNivel(Nivel nivel) { return nivel == Nivel::Maquina ? "Máquina" : "Declaración"; }

// Movement type or mark as text; a Null column reads as no text at all.
std::string Texto(const Variant& v) { return v.EsNull() ? std::string() : v.CStr(); }

// A withdrawn machine is not removed: it stays with "B" in estado, so a later movement can bring
// it back. "A" or blanks count as registered.
struct MaquinaCenso {
    Variant csma, ejercicio, periodo, numper, estado;
};

// Codes 1 to 3 concern a declaration and repeat its CSCD in referencia; 4 and 5 concern a machine
// and carry its permit number there.
struct Incidencia {
    Variant cscd, referencia, ejercicio, periodo;
    Nivel nivel;
    std::int16_t codigo;
};

class Replay {
public:
    explicit Replay(const Variant& lista) : lista_(lista) {}

    void Ejecutar() {
        if (lista_.EsNull()) return;
        const int ultima = lista_.UBound(2);
        // Called only for its overflow error: a list of 40000 rows fails here, before any row is
        // replayed.
        Contador16(static_cast<std::size_t>(ultima));
        for (int fila = 1; fila <= ultima; ++fila) {
            if (Texto(celda(fila, Movimiento::CSCD)) != claveActual_) ComenzarDeclaracion(fila);
            const std::string tipo = Texto(celda(fila, Movimiento::TipoMov));
            // Machines of an "A" declaration enter without a search for their permit number. Rows
            // of type "B" need nothing here, since ComenzarDeclaracion has already emptied the
            // census.
            if (tipo == "A")
                AnadirMaquinaCenso(fila);
            else if (tipo == "M" && !saltarMaquinas_)
                AplicarMaquina(fila);
        }
    }

    CensoTeoricoCalculado Resultado() const { return {ListaIncidencias(), CensoTeorico()}; }

private:
    const Variant& celda(int fila, int columna) const { return lista_(columna, fila); }

    // Runs on a declaration's first row, before its machine is handled. The sequence A, M, B, M
    // gives a single incidence, code 3 on the last M, because the B closed the census; A followed
    // by A gives code 1, and the second one starts a new census.
    void ComenzarDeclaracion(int fila) {
        claveActual_ = Texto(celda(fila, Movimiento::CSCD));
        saltarMaquinas_ = false;
        std::int16_t codigo = 0;
        const std::string tipo = Texto(celda(fila, Movimiento::TipoMov));
        if (tipo == "A") {
            censo_.clear();
            if (tipoAnterior_ == "A" || censoActivo_) codigo = 1;
            censoActivo_ = true;
        } else if (tipo == "B") {
            censo_.clear();
            censoActivo_ = false;
            if (tipoAnterior_ == "B" || SoloBlancos(tipoAnterior_)) codigo = 2;
        } else if (tipo == "M") {
            if (SoloBlancos(tipoAnterior_) || tipoAnterior_ == "B" || !censoActivo_) codigo = 3;
        }
        if (codigo != 0) AnadirIncidencia(codigo, fila, Nivel::Declaracion);
        if (codigo == 3) saltarMaquinas_ = true;
        // Set last, because the checks above compare with the type of the previous declaration.
        tipoAnterior_ = tipo;
    }

    // A machine of a modification: every census row of its permit number,
    // compared exactly, takes the mark; an unknown permit enters the census.
    void AplicarMaquina(int fila) {
        const Variant& numper = celda(fila, Movimiento::NumPer);
        const Variant& marca = celda(fila, Movimiento::AltaBaja);
        const std::string m = Texto(marca);
        const bool alta = !marca.EsNull() && (SoloBlancos(m) || m == "A");
        bool encontrada = false;
        const std::size_t presentes = censo_.size();
        for (std::size_t i = 0; i < presentes; ++i) {
            MaquinaCenso& maquina = censo_[i];
            if (numper.EsNull() || maquina.numper.EsNull() || maquina.numper.CStr() != numper.CStr()) continue;
            encontrada = true;
            if (maquina.estado.EsNull()) continue;
            const std::string estado = Recortar(maquina.estado.CStr());
            // A registered machine marked "A" again gives code 4, and a withdrawn one marked "B"
            // again gives code 5; otherwise the mark changes over. A Null mark in the movement is
            // neither of the two, so it switches the machine whichever state it is in.
            if (estado == "A" || estado.empty()) {
                if (alta)
                    AnadirIncidencia(4, fila, Nivel::Maquina);
                else
                    maquina.estado = "B";
            } else if (estado == "B") {
                if (m == "B")
                    AnadirIncidencia(5, fila, Nivel::Maquina);
                else
                    maquina.estado = "A";
            }
        }
        // For an unknown permit, "B" has nothing to withdraw and gives code 5, "A" or blanks add
        // the machine, and a Null or different mark does nothing.
        if (encontrada || marca.EsNull()) return;
        if (m == "B")
            AnadirIncidencia(5, fila, Nivel::Maquina);
        else if (alta)
            AnadirMaquinaCenso(fila);
    }

    void AnadirIncidencia(std::int16_t codigo, int fila, Nivel nivel) {
        // The size is tested before the row is added, so the 32768th incidence raises the error
        // with the list still intact.
        Contador16(incidencias_.size() + 1);
        const Variant& cscd = celda(fila, Movimiento::CSCD);
        incidencias_.push_back({cscd, nivel == Nivel::Maquina ? celda(fila, Movimiento::NumPer) : cscd,
                                celda(fila, Movimiento::Ejercicio), celda(fila, Movimiento::Periodo), nivel,
                                codigo});
    }

    void AnadirMaquinaCenso(int fila) {
        Contador16(censo_.size() + 1);
        censo_.push_back({celda(fila, Movimiento::CSMA), celda(fila, Movimiento::Ejercicio),
                          celda(fila, Movimiento::Periodo), celda(fila, Movimiento::NumPer),
                          celda(fila, Movimiento::AltaBaja)});
    }

    Variant ListaIncidencias() const {
        if (incidencias_.empty()) return Variant::Null();
        // Bounds are inclusive and rows start at 0, unlike the incoming list, whose data start at
        // 1: three incidences fill rows 0 to 2.
        Variant v = Variant::Arreglo(0, 5, 0, static_cast<int>(incidencias_.size()) - 1);
        for (int i = 0; i < static_cast<int>(incidencias_.size()); ++i) {
            const Incidencia& x = incidencias_[i];
            v(0, i) = x.cscd;
            v(1, i) = x.referencia;
            v(2, i) = TextoNivel(x.nivel);
            v(3, i) = x.ejercicio;
            v(4, i) = x.periodo;
            v(5, i) = x.codigo;
        }
        return v;
    }

    // Withdrawn machines are listed too, so a reader has to look at the mark in column 4.
    Variant CensoTeorico() const {
        if (censo_.empty()) return Variant::Null();
        Variant v = Variant::Arreglo(0, 4, 0, static_cast<int>(censo_.size()) - 1);
        for (int i = 0; i < static_cast<int>(censo_.size()); ++i) {
            const MaquinaCenso& x = censo_[i];
            v(0, i) = x.csma;
            v(1, i) = x.ejercicio;
            v(2, i) = x.periodo;
            v(3, i) = x.numper;
            v(4, i) = x.estado;
        }
        return v;
    }

    // Held by reference: the list must outlive this object.
    const Variant& lista_;
    std::string claveActual_;
    std::string tipoAnterior_;
    bool censoActivo_ = false;
    // Set by code 3 to leave out the machines of that declaration, and cleared when the next one
    // starts.
    bool saltarMaquinas_ = false;
    std::vector<MaquinaCenso> censo_;
    std::vector<Incidencia> incidencias_;
};

}  // namespace

CensoTeoricoCalculado ProcesarMovimientos(const Variant& listaMovimientos) {
    Replay replay(listaMovimientos);
    replay.Ejecutar();
    return replay.Resultado();
}

}  // namespace Veldat
