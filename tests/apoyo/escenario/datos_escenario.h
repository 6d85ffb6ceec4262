#pragma once

// What the operator of the scenario types and chooses, and what the program
// must then hold: one declarant of the home province, two machines of
// type B, and the delivered rates (a quarter of a type-B machine 900,00 a
// place, double for two places).

#include <QString>

namespace Escenario {

// The language chosen at the first start, with the texts and dates of it
// that the steps type or read.
struct Idioma {
    const char* boton;
    const char* codigo;
    QString trimestres[4];
    bool anioDelante;
};

inline const Idioma kCastellano{"cmdCastellano",
                                "C",
                                {QStringLiteral("1º Trimestre"), QStringLiteral("2º Trimestre"),
                                 QStringLiteral("3º Trimestre"), QStringLiteral("4º Trimestre")},
                                false};
inline const Idioma kEuskera{"cmdEuskera",
                             "E",
                             {QStringLiteral("1. hiruhilekoa"), QStringLiteral("2. hiruhilekoa"),
                              QStringLiteral("3. hiruhilekoa"), QStringLiteral("4. hiruhilekoa")},
                             true};

// A date as the language enters it: "dd/mm/yyyy" or "yyyy/mm/dd".
inline QString Fecha(const Idioma& idioma, int dia, int mes, int anio) {
    const QString d = QStringLiteral("%1").arg(dia, 2, 10, QLatin1Char('0'));
    const QString m = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    const QString a = QString::number(anio);
    return idioma.anioDelante ? a + '/' + m + '/' + d : d + '/' + m + '/' + a;
}

struct Escena {
    Idioma idioma;
    // The folder of the files the operator writes and reads: the PDF files,
    // the transfer file and the backup.
    QString carpeta;
    QString Ruta(const char* fichero) const { return carpeta + '/' + QLatin1String(fichero); }
};

// The declarant: a NIF with its check letter, a company of type B.
inline const QString kNif = QStringLiteral("12345678Z");
inline const QString kNombreTecleado = QStringLiteral("Recreativos Peña");
inline const QString kNombre = QStringLiteral("RECREATIVOS PEÑA");
// Valdora, its municipality 12 and a postcode of it.
inline const QString kMunicipio = QStringLiteral("HARRIZURI/PEÑALBERA");

struct Maquina {
    const char* permiso;
    const char* puestos;
    // A quarter's quota and total by the places rule, in hundredths and as
    // the program shows and prints it in both languages.
    int importe;
    const char* importeMostrado;
};
inline constexpr Maquina kMaquinas[2] = {{"BS0001", "2", 180000, "1.800,00"}, {"BS0002", "1", 90000, "900,00"}};

// An IBAN at entity 2100, one that collaborates in the collection.
inline const QString kIban[6] = {QStringLiteral("ES91"), QStringLiteral("2100"), QStringLiteral("0418"),
                                 QStringLiteral("4502"), QStringLiteral("0005"), QStringLiteral("1332")};
inline const QString kCuenta = QStringLiteral("ES9121000418450200051332");

}  // namespace Escenario
