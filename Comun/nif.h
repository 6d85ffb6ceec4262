#pragma once

#include <string>
#include <string_view>

namespace Comun {

// The one form of a NIF, as the tax-number check reads it: without blanks,
// letters in upper case, and one that starts with a digit filled with zeros
// on the left up to nine characters ("123456s" gives "00123456S"). Declarants
// are stored, compared, looked up and exported in this form. Only blanks go:
// any other character, a tab say, stays and makes the number invalid.
std::string FormaNif(std::string_view texto);

}  // namespace Comun
