#pragma once

// The province of the tax authority: Gipuzkoa, by its INE code. New
// declarants take it, and for it the municipality is picked from the list
// of municipalities of the reference database (referencia/03_municipios.sql).
constexpr int kProvinciaPropia = 20;
