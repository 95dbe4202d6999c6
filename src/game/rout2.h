// Small shared game routines: the name check through which every new name
// enters the game, the one-line question window, the editor call on a file,
// the explanation of an order a tribe lacks, the spy report with its chance
// test and blur, and the name dumps.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace gub {

// d := a. With Vorlegen the game master may first correct a in the window of
// NamenVorlegen, which shows d's text (or "<keiner>" when d is empty) as the
// old name and Aufforderung as the prompt. A name that begins with "##"
// loses its leading '#' characters and blanks (WithoutCommentMark), so that
// the state file reads it back.
void Nameneintragen(String& d, const std::string& a, bool Vorlegen,
                    const std::string& Aufforderung, bool& Autoname);

// The name check window "Namen überprüfen": returns Name unchanged without
// showing anything while AutoName is true. Otherwise one key, case ignored:
// K edits the name (at most 76 characters, then upper-cased), E the same and
// AutoName := true unless the edit was left with Esc, A AutoName := true and
// the name unchanged, any other key the name unchanged.
std::string NamenVorlegen(const std::string& AlterName, const std::string& Name,
                          const std::string& Aufforderung, bool& AutoName);

// Asks for one line: a window over the whole width from the smaller of row
// 22 and the cursor's row, showing frage and below it a line input of c
// (at most maxlaenge characters, maxviewlaenge visible). The caller tests
// EscPressed afterwards; after Esc c is unchanged.
void StringEingabe(const std::string& frage, std::string& c, uint8_t maxlaenge,
                   uint8_t maxviewlaenge);

// Edits Dateiname in the integrated editor (cursor column 0, screen row
// Bildzeilennr, file line ZeilenNr, both 32-bit, pick list
// saved), then puts back the game's menu and window defaults and its help
// file.
void EditorAufruf(const std::string& Dateiname, int32_t Bildzeilennr, int32_t ZeilenNr);

// ---- Spy report ----------------------------------------------------------------

// Chance weights of Wahrsch.
inline constexpr uint8_t Immer = 21;
inline constexpr uint8_t HaeufigOg = 21;
inline constexpr uint8_t SehrHaeufig = 15;
inline constexpr uint8_t Haeufig = 10;
inline constexpr uint8_t Normal = 6;
inline constexpr uint8_t MaessigSelten = 4;
inline constexpr uint8_t Selten = 3;
inline constexpr uint8_t SehrSelten = 1;

// The chance test of a spy with stake Einsatz: one pass of p := p + (0.9 -
// p) * Haeufigkeit^2 / 442 per halving of the stake (at least one), then
// one draw, which succeeds when at most p or always for a tribe sp with
// switch AllWissendSch. Every test draws. A stake below 1 counts as 1.
bool Wahrsch(int32_t sp, int32_t Einsatz, uint8_t Haeufigkeit);

// Anzahl blurred by up to Anzahl / Trunc(sqrt(Einsatz)) either way (two
// draws), rounded, never below 0 nor beyond the 32-bit range. A stake below
// 1 counts as 1.
int32_t Ungef(int32_t Anzahl, int32_t Einsatz);

// Tribe Sp's spy report on field Ziel and on the tribe at home there, as
// lines to Sp in Md: each item seen with a chance that grows with the stake
// Einsatz (Wahrsch), numbers blurred (Ungef). Nothing for a tribe or field
// number out of range; a home or controller number out of range counts as
// none.
void Spionagebericht(int32_t Sp, int32_t Ziel, int32_t Einsatz);

// ---- Name dumps ------------------------------------------------------------------

// Appends "$" + Landname of every field to GUBNAMF and "$" + Spielername of
// every tribe slot to GUBNAMS in the current directory (each created when
// missing); a failure is shown (Diskfehler) and the next dump goes on.
void GubnamenSchreiben();

// ---- Orders a tribe cannot give ----------------------------------------------------

// The explanation "Keinen solchen Befehl" for tribe sp, with a (its blanks
// made "_") as the parameter: the order a names does not exist for the tribe.
void KeinensolchenBefehl(int32_t sp, const std::string& a);

}  // namespace gub
