// Rules that several phases, the report and the computer-tribe orders
// evaluate alike: the fighting quality of an army, a tribe's upkeep and the
// forecast of its accounts after the upkeep, population and site totals,
// the overlord's levy and the prices of soldiers and mercenaries, the yield
// cap of a production site, word choice by sex, habitable terrain, medals,
// the average gold of all tribes and the cost of new bazaars.
//
// Only SetzeSonderOrden and BerechneDurchschnittsgold change state. Sums
// over tribes and fields are taken in 64 bits and stored through the
// checked narrowing.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// ---- Armies -------------------------------------------------------------------

// The quality factor of the army on field f: the moral (with the
// controller's medals under Ordenwaermer), experience, armour and weapons
// terms, each raised by the field's mystic switch and its ankhs; the
// controller's rank, kill factor and boost; the army class.
double Soldatenqualitaet(int32_t f);

// ---- Upkeep ---------------------------------------------------------------------

// The tribe's upkeep per turn: gold for soldiers (2 + ZusatzUnterhalt each),
// magicians (100), priests (20) and scientists (5); LE for soldiers,
// magicians and scientists (1 each), priests (2), peasants and slaves (1).
void Stammesversorgung(int32_t sp, int32_t& Goldkosten, int32_t& LEKosten);
// The same with the soldier sum S given (a report that has it already).
void Stammesversorgung(int32_t sp, int32_t S, int32_t& Goldkosten, int32_t& LEKosten);

// The forecast of gold and LE after the upkeep, booked group by group
// (soldiers, magicians, priests, scientists, peasants, slaves), each account
// held at 0 when it runs out with its flag set; then the merchants buy food
// at the tribe's price. Changes no record.
void NachdenAbbuchungen(int32_t sp, int32_t& GoldKonto, int32_t& LEKonto, bool& NotEnoughGold,
                        bool& NotEnoughToFressen, bool& KaufleuteAusland);
// The same with the soldier sum S given.
void NachdenAbbuchungen(int32_t sp, int32_t S, int32_t& GoldKonto, int32_t& LEKonto,
                        bool& NotEnoughGold, bool& NotEnoughToFressen, bool& KaufleuteAusland);

// Peasants, slaves, magicians, priests, scientists, merchants and the
// soldiers of every field sp controls.
int32_t Gesamtbevoelkerung(int32_t sp);

// Production sites of kind Code (1..9) on the fields sp controls.
int32_t GesamtDE(int32_t sp, int32_t Code);

// ---- Levies and prices ----------------------------------------------------------

// Levy per soldier to the overlord: 0 without one, 5 with the war drum or
// the dragon banner, else 10.
int32_t OHAbgabe(int32_t sp);

// Gold per recruited soldier: 20 with an overlord, 10 without; halved with
// the war drum or the dragon banner.
int32_t Soldatengoldkosten(int32_t sp);

// The price of one mercenary of army class Klasse (held to 1..3): the
// market price, by the home field's terrain and moral and the tribe's
// economy index, moderated in a game with moderate prices; 20 for a tribe
// that does not know army classes; halved with the war drum or the dragon
// banner; plus the overlord's levy.
int16_t SoeldnerKosten(int32_t sp, int32_t Klasse);

// ---- Small tests and texts ---------------------------------------------------------

// a when it has at most Laenge characters; else its first Laenge - 1
// characters and "»".
std::string Kurzname(const std::string& a, int32_t Laenge);

// The yield cap in per cent of site kind p (1..9) on field f, at least 80
// with field switch GuteErnte. A field or kind out of range shows an error
// window and gives 0.
int16_t RPErtrMax(int32_t f, int32_t p);

// Game switch SpielistLahm.
bool LahmesSpiel();

// w for a tribe with switch Weiblich, else m (m also for a number that is
// no tribe).
std::string Genus(int32_t sp, const std::string& m, const std::string& w);

// Neither See nor Vulkan.
bool Bewohnbar(int32_t Terrainart);

// ---- Medals -----------------------------------------------------------------------

// The highest graded medal 1..18 the tribe holds, 0 when none.
int16_t HoechsteAuszeichnung(int32_t sp);

// Medals 1..27 the tribe holds.
int16_t Ordenszahl(int32_t sp);

bool UeberhauptEinOrden(int32_t sp);

// Awards medal Sonderorden (1..27) once: a dotted rule, the one-time
// explanation "Orden" (then switch KenntOrden), the explanation
// "Ordensverleihung" with the medal's name, another rule and the medal bit.
// Nothing for a medal already held or a number outside 1..27.
void SetzeSonderOrden(int32_t sp, int32_t Sonderorden);

// ---- Gold and bazaars ------------------------------------------------------------

// all.Durchschnittsgold := the gold of all existing tribes div their number
// (at least 1).
void BerechneDurchschnittsgold();

// The cost of NeuBazare new bazaars beside AltBazare standing ones: with D
// the sum of k for k = AltBazare .. AltBazare + NeuBazare - 1, wood and
// merchants 10 per bazaar + D, gold 200 per bazaar + 20 D. A cost beyond
// 32 bits is given as the largest 32-bit value, so that no stock covers it.
void BerechneBazarKosten(int32_t AltBazare, int32_t NeuBazare, int32_t& Goldkosten,
                         int32_t& Kauflkosten, int32_t& Holzkosten);

}  // namespace gub
