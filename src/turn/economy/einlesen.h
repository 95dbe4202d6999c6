// The orders-file reader: phase 2 reads the orders file of the turn into the
// order list, evaluates its meta lines and shuffles the list; phase 4 lets
// tribes resign or take a new leader; phase 5 carries out the rename lines
// in a second pass over the file.
//
// The orders file (all.Aktuellebefehlsdatei in the game directory, with the
// generated tail held for the turn behind it, befdatei) is read trimmed and
// in capitals. "##" lines are comments. A header ("#BEF g t p",
// "#CMP g t p" of this game and turn, or the short "#p") opens the block of
// tribe p; any other '#' line is a meta line and closes an open block; the
// lines of a block are its tribe's orders, ';' starting a comment. Orders
// are stored as "tribe CODE numbers".
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Phase 2: clears every tribe's report switches DUKarte and
// DUStammesverzeichnis, reads the orders file into the order list, echoing
// each stored order and each meta line on the console, and shuffles the
// list (each position swapped with a strictly later one, the generator not
// reseeded). When the message file is not open yet, the message lines the
// meta lines give are kept for EinlesenMeldungenNachreichen.
void Einlesen();

// Writes the message lines that Einlesen kept, in their order, into the
// message file (the turn driver calls it right after the file's first
// line); they are dropped afterwards.
void EinlesenMeldungenNachreichen();

// Phase 4: a tribe with ByeSchalter resigns (a successor's name is drawn and
// the tribe is computer-led from now on); otherwise one with HelloSchalter
// becomes human-led. Both are announced to all tribes.
void SpielerVerabschieden();

// Phase 5: the rename lines "#UMS n name", "#UML f name", "#UMB f name",
// "#UMC c name" and "#UME n name" of the orders file, announced to all
// tribes. An orders file that cannot be opened is reported and no rename
// happens.
void Umtaufen();

// Evaluates one meta line (trimmed, in capitals): "#N n name" and the other
// keywords of MetaKommando; a number may be glued to the keyword ("#N5
// NAME"). Numbers out of range make the line do nothing.
void Namenauswerten(const std::string& line);

// The number 1..21 of the keyword a in MetaKommando (the whole word, '#'
// included); 0 when it is none.
int16_t Kommandonummer(const std::string& a);

// The position (from 1) of the first digit of a; 0 when there is none.
int16_t FindeErsteZiffer(const std::string& a);

// The normal form of an order: '.', ',', ';', '-' made blanks, runs of
// blanks one, the code, then only the leading numbers and blanks of the
// rest; trimmed ("hb 345,100.0 - 1 Angriff" gives "HB 345 100 0 1" when
// already in capitals).
std::string OrdinaryBef(const std::string& c);

// A window "Warnung" with the lines a and b and the footer "<Esc> drücken";
// returns after an Esc the user types (WarteAufGetipptesEsc).
void Warnung(const std::string& a, const std::string& b);

// Drops the kept message lines (for tests).
void ResetEinlesen();

}  // namespace gub
