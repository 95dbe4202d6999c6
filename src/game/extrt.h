// The names of a game's turn files, computed in one place from the game
// number, the turn number and game switch 11 (ZugNummerIstKorrekt), so that
// every module agrees on them; the search for the newest state file; the
// normalising of the two configuration names; the print width both margin
// pairs leave.
//
// A name is the game directory Kfg.PfadSpielD as configured ('\' taken as
// '/'), '/' and the file name; only the file name is upper-cased. Turn files
// are named "S", game number mod 1000 and "Z", turn number mod 1000 (three
// digits each, leading zeros) and ".GUB", ".MLD" or ".BEF". A turn number
// outside the 16-bit range is a ProgramError.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// The state file of the current turn (all.Zugnr).
std::string GibSpieldateinamen();

// The message file of the turn being evaluated: all.Zugnr, plus 1 while
// game switch 11 is not set.
std::string GibMeldNamen();

// The orders file of the turn being evaluated (as GibMeldNamen), one turn
// later for NaechsteBefdatei; with MitCheckung and that file absent, the
// default orders file "GUBBEFS" of the game directory, whether it exists
// or not.
std::string GibBefNamen(int Befdatei, bool MitCheckung);

// The orders file in use: the game directory and all.Aktuellebefehlsdatei.
std::string GibBefehlsdateinamen();

// The full name of the newest "*.GUB" file of the game directory by its
// file time (to the 2 seconds of the packed time; of equal times the first
// in name order wins), its name as found; empty when there is none.
std::string NeuesterDatensatzName();

// KonfName := its bare name (no directory, no extension) + ".KFG", and
// Kfg.PrintKfg := its bare name + ".DRT", both upper-cased.
void NormalisiereKonfNamen();

// min(RechterRand, RechterModemRand) - max(LinkerRand, LinkerModemRand),
// held at the bounds of its 16 bits.
int16_t MindestDruckbreite();

}  // namespace gub
