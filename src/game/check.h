// The tests that run before a turn is evaluated: the syntax test of the
// orders file against the syntax table "GUBCHECK" of the program directory,
// and the integrity test of home fields and tribes. Also the parser and the
// builder of the orders-block header lines "#BEF" and "#CMP", which the
// orders reader, the order generator and the print step share.
//
// GUBCHECK: "##" lines are comments; every other line is upper-cased and
// describes one order code: the code, the most orders with it per tribe
// block, the most with it and the same first parameter per block, then one
// tag per allowed parameter ("&NR0", "&LS", …; any other word accepts every
// value). The first line whose first word is the code describes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/listtool.h"

namespace gub {

// ---- Result codes of the syntax test (0: passed) --------------------------------

constexpr int16_t DateiNichtZuOeffnen = 1;                // the orders file cannot be opened
constexpr int16_t PrueflisteNichtEingelesen = 2;          // GUBCHECK cannot be opened
constexpr int16_t UngueltigeSpielerNr = 3;                // header of a dead tribe, another game or turn
constexpr int16_t BefehlGipsNich = 4;                     // the code is not in the table
constexpr int16_t ZuvielBefehle = 5;                      // the tribe has MaxZuege orders already
constexpr int16_t ZuvielGleicheBefehle = 6;               // too many of the code in the block
constexpr int16_t ZuvielGleicheBefehleMitErstParam = 7;   // ... with the same first parameter
constexpr int16_t Syntaxfehler = 8;                       // a code of more than two letters, a bad parameter
constexpr int16_t ZuvieleParameter = 9;                   // more parameters than tags

// Set by FileTesting: the game master left the test with Esc. The result is
// then 0 but the file did not pass, and the turn must not go on.
extern bool FileTestingAbgebrochen;

// Tests the orders file Dateiname line by line, echoing it on the console
// (the current text window), and stops at the first error: Fehlernr gets
// its code, FehlerhafteZeile the number of the last line read (from 1,
// every physical line counted). While it runs a blank pauses ("<TASTE
// DRÜCKEN>") and Esc abandons (Fehlernr 0, FileTestingAbgebrochen). When the
// whole file passed, the existing tribes without orders are listed.
// Orders beyond the 50 block entries count as too many (code 5), whatever
// MaxZuege says.
void FileTesting(const std::string& Dateiname, int16_t& Fehlernr, int32_t& FehlerhafteZeile);

// Tests that every field's home tribe lives there and every tribe's home
// field names it; DatenOk := no finding. The findings are shown in
// Warnfenster.
void IntegrityCheck(bool& DatenOk);

// Shows the lines in a centred window of the screen's width (scrollable when
// they do not fit) with a warning sound, until Esc.
void Warnfenster(TextListe WarnListe);

// Appends a to the error list T (resting on its last line); once the largest
// free memory block is below 25000 bytes, the line "Mehr Fehler haben leider
// keinen Platz mehr!" instead, and nothing after it.
void Zeiledran(TextListe& T, const std::string& a);

// The tribe a header line names: 0 for a line not beginning with '#'; for
// "#BEF" and "#CMP" (case ignored, blanks allowed after '#') followed by
// game, turn and tribe, separated by runs of '/', ',', ';', '-', '|' and
// blanks, the tribe number, or -1 when the game is not all.Spielnr or the
// turn not ZugNr; for any other '#' line the leading integer after the '#'
// (0 when none). Numbers beyond 16 bits are held at its bounds.
int16_t Befehlseinleitung(const std::string& a, int32_t ZugNr);

// The tribe number a head line names, whatever its game and turn (as
// Befehlseinleitung otherwise).
int16_t BefehlseinleitungSpieler(const std::string& a);

// The leading integer of a text (blanks before it skipped, an optional
// sign), in 64 bits and held at +-10^15, so that no number written in an
// orders file overflows and none opens a window as StringWert does for long
// ones; 0 when there is none.
int64_t LeadingInteger(std::string_view s);

// "#BEF" ("#CMP" when Bitgub), then all.Spielnr, Zugnr and sp, each after a
// blank.
std::string GibBefehlseinleitung(int32_t sp, int32_t Zugnr, bool Bitgub);

}  // namespace gub
