// The marches of the year's HB orders, before the campaigns of the army
// phase. First the spells of illusion, shield, bell and back door take
// effect; then every army with an HB order marches, most experienced
// first, field by field along its route: supplies, terrain losses, rafts
// and the mysterious lake, illusions, hordes, molochs, foreign castles,
// hermitages and the island, or instead a teleport. Afterwards every
// marching army stands at its Bewegungsziel with its campaign kind, and
// ErfRang holds the experience order.
//
// An HB line: tribe, "HB", the army's field f, defenders, mercenary pay,
// the campaign kind 0..4 (Feldzugart := kind + 1), for kind 0 the field
// supported, then the route; its last field is the target. A kind outside
// 0..4 or a supported field off the map leaves the army at home, with the
// game master's line.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// All marches of the year (army phase, step 2).
void Bewegung();

// The four spells, each over the existing tribes in number order: a cast
// tried is removed from the queue.
void Illusionswirkung();   // field switch Illuschalter on the target
void Schirmwirkung();      // shield on the home field, extra adder blood
void Glockenwirkung();     // field switch Glockenschalter on the home field
void Hintertuerwirkung();  // tribe switch HintertuerSchalter

// The march of tribe sp's army from f; HBString is the order from the
// campaign kind on.
void Einzelbewegung(int32_t sp, int32_t f, const std::string& HBString);

// The home army of sp teleports instead of marching, when the spell is
// queued and accepted; AngestrebtesZiel is the route's last field.
bool Teleport(int32_t sp, int32_t f, int32_t AngestrebtesZiel);

// Before Nachfeld (not the target Zielfeld): f's moloch meets a foreign
// colossus and stops the march there.
void Molochwirkung(int32_t sp, int32_t f, int32_t Nachfeld, int32_t Zielfeld, bool& Bewegungshalt);

// Passing Nachfeld: a hermitage of the mystic fields, or a gold purse.
void Mysterienfelderkennung(int32_t sp, int32_t f, int32_t Nachfeld);

// Vonfeld is a lake field of a lake (its lake fields joined through the
// eight neighbours) that touches Nachfeld.
bool Seeverbindung(int32_t Vonfeld, int32_t Nachfeld);

}  // namespace gub
