// The C-product riddle, phase 101 ("C-Produkt-Rätsel lösen"): a tribe that
// holds a riddle (switch KenntCRaetsel, set with the answer CRaetsel by the
// feature unlocks) guesses the order of four of the six ingredients with
// WZ and a four-digit number; the answer tells how many stand at the right
// place and how many others belong to the recipe, and the scientists add a
// hint that grows stronger as more tribes have solved theirs. A right
// guess sets CRaetselGeloest; the feature unlocks then open the C products.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// WZ guess: refused without a riddle to solve or once the C products are
// known, for a guess that is not four characters, or holds anything but
// the digits 1..6.
void WZProc(int16_t sp, std::string c);

// The strength 0..3 of the scientists' hint: 3 when at least
// min(3, Echtspielerzahl div 2) existing tribes know the C products, else
// 2 when any does, else 1 when more than one other holds a riddle, else 0.
int16_t TipStaerke();

}  // namespace gub
