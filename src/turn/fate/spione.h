// Spies, phase 120 ("Spionage"): the permanent spies report first (and the
// club scouts of mission 3's holder), then this year's SP orders send a
// spy with gold to a field; the more gold, the likelier and richer the
// report (game/rout2.h, Spionagebericht). A spy with 1000 gold or more may
// settle in the field as a permanent spy of the tribe (at most
// MaxDauerspion, the oldest pushed out by a sixth).
#pragma once

#include <cstdint>

namespace gub {

// First step of phase 120: per existing tribe, each permanent spy reports
// on its field and is caught when its age passes 6 + 6 R; the holder of
// mission 3 hears from three other tribes' home fields. A spy on a field
// off the map is skipped.
void Dauerspione();

// Second step of phase 120: every SP order (field, gold) in list order.
// A field off the map makes the order do nothing, with the game master's
// line; a tribe that does not exist gets that line too.
void Spionage();

// The message to sp of a spy caught in field Ziel.
void WarnixmitSpion(int32_t sp, int32_t Ziel);

}  // namespace gub
