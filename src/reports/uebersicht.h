// The land-strip rows of a tribe's fields and the overview table of all
// listed tribes (report section 12): a first part with one column per
// tribe and one row per property, a second part with every listed tribe's
// land strips in narrow print.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// "-" when Nummer is 0 and StrichstattNull, else its decimal text; right-
// aligned to Stellen.
std::string NullIstStrich(int32_t Nummer, uint8_t Stellen, bool StrichstattNull);
// a from its first non-blank character underlined in italics when field f
// has switch Sch; a text of blanks only stays as it is.
std::string MystU(int32_t f, int16_t Sch, const std::string& a);

// The rows of all fields sp controls, in field order. With
// NameundLSinEineZeile the terrain and field name end the row (narrow
// print, cut to the narrow margin keeping the marks), else they stand on
// a line above it. FeldmitKarren adds the carts column.
void Landstriche(int32_t sp, bool NameundLSinEineZeile, bool FeldmitKarren);

// The overview table; the right margin is the narrow one meanwhile.
void HalvoTabelle();

}  // namespace gub
