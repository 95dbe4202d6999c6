// Phase 115: the explanations of eight spells (27, 37, 45, 46, 73, 81, 28,
// 74), written once per tribe the first time it knows the spell or holds
// it as a scroll, under one heading per year, each remembered in its tribe
// switch.
#pragma once

namespace gub {

// Phase 115 "* Was der Dedizuza erzählt".
void AusdemDedizuza();

}  // namespace gub
