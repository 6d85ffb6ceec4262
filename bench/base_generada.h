#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Bench {

// Counts of the generated user database.
constexpr int kDeclarantes = 10000;
constexpr int kDeclaraciones073 = 8;
constexpr int kRegistrosCenso = 10;
constexpr int kDeclaraciones73K = 2;
constexpr int kMaquinasPor73K = 10;
constexpr int kDeclaraciones73KGrande = 200;

// A copy of the delivered user database in a temporary folder, filled with
// `declarantes` declarants and their declarations and census, plus one more
// declarant with kDeclaraciones73KGrande form-73K declarations and, when
// `declaracionesLargas` is not 0, another with that many declarations of each
// form. Removed with the object.
class BaseGenerada {
public:
    explicit BaseGenerada(int declarantes = kDeclarantes, int declaracionesLargas = 0);
    ~BaseGenerada();
    BaseGenerada(const BaseGenerada&) = delete;
    BaseGenerada& operator=(const BaseGenerada&) = delete;

    std::string Ruta() const { return (carpeta_ / "RIZIVIRI.mdb").string(); }
    // The declarant with the long form-73K history.
    std::int32_t DeclaranteGrande() const { return declarantes_ + 1; }
    // The declarant with `declaracionesLargas` declarations of each form.
    std::int32_t DeclaranteLargo() const { return declarantes_ + 2; }

private:
    std::filesystem::path carpeta_;
    int declarantes_;
};

}  // namespace Bench
