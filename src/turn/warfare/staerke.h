// The arithmetic of the army model: which troops of a field's army march and
// which stay, the strength of an army at home (mode 0) or on the march
// (mode 1) with its castle and its supporters, the split of a loss between
// soldiers and mercenaries and its wording, the blurred troop count, the
// neighbourhood of two fields, the order in which the armies act, the
// clearing of a field and the retreat of the weaker of two armies.
//
// Strengths are computed in 64 bits and held within ±(2^31 - 1). A field's
// supporters are the fields g with Unterstuetzter(g) = f; they are found
// through the ascending list of fields whose Unterstuetzter is not 0, which
// SetzeUnterstuetzter keeps and UnterstuetzerErfassen builds from the
// records (the army phase does that at its start).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gub {

struct SpielerTyp;

// A tribe's record as the army phase reads it: a stored number of 0 or
// outside 1..SpielerOg is nobody and reads as an empty tribe.
const SpielerTyp& GelesenerStamm(int32_t sp);

// Field numbers 1..FeldOg in the order the armies act (index 0 unused);
// filled by ErfahrungsOrdnung.
extern std::vector<int16_t> ErfRang;

// ---- Supporters ---------------------------------------------------------------------

// feld[f].Unterstuetzter := Ziel, the list of supporting fields kept.
void SetzeUnterstuetzter(int32_t f, int32_t Ziel);

// The list made anew from the records (after they were set elsewhere).
void UnterstuetzerErfassen();

// Fields g in ascending order with Unterstuetzter(g) = f and
// Bewegungsziel(g) = Ziel.
std::vector<int16_t> Unterstuetzer(int32_t f, int32_t Ziel);

// ---- Troops and strength ---------------------------------------------------------------

// Marching troops: Max(0, Soldaten + Soeldner - Verteidiger).
int32_t Angreifer(int32_t f);

// The army's own strength without castle; mode 0 the garrison, 1 the
// marching troops. A mode-0 value beyond 32 bits shows four error windows
// and is held at the bound.
int32_t EinzelstaerkeOhneBurg(int32_t f, int32_t FZCode);

// With castle and zombies (mode 0); a garrison of strength 0 has 1.
int32_t Einzelstaerke(int32_t f, int32_t FZCode);

// The own part without castle and the supporters marching with it (mode
// 1: to its target) or to it (mode 0).
int32_t GesamtstaerkeOhneBurg(int32_t f, int32_t FZCode);

// As GesamtstaerkeOhneBurg with the castle on the own part.
int32_t Gesamtstaerke(int32_t f, int32_t FZCode);

// Staerke doubled when the controller of home field f exists and was
// warned of Gegner.
void BeruecksichtigeWarnung(int32_t f, int32_t Gegner, int32_t& Staerke);

// Takes a loss of Gesamtverlust from the marching troops (mode 1) or the
// garrison (mode 0, Verteidiger falls too); mercenaries die 1.3 times as
// often as their share. A loss beyond the victims present takes them all.
void Verlustverteilung(int32_t f, int32_t FZCode, int32_t Gesamtverlust, int32_t& Verlustsoldaten,
                       int32_t& Verlustsoeldner);

// "0 Gubs", "1 Soldatengub", "3 Soldatengubs und 1 Söldner", "5 Söldner".
std::string Verluststring(int32_t ToteSol, int32_t ToteSoe);

// Soldis rounded down to 10, 50 or 200, plus one unit when Random(2) is 1.
int32_t UngefaehrSoldis(int64_t Soldis);

// x and y are different fields that touch (eight neighbours, no wrap).
bool Benachbart(int32_t x, int32_t y);

// Fills ErfRang: armies with soldiers first, by falling experience, then
// falling moral, ties by Random(100) < 50 in the exchange sort's sequence.
void ErfahrungsOrdnung();

// Wipes field f clean of its army, castle, hideout and sites.
void AusUndVorbei(int32_t f);

// The army of bf (tribe bsp) gives way to the army of af (tribe asp): it
// stays home, and its supporters turn back with it.
void Zurueckdraengung(int32_t asp, int32_t af, int32_t bsp, int32_t bf);

// Resets the supporter list and ErfRang (for tests).
void ResetStaerke();

}  // namespace gub
