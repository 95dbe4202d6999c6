// The public battle report of the army phase: one framed table of the
// year's sieges of castles and one of its raids, each entry the battle site
// and the attacking army's field, two entries side by side per line, to
// every report (9999). The column width follows the print margins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "turn/warfare/heer.h"

namespace gub {

// Both tables of the year (a table without entries is left out); the
// lists are emptied.
void Schlachtreport();

// The column width: Min(70, RechterRand - LinkerRand - 1) div 4 - 1, at
// least 5.
int32_t Spaltentextbreite();

// One table under its name.
void DruckeReport(const std::vector<Schlachteintrag>& Liste, const std::string& Reportname);

}  // namespace gub
