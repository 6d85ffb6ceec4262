#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Comun {

// The one form of a NIF, as the tax-number check reads it: without blanks,
// letters in upper case, and one that starts with a digit filled with zeros
// on the left up to nine characters ("123456s" gives "00123456S"). Declarants
// are stored, compared, looked up and exported in this form. Only blanks go:
// any other character, a tab say, stays and makes the number invalid.
std::string FormaNif(std::string_view texto);

// The places from which a one form, read on, is another spelling of it
// without blanks: those after each zero that filled a short NIF ("00123456S"
// gives 1 and 2, for "0123456S" and "123456S"). None for any other form.
std::vector<std::size_t> ComienzosSinRelleno(std::string_view forma);

}  // namespace Comun
