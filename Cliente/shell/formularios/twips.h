#pragma once

namespace GeneralQV {

// Window measures are given in twips; the screen has 15 twips to a pixel.
constexpr int TwipsAPixeles(int twips) { return twips / 15; }

}  // namespace GeneralQV
