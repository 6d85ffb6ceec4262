#pragma once

// The province of the tax authority: Valdora, by a code that no Spanish
// province uses (those are 1 to 52). Two digits, as the province box takes
// two and a postcode must begin with them: Valdora's postcodes are 60000 to
// 60999. New declarants take it, and for it the municipality is picked from
// the list of municipalities of the reference database
// (referencia/03_municipios.sql).
constexpr int kProvinciaPropia = 60;
