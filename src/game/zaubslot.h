// The year's spell slots of a tribe, its spell scrolls and the casting test.
//
// Spell slots: ActiveSpell[1..5] of (spell number, parameter), number 0 an
// empty slot; a spell number occurs at most once among them. The parameter
// is a field for spells with a target. Scrolls: Spruchrolle[1..20], 0 empty.
#pragma once

#include <cstdint>

namespace gub {

// True and the parameter of the first slot holding the spell; false when
// none does.
bool GetTheSpell(int32_t sp, int32_t SpellCode, int32_t& Param);

// Param := 0; then true with the number and parameter of the first slot in
// use, false when all are empty.
bool GetFirstSpell(int32_t sp, int32_t& SpellCode, int32_t& Param);

void EraseFirstSpell(int32_t sp, int32_t SpellCode);  // empties the first slot holding it
void EraseAllSpells(int32_t sp);

// Puts the spell with its parameter (both held to 16 bits) into the first
// empty slot; a spell already collected this year is refused with a
// message and keeps its first parameter. Nothing when no slot is free.
void AddTheSpell(int32_t sp, int32_t SpellCode, int32_t Param);

// Puts the spell into the first empty scroll place; nothing when all are in use.
void AddARoll(int32_t sp, int32_t SpellCode);

// The casting test of a collected spell; Ziel := its parameter. Refused with
// a message to the caster: a number the spell table lacks, a target spell
// without a field (a peaceful one without SelbstVerbot acts on the home
// field instead), an aggressive spell on an uncontrolled field or while the
// advisers are paralysed, too little Natternblut. Chance MN + 50 - MinMN,
// lowered against a victim of higher magic level; success when the chance
// is at least Random(100), or always with Kohlrabi (then used up). Success
// pays the Natternblut; a victim with the magic mirror sees the caster and
// counts it as an enemy. Failure may be noticed by the victim of an
// aggressive spell. Refusals (but for an unknown number and paralysed
// advisers) and failures empty the slot.
bool TryTheSpell(int32_t sp, int32_t SpellCode, int32_t& Ziel);

}  // namespace gub
