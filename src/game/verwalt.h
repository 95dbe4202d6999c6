// The record blocks of the administration file, a machine-readable view of
// the game as one tribe (the viewer) may see it, and the standing-orders
// list of a tribe. Block items are gathered into lines of at most 78
// characters as Ergaenze gathers them; names are written with "_" for
// blanks; lines end in a line feed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// The blocks of every tribe 1..SpielerOg, then of every field 1..FeldOg, as
// a stranger sees them: one who is none of the tribes and controls none of
// the fields. Taken once, they serve the files of every viewer.
struct Fremdbloecke {
  std::string Text;                   // the blocks one after another
  std::vector<std::size_t> Spieler;   // [s]: where tribe s's block begins; [SpielerOg + 1]: the fields'
  std::vector<std::size_t> Felder;    // [f]: where field f's block begins; [FeldOg + 1]: the end
};

Fremdbloecke FremdbloeckeNehmen();

// What VerwSpSchreiben for every tribe and then VerwFeldSchreiben for every
// field write for the viewer VerglSp, from the blocks b of a game unchanged
// since: the strangers' blocks are b's, only the viewer's own tribe and the
// fields it controls (its Tally) are written anew.
void VerwBloeckeSchreiben(platform::TextFile& v, const Fremdbloecke& b, int32_t VerglSp);

// The orders and variants tribe sp has unlocked, joined by ", " in a fixed
// order ("TD, ZW"); Erfolg tells whether there is any. Empty and false for
// a tribe number out of range.
std::string MakeGeheimBefStr(int32_t sp, bool& Erfolg);

}  // namespace gub
