#pragma once

#include <optional>

#include <QString>

// The build writes the program's version into the program file as this
// marker followed by "major.minor.revision" and a terminating zero byte
// (recursos/sello_version.cpp.in), and the program reads it back from there.
#define TARVELO_MARCA_SELLO "TARVELO-VERSION:"

struct VersionSellada {
    QString mayor;
    QString menor;
    QString revision;
};

// The version stamped into the file, each part as a decimal number without
// leading zeros; none when the file is missing or holds no valid stamp.
std::optional<VersionSellada> LeerSelloVersion(const QString& archivo);
