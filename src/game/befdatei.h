// The orders file of the turn being evaluated as the turn reads it: the file
// as the game master typed it and, behind it, the tail that the order
// generator made for computer-led tribes and tribes without orders. The tail
// is held in memory until the new state is saved, and only then written
// into the file, in the same group as the state and the message file
// (platform::CommitGroup): a turn stopped before the save leaves the file
// as typed, and a turn run again generates its tail anew.
#pragma once

#include <string>

#include "platform/files.h"

namespace gub {

// The generated tail of this turn, its lines ended by '\n' ("" none).
extern std::string Computeranhang;

// The orders file's bytes (GibBefehlsdateinamen) with Computeranhang behind
// them: a final ^Z dropped and the last line ended first, so that the tail
// never joins a typed line. Empty with the code pending when the file
// cannot be read.
std::string BefehlsdateiMitAnhang();

// Opens the orders file with its tail for reading; a failure leaves its
// code pending and f closed.
void BefehlsdateiOeffnen(platform::TextFile& f);

// Writes the orders file with its tail into the pending group; nothing when
// there is no tail. False with the code pending when it cannot be written.
bool AnhangVormerken();

}  // namespace gub
