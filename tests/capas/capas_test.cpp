// The program's folders keep their layers: a folder of Cliente/ includes only
// folders of lower layers, in the order that the README's layout states.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/capas/capas.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, which the ASSERT in the first test turns into
// a failure.
std::string Leer(const fs::path& archivo) {
    std::ifstream texto(archivo);
    std::ostringstream todo;
    todo << texto.rdbuf();
    return todo.str();
}

const fs::path kRaiz = RAIZ_FUENTES;

// The temporary stream closes at the end of its statement, so the text is written out before
// LeerInclusiones reads the tree.
void Escribir(const fs::path& archivo, const std::string& texto) {
    fs::create_directories(archivo.parent_path());
    std::ofstream(archivo) << texto;
}

// Compares both ways: a folder without a layer and a layer without a folder each fail with their
// own message.
TEST(Capas, ElReadmeNombraCadaCarpetaDeClienteUnaVez) {
    const auto capas = Capas::LeerCapas(Leer(kRaiz / "README.md"));
    ASSERT_FALSE(capas.empty()) << "README.md: no layers of Cliente/ in its layout section";
    std::set<std::string> carpetas;
    for (const auto& entrada : fs::directory_iterator(kRaiz / "Cliente"))
        if (entrada.is_directory()) carpetas.insert(entrada.path().filename().string());
    for (const std::string& carpeta : carpetas)
        EXPECT_TRUE(capas.count(carpeta)) << "Cliente/" << carpeta << "/ has no layer in the README's layout";
    for (const auto& [sala, capa] : capas)
        EXPECT_TRUE(carpetas.count(sala)) << "the README's layout names Cliente/" << sala << "/, which does not exist";
}

// Each forbidden include is a failure of its own and does not stop the test, so one run lists them
// all.
TEST(Capas, CadaCarpetaIncluyeSoloCarpetasDeCapasInferiores) {
    const auto capas = Capas::LeerCapas(Leer(kRaiz / "README.md"));
    for (const Capas::Inclusion& i : Capas::Prohibidas(Capas::LeerInclusiones(kRaiz), capas))
        ADD_FAILURE() << i.archivo << " includes " << i.incluido << ": Cliente/" << Capas::Sala(i.incluido)
                      << "/ is not below Cliente/" << Capas::Sala(i.archivo) << "/";
}

TEST(Capas, NingunCirculoDeInclusionesEntreCarpetas) {
    for (const auto& circulo : Capas::CirculosEntreSalas(Capas::LeerInclusiones(kRaiz))) {
        std::string archivos;
        for (const std::string& unidad : circulo) archivos += " " + unidad;
        ADD_FAILURE() << "these include each other round a circle across folders:" << archivos;
    }
}

// A small tree of three rooms shows what the check finds: an include upwards,
// one beside, a circle, a relative include and a room that the order leaves out.
TEST(Capas, LaComprobacionSenalaCadaInclusionFueraDeOrden) {
    const fs::path raiz = fs::path(testing::TempDir()) / "capas_prueba";
    // Files left by a run that stopped early would otherwise be read as part of the tree.
    fs::remove_all(raiz);
    Escribir(raiz / "Cliente/alto/a.cpp", "#include \"Cliente/bajo/b.h\"\n");
    // Three cases: its own header shares the room and passes, the include upwards is reported
    // although alto/a.h is never written, and the one in angle brackets is not matched.
    Escribir(raiz / "Cliente/bajo/b.cpp", "#include \"b.h\"\n#include \"Cliente/alto/a.h\"\n#include <vector>\n");
    Escribir(raiz / "Cliente/bajo/b.h", "#include \"../lado/c.h\"\n");
    Escribir(raiz / "Cliente/lado/c.h", "");
    Escribir(raiz / "Cliente/lado/c.cpp", "  #  include \"Cliente/bajo/b.h\"\n");
    Escribir(raiz / "Cliente/suelta/d.cpp", "#include \"Cliente/bajo/b.h\"\n");
    // Neither suelta line may count: the first comes after Otra/ has ended the list, the second
    // after a new section has begun, so suelta gets no layer.
    const std::string readme =
        "## Layout\n\n    Cliente/      the program\n      1 alto/   top\n      0 bajo/   ground\n"
        "      0 lado/   beside\n    Otra/\n      9 suelta/\n## Next\n      9 suelta/\n";

    const auto capas = Capas::LeerCapas(readme);
    EXPECT_EQ(capas, (std::map<std::string, int>{{"alto", 1}, {"bajo", 0}, {"lado", 0}}));
    const auto inclusiones = Capas::LeerInclusiones(raiz);
    std::vector<std::string> prohibidas;
    for (const Capas::Inclusion& i : Capas::Prohibidas(inclusiones, capas))
        prohibidas.push_back(i.archivo + " -> " + i.incluido);
    // a.cpp goes from layer 1 down to 0 and passes. bajo and lado are both 0, so includes between
    // them fail in either direction. The order expected is that of the sort in LeerInclusiones.
    EXPECT_EQ(prohibidas, (std::vector<std::string>{"Cliente/bajo/b.cpp -> Cliente/alto/a.h",
                                                    "Cliente/bajo/b.h -> Cliente/lado/c.h",
                                                    "Cliente/lado/c.cpp -> Cliente/bajo/b.h",
                                                    "Cliente/suelta/d.cpp -> Cliente/bajo/b.h"}));
    // a reaches b through a.cpp, b reaches a through b.cpp and c through b.h, and c.cpp leads back
    // to b. suelta/d only points into the circle, so it is left out.
    EXPECT_EQ(Capas::CirculosEntreSalas(inclusiones),
              (std::vector<std::vector<std::string>>{{"Cliente/alto/a", "Cliente/bajo/b", "Cliente/lado/c"}}));
    fs::remove_all(raiz);
}

}  // namespace
