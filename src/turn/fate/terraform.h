// A field's terrain changed by magic: the spell TERRAFORM (71, phase 90)
// turns any field into another habitable terrain with an earthquake that
// damages castle, sites, army and, on a home field, people; the ring
// Erdenformer (order TF, phase 92) works only on fields that are no home,
// may make a lake, and halves the sites.
#pragma once

#include <cstdint>
#include <string>

#include "turn/fate/zaub.h"

namespace gub {

// Spell 71 on field z.Ziel, controlled by z.Zsp (its lines go to the
// controller; a field without one gets only the news to all).
void Terraformdurchfuehren(const Zauberkontext& z);

// Order TF with a field: needs the ring (switch ErdenformerSch); a field
// off the map or a home field is refused with a line to the tribe.
void TFProc(int16_t sp, std::string c);

// Field f becomes a lake: no castle, army, army class, sites, snake pit or
// gold mine.
void MacheZumSee(int32_t f);

}  // namespace gub
