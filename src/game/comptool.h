// Per-tribe routines many phases share: the enemy and friend memories of a
// computer-led tribe, counts over the fields a tribe controls, the distance
// of two fields, the bidding fee, moving soldiers and adding recruits with
// the mixing of their qualities, the economy index, the pronouns of female
// tribes, random death words and two small tests.
//
// Both memories (Hitliste, Liebesliste) hold ten tribe numbers, 0 empty,
// the newest in slot 10: appending moves slots 2..10 to 1..9 (the oldest
// falls out); removing slot i moves slots 1..i-1 to 2..i and empties slot 1.
// Tribe and field numbers are range-tested; a number out of range counts
// as no tribe or field.
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

// ---- Counts over controlled fields -----------------------------------------------

int16_t KontrollierteLS(int32_t sp);  // fields whose Kontrolleur is sp
int32_t Burgensumme(int32_t sp);      // the castle classes of those fields

// ---- Distance and fees ---------------------------------------------------------------

// The straight-line distance of fields a and b on the map of width Kfg.Breit.
double Entfernung(int32_t a, int32_t b);

// The smaller of Einsatz and a tenth of a (cut to a whole number).
int32_t Bietgebuehr(int32_t a, int32_t Einsatz);

// ---- Armies -----------------------------------------------------------------------------

// Moves min(Menge, soldiers of Von) soldiers (none for a Menge below 0) to
// Nach; Nach's experience, moral, weapons, armour and drunkenness become the
// means weighted by head count, and its army points rise towards Von's.
void SoldatenVerlegen(int32_t Von, int32_t Nach, int32_t Menge);

// Adds Neusoldaten recruits to field burg's army: an empty army starts at
// moral 50; experience, armour, weapons and drunkenness are diluted.
void SoldatenZufuegen(int32_t burg, int32_t Neusoldaten);

// ---- Memories of a computer-led tribe ----------------------------------------------------

void WegAusLiebesliste(int32_t sp, int32_t Opfer);  // every Opfer off sp's friend list
void BereinigeHitliste(int32_t sp, int32_t Opfer);  // the first Opfer off sp's enemy list (sp existing)

// For two existing, different tribes: Opfer off sp's enemy list when it is
// there; otherwise Opfer appended to the friend list.
void IndieLiebesliste(int32_t sp, int32_t Opfer);

// Opfer off sp's friend list; then, for two existing, different tribes,
// Opfer appended to the enemy list.
void HitlisteErgaenzen(int32_t sp, int32_t Opfer);

// The oldest existing friend (enemy) of sp when it is not sp; else the
// first existing tribe other than sp among positions 1..SpielerOg - 1 of a
// fresh random permutation (Zufall); else the last number looked at (0 when
// none).
int32_t LiesLiebling(int32_t sp);
int32_t LiesHitlistenSpitze(int32_t sp);

// ---- Economy index --------------------------------------------------------------------------

void ErhoeheWI(int32_t sp, int32_t a);  // index + a % of the way to 99
void SenkeWI(int32_t sp, int32_t a);    // index less a %

// ---- Words ------------------------------------------------------------------------------------

// The pronoun or article Pron for tribe sp: unchanged for a male tribe; for
// a female one its feminine form (ER SIE, SEINER IHRER, IHM IHR, IHN SIE,
// SEINES IHRES, SEINEM IHREM, SEINEN IHREN, SEIN IHR, DER DIE, DESSEN DEREN,
// DES DER, DEM DER, DEN DIE, DIESES DIESER), lower case with a capital first
// letter when Pron began with one.
std::string Pronomen(int32_t sp, const std::string& Pron);

// A random death word of the phrase list GUBTODE, "getötet" when it is empty.
std::string GibTod();

// Entry Nr (from 1) of a phrase list; the list's current line stays.
std::string PhraseEntry(TextListe T, int32_t Nr);

// ---- Small tests ----------------------------------------------------------------------------

// sp is a tribe that is human-led or has its report printed: it gets full texts.
bool Ausfuehrlich(int32_t sp);

// Marks a tribe as publicly known (switch OeffStammVorhanden): the home
// tribe of field n for n >= 1, tribe -n for n <= 0; nothing when that is
// no tribe.
void CryExistenz(int32_t FeldOderSpieler);

}  // namespace gub
