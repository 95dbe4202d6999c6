// What a step of a march costs: the supplies, whose price grows with every
// paid step of the march, and the soldiers that forest, mountains and swamp
// take, told in a sentence drawn from that terrain's phrase list.
//
// Prices are computed in 64 bits with exact powers and held at 2^31 - 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gub {

// Supply steps paid so far in the march under way (0 at its start).
extern int16_t Nachschubzaehler;

// A detailed line: written only when sp is Ausfuehrlich.
void MdDetail(int32_t sp, std::string_view Text);

// The price of the next paid step of field f's army: of the marching
// troops c = min(Angreifer, 5 Wagen) ride, the rest w walk;
// trunc(0.2 c 2^n) + trunc(0.2 w 3^n) for n = Nachschubzaehler.
int32_t Nachschubbetrag(int32_t f);

// Tribe sp's army from f pays the step from Quelle into Ziel: free into a
// castle of sp or sp's horde (the counter stays), else the price, and the
// counter rises. False when sp lacks the gold: then the army's
// Bewegungsziel is Quelle and the march stops.
bool Nachschubkosten(int32_t sp, int32_t f, int32_t Quelle, int32_t Ziel);

// The losses of a step of f's army into Aufenthalt, of terrain t: each
// marching man dies on a Random(100) below 2 (forest), 5 (mountains) or 7
// (swamp, not for an army from a swamp; no draws then), with the loss
// sentence to a detailed controller.
void Bewegungsverlust(int32_t t, int32_t f, int32_t Aufenthalt);

// Phrase i of the terrain's phrase list (forest, mountains, swamp), or the
// fixed phrase when the list is shorter.
std::string KonkretesVon(int32_t Terrain, int32_t i);

// Every word of Phrase holding "/" replaced by its part before the "/"
// for n = 1, by the part after it otherwise; words joined by single blanks.
std::string SingularUndPlural(int32_t n, const std::string& Phrase);

}  // namespace gub
