// The text tables read at start-up: the spell table "GUBSPELL", the nine
// phrase lists that colour the turn's messages and the head of every
// report's first page; and the readers of the start templates of a tribe
// (".SPL") and of its home field (".FLD"), which the template editor uses
// too. The tables and lists are the globals of dekl.h.
//
// Spell table (program directory, text): lines with "##" in the first two
// columns are comments; every other line, a blank one included, belongs to
// a spell. Two lines per spell: the number and the name (the rest of the
// line, trimmed, cut to 20); then magic level, snake-blood cost, number of
// order parameters, a word whose first character is the character
// (Aggressiv '+', Friedlich '-') and optionally "SV" in any case
// (SelbstVerbot). Numbers are read by StringWert (0 when missing).
//
// Phrase list (each list and the page head): one phrase per line, trailing
// blanks dropped; a line whose trimmed text begins with "##" is a comment;
// every other line, a blank one included, is a phrase. The line break that
// ends the file's last line starts no phrase of its own.
//
// Start template: every line without "##" in the first two columns is
// upper-cased; its first word, without one leading '#', is the keyword,
// the rest holds the values (StringWert); unknown keywords are ignored and
// a later line wins. Tribe keywords: BAUERN, SKLAVEN, WISSENSCHAFTLER,
// MAGIER, PRIESTER, KAUFLEUTE, BAZARE, WIRTSCHAFTSKLIMA (Wirtschaftsindex),
// SCHWEINE, PRODUKT i n (PV[i], i 1..24), GOLD, SPRÜCHE and up to 5 spell
// numbers, ROLLEN and up to 20 scroll numbers, MN, WN, GLAUBE,
// GUNSTBEWEISE, AC-BEFEHLE (Warnungen), STEUERSATZ, SCHALTER b v (switch
// byte b 1..30). Field keywords: PRODSTÄTTE i n (i 1..9), BURG (castle
// class and fighting castle class), SOLDATEN, RÜSTUNG, WAFFEN, MORAL,
// ERFAHRUNG, KATAPULTE, BRANDPFEILE, KARREN (Wagen), SCHALTER b v (byte b
// 1..10). A value beyond its field's width is stored at the nearest bound:
// the files are edited by hand, and a wrong value must not end the program.
//
// The template writers produce, in this order and spelling, one line each:
// tribe: "Bauern n", "Sklaven n", "Wissenschaftler n", "Magier n",
// "Priester n", "Kaufleute n", "Bazare n", "Wirtschaftsklima n",
// "Schweine n", "Gold n", "Produkt i n" for every product with a stock
// above 0, "Sprüche" and the spells above 0, "Rollen" and the scrolls above
// 0, "MN n", "WN n", "Glaube n", "Gunstbeweise n", "AC-Befehle n",
// "Steuersatz n"; field: "Burg n", "Soldaten n", "Moral n", "Erfahrung n",
// "Rüstung n", "Waffen n", "Katapulte n", "Brandpfeile n", "Karren n",
// "Prodstätte i n" for sites 1-5, 8 and 9 above 0. Switch bytes are never
// written.
#pragma once

#include <cstdint>
#include <string>

#include "game/dekl.h"
#include "ui/listtool.h"

namespace gub {

// Zaubi[1..Spellanzahl] := the spells of GubProgrammPfad/GUBSPELL. Erfolg
// is false only when the file cannot be opened; then Zaubi is unchanged and
// Spellanzahl is 1. Comment lines after the last spell add one entry of
// number 0. Reading stops after 100 spells, with an error window.
void Spellseinlesen(bool& Erfolg);

// T := the phrases of file Dateiname (the old list freed), Anzahl their
// number, T on the first one; nil and 0 when there are none. A file that
// cannot be opened: the error window Dateiname + " nicht gefunden.",
// Erfolg false, Anzahl 0, T unchanged.
void Vonseinlesen(const std::string& Dateiname, TextListe& T, int16_t& Anzahl, bool& Erfolg);

// The phrase lists of the program directory, each by Vonseinlesen.
// Erfolg is false when a list could not be read.
void Bewegungsvonseinlesen(bool& Erfolg);  // GUBVONWA, GUBVONGE, GUBVONSU
void ZaubiVonseinlesen(bool& Erfolg);      // GUBZVON
void KWVonseinlesen(bool& Erfolg);         // GUBKWVON
void XPVonseinlesen(bool& Erfolg);         // GUBXPVon
void TodeVonsEinlesen(bool& Erfolg);       // GUBTODE
void Schimpfeinlesen(bool& Erfolg);        // GUBCVON
void Spionvonseinlesen(bool& Erfolg);      // GUBSPVON

// GubkopfListe and GubkopfUmfang := the lines of the file named
// Kfg.Gubkopfdateiname exactly as configured (a bare name is looked up in
// the current directory).
void Gubkopfeinlesen(bool& Erfolg);

// Sp := the tribe template of file SpielerDSName, on a zero-filled record.
// A file that cannot be opened leaves Sp untouched with Erfolg false;
// otherwise Erfolg tells that no input/output error is pending at the end.
void LowLevelSpielereinlesen(const std::string& SpielerDSName, SpielerTyp& Sp, bool& Erfolg);

// The same for a home-field template into F.
void LowLevelFeldeinlesen(const std::string& FeldDSName, FeldTyp& F, bool& Erfolg);

// Writes Sp as a tribe template to file SpielerDSName (through the safe
// rewrite: the file changes only when the new one is complete). Erfolg
// false when it could not be written; no message.
void LowLevelSpielerschreiben(const std::string& SpielerDSName, const SpielerTyp& Sp,
                              bool& Erfolg);

// The same for a home-field template from F.
void LowLevelFeldschreiben(const std::string& FeldDSName, const FeldTyp& F, bool& Erfolg);

}  // namespace gub
