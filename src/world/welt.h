// The world of a new game and its start equipment: terrains and lakes, the
// tribes placed on home fields, home fields and tribes equipped from the
// start templates, names for fields, tribes and clans, one more tribe
// settled by hand, ranges re-equipped, and the start templates loaded from
// and saved to their files (the formats are in game/texttab.h).
//
// Terrains (Terrainart): 1 See, 2 Ebene, 3 Wald, 4 Gebirge, 5 Sumpf,
// 6 Vulkan; See and Vulkan are not habitable. A field is somebody's home
// when its Spielernr is above 0; a tribe has a home when its Feldnr is
// above 0.
#pragma once

#include <cstdint>

#include "game/dekl.h"

namespace gub {

// First argument of Terrainverteilung.
inline constexpr bool WeicheSeen = false;  // lakes are dealt anew
inline constexpr bool FesteSeen = true;    // See fields keep their terrain
// Second argument of Terrainverteilung.
inline constexpr bool BitteNeueSeen = false;  // lakes grow
inline constexpr bool NichtNeueSeen = true;   // no lake grows

// Passes of Zufallsauswahl; the last one lets human-led tribes be neighbours.
inline constexpr int MaxDurchlauf = 5;

// The window "Bitte warten..." (columns 20-60, rows 10-12) for long runs
// over all tribes or fields; ExitBitteWarten closes it.
void InitBitteWarten();
void ExitBitteWarten();

// The number of See fields of 1..FeldOg.
int16_t CountSea();

// Deals the terrain of every field anew (Ebene, Wald, Gebirge and Sumpf,
// each with equal chance; no See, no Vulkan), except See fields when
// SeenBleibenFix. Then, unless KeineNeuenSeen, grows lakes: 3 × 3 blocks
// around random centres, each cell on the map turning See with chance 1/2
// when it has no castle and is nobody's home, until the See fields plus a
// random 0..8 exceed FeldOg div 5 or a block placed no sea.
void Terrainverteilung(bool SeenBleibenFix, bool KeineNeuenSeen);

// A neighbour of field f (keypad directions) is the home of a human-led tribe.
bool NachbarMensch(int32_t f);

// Places every tribe without a home on a random habitable field that is
// nobody's home and equips the field from StandardFeld, in MaxDurchlauf
// passes over a fresh random order of the fields; in the passes before the
// last a human-led tribe takes no field next to another human-led tribe's
// home. Tribes that find no field stay without a home. Shows its progress
// in the window "Initialisiere Datensatz:".
void Zufallsauswahl();

// Field i (at least 1; nothing below) := Feldfuellung, keeping its name,
// home tribe, controller and terrain; the home tribe, when there is one,
// becomes the controller; army class 1 when the template has 0.
void Grundausstattung(int32_t i, const FeldTyp& Feldfuellung);

// Tribe sp := Spielerfuellung, keeping its home field and name; rank 1,
// number sp, WNLevel 20, and the 24 price-profile entries drawn in order as
// 100 - Profilschwankung div 2 + Random(Profilschwankung) (kept in 0..255).
void Spielermachen(int32_t sp, const SpielerTyp& Spielerfuellung);

// Field i without army: controller, castle classes, passage, soldiers,
// morale, armour and weapons 0.
void LeerAusstattung(int32_t i);

// Makes field land the home of the lowest tribe without a home, equipped
// from StandardFeld. Refused with a window and a key (Ok false) when the
// field is not habitable ("Landstrich unbewohnbar!") or every tribe has a
// home ("Kein Stamm vorhanden!"). The caller redraws the map.
void Besiedeln(int32_t land, bool& Ok);

// The naming menu for field Land in a window of 36 columns from column
// Links (the maintenance window's left column), rows 8-19: random names
// for all or the unnamed fields or tribes, each offered for review, or a
// typed name for the field, its home tribe or that tribe's clan.
void Namensgebung(int32_t Land, int32_t Links);

// Asks for a template file (the program directory's GUBSTD.SPL offered;
// the extension made ".SPL") and reads it into Vorlage; "Datei konnte
// nicht geöffnet werden." when it cannot be read. Esc changes nothing.
void Spielereinlesen(SpielerTyp& Vorlage);
// The same for a home-field template (GUBFLD.FLD offered, ".FLD").
void Feldeinlesen(FeldTyp& Vorlage);

// Asks for a file name (the program directory's GUBSTD.SPL offered, used
// as typed) and writes the home tribe of field Land there as a template,
// the old file kept as its backup; nothing when the field is nobody's
// home. "Datei konnte nicht geöffnet werden." when it cannot be written.
void Spielerspeichern(int32_t Land);
// The same for field Land itself (GUBSTD.FLD offered).
void Feldspeichern(int32_t Land);

// The template menu "Neue Werte laden": load one of the four start
// templates, or save field Land or its home tribe as a template; until Esc.
void NeueWerteLaden(int32_t Land);

// The form "Spieler/Felder initialisieren": which templates (S standard,
// else the former high king's) and which scope (0 none, 1 field Land or
// its home tribe, 2 all) to re-equip. Fields re-equipped are only those
// with a controller. Esc changes nothing.
void Neuinit(int32_t Land);

}  // namespace gub
