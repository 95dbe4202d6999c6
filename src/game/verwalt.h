// The record blocks of the administration file, a machine-readable view of
// the game as one tribe (the viewer) may see it, and the standing-orders
// list of a tribe. Block items are gathered into lines of at most 78
// characters by Ergaenze; names are written with "_" for blanks.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

namespace gub {

// The "#Spieler" block of tribe s for the viewer VerglSp: the public items
// of every tribe, the whole record only for s = VerglSp. Nothing when tribe
// s does not exist.
void VerwSpSchreiben(platform::TextFile& v, int32_t s, int32_t VerglSp);

// The "#Feld" block of field f for the viewer VerglSp: the public items of
// every field, the whole record of a field the viewer controls. Nothing for
// a number outside 1..FeldOg.
void VerwFeldSchreiben(platform::TextFile& v, int32_t f, int32_t VerglSp);

// The orders and variants tribe sp has unlocked, joined by ", " in a fixed
// order ("TD, ZW"); Erfolg tells whether there is any. Empty and false for
// a tribe number out of range.
std::string MakeGeheimBefStr(int32_t sp, bool& Erfolg);

}  // namespace gub
