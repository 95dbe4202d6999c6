// The rules library's small shared rules: the random generator and the
// random permutation, dice expressions, counts of tribes, spells and
// soldiers, level caps, the market price of a product for a tribe, gold
// booking; and the naming of tribes, fields and clans in the four German
// cases, the zero/one/many text, rank titles, terrain map letters and two
// text routines of the orders reader.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace gub {

// ---- Random generator --------------------------------------------------------
// One 32-bit generator: every draw first steps the seed to
// seed * 134775813 + 1 (mod 2^32). Draws happen one at a time in the order
// the rules write them.

extern uint32_t RandomSeed;

// The time of day as the generator takes it: hour × 256 + minute in the
// low 16 bits, second × 256 + hundredths in the high 16 bits.
uint32_t TimeSeedValue();

// Folds the time value into the seed. Folding instead of replacing keeps
// calls within one hundredth apart.
void Randomize();

// A whole number uniform in 0..n - 1: (seed * n) div 2^32; 0 for n <= 0
// (the seed still steps).
int32_t Random(int32_t n);

// A real uniform in [0, 1): seed / 2^32.
double Random();

// Out.size() draws of Random(n) in a row, exactly as that many calls give
// them (a script served first): for loops that draw per unit by the million.
void RandomFill(int32_t n, std::span<int32_t> Out);

// For tests: the next draws take these values in [0, 1) in turn, as if the
// generator had reached the seed value × 2^32 (Random(n) gives
// Trunc(value × n)); then it goes on from the last one. An empty script
// ends a script.
void ScriptRandom(const std::vector<double>& draws);
std::size_t ScriptedRandomLeft();  // scripted draws not yet taken

// Reseeds, then fills RndZahl[1..n] with a random permutation of 1..n that
// is one single cycle (each position i < n swapped with a strictly later
// one); n <= 1 leaves the identity. n above 8100 is a ProgramError.
void Zufall(int32_t n);

// ---- Dice --------------------------------------------------------------------

// The value of a dice expression ("4W3+6"): terms joined by "+" and "-",
// each a number or a count, "W" and a side count; each die is
// Trunc(sides * Random) + 1. Cut to 20 characters, trimmed, upper-cased.
// A dice count outside 0..255 is a ProgramError.
int32_t Dice(const std::string& Anweisung);

// ---- Counts and caps -----------------------------------------------------------

int16_t Spielerzahl();                      // existing tribes
int16_t Echtspielerzahl();                  // existing human-led tribes (switch 1)
int16_t Sippenspielerzahl(int32_t Clan);    // existing tribes of the clan; 0 for clan <= 0
int32_t Soldatensumme(int32_t sp);          // soldiers of the fields sp controls
int16_t Spruchzahl(int32_t sp);             // leading non-zero places of Spruch[1..5]
int16_t Spruchrollenzahl(int32_t sp);       // leading non-zero places of Spruchrolle[1..20]
int16_t ZaubiIndex(int32_t Nummer);         // first place in Zaubi[1..Spellanzahl]; 0 none
int16_t MaxWN(int32_t sp);                  // 120 with switch 112 (LabyrinthSch), else 99
int16_t MaxMN(int32_t sp);                  // 99
int16_t MystikOg();                         // TruncUp(sqrt(FeldOg) / 1.5)

// ---- Prices and gold -------------------------------------------------------------

// The price of Menge units of product ProduktCode (1..24) for tribe Stamm:
// base price over the harvest index to the product's exponent, times the
// tribe's price profile and the market factor, for products 1..9 divided
// by the yield factor of the home field's terrain (skipped where there is
// none: See, Vulkan, a terrain never set); under game switch 15 the unit
// price is rounded to a whole number of at least 1; times Menge. A harvest
// index of 0 becomes 100 in the game record.
double RealPreis(int32_t Stamm, int32_t ProduktCode, int32_t Menge);

// RealPreis truncated towards zero.
int32_t Preis(int32_t Stamm, int32_t ProduktCode, int32_t Menge);

// Gold += Goldohren; Zinsgold += Goldohren * Goldboerse / 100 truncated
// towards zero. Every gold income that feeds the gold exchange. Gold is
// held at its 32-bit bounds, and the share is that of the gold booked;
// Zinsgold is held likewise.
void IncGold(int32_t sp, int32_t Goldohren);

// ---- Names in the four cases --------------------------------------------------------

// Cases are numbered Nominativ 1 .. Akkusativ 4 (konst.h).

// The case markers, index 1..4 (0 unused).
extern const std::array<std::string_view, 5> Fallkuerzel;

// Terrain map letters, index Terrainart 1..6: ≈ ≡ Ω √ ░ V; 0 (a terrain
// never set) '?'.
extern const std::array<char, 7> Terr;

// Name text a in case Fall (1..4): per word the form after "|N", "|G",
// "|D" or "|A" ('~' standing for the default form before the first '|'),
// trailing punctuation kept behind it; words joined by single blanks.
// Another case shows "Falscher Kasus" and gives "Murks: " + a.
std::string KasusName(const std::string& a, int32_t Fall);

// Field Nr's name in the case; "<Nr>" when unnamed. No range test.
std::string FbnOhneNr(int32_t Nr, int32_t Fall);
// As FbnOhneNr, with " (Nr)" behind a name. No range test.
std::string FbnOhnePruefung(int32_t Nr, int32_t Fall);
// FbnOhnePruefung for Nr in 1..FeldOg; otherwise a screen line, a key wait
// and "Schietfeld " + Nr.
std::string Fbn(int32_t Nr, int32_t Fall);

// Tribe Nr's name in the case; the bare number when unnamed. No range test.
std::string SbnOhnePruefung(int32_t Nr, int32_t Fall);
// SbnOhnePruefung for Nr in 1..SpielerOg; otherwise a screen line, a key
// wait and "Schietfeld " + Nr.
std::string Sbn(int32_t Nr, int32_t Fall);

// Clan Nr's name in the case, with " (Nr)" when MitNr; the bare number when
// unnamed. A clan outside 1..SippenOg shows "Clan out of Bounds: " + Nr
// and gives the bare number.
std::string Sibn(int32_t Nr, int32_t Fall, bool MitNr);

// The title of rank Rang (0..7): female with tribe switch 132 (Weiblich).
std::string RangName(int32_t sp, int32_t Rang);

// The title of tribe sp's rank; a rank above the highest (an edited or
// loaded state) bears the highest title.
std::string Rangtitel(int32_t sp);

// The map letter of field f's terrain; Terr[0] for a terrain outside 1..6.
char TerrainKuerzel(int32_t f);

// Nullzahl for 0, Einzahl for 1, Mehrzahl for more, the first "#" replaced
// by Wert. A negative Wert shows an error window and gives
// "MISTWERT WAR " + Wert + "!".
std::string Plural(int32_t Wert, const std::string& Nullzahl, const std::string& Einzahl,
                   const std::string& Mehrzahl);

// ---- Text routines of the orders reader ----------------------------------------------

// a trimmed, then ".", ",", ";" and "-" made blanks, then runs of blanks
// made one blank.
std::string StripColons(const std::string& a);

// Reads lines (RNC, trimmed) from the current line of an open file until
// one begins with suchbegriff (upper case) followed by a blank or its end;
// flag tells whether one was found, Suchergebnis is the last line read.
// At least one line is read; the search ends at the end of the file.
void Suche(platform::TextFile& Textdatei, const std::string& suchbegriff, bool& flag,
           std::string& Suchergebnis);

}  // namespace gub
