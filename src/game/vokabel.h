// The game's fixed vocabulary: names and codes of products, production
// sites, terrains, ranks, passage rules and medals, the numeric tables of
// prices, yields, recipes and mercenary costs, and the setup values that
// the setup file may replace. Product code p is the index of PV, Ernte,
// MarktFaktor, VerkVerh and Preisprofil.
#pragma once

#include <cstdint>
#include <string>

#include "game/konst.h"

namespace gub {

// ---- Names ---------------------------------------------------------------

using TerrainNameTyp = RangeArray<std::string, 0, 6>;  // texts of 7
using RangNameTyp = RangeArray<std::string, 0, 7>;     // texts of 15

extern const RangeArray<std::string, 0, 24> ProdName;     // texts of 20; 0 is gold
extern const RangeArray<std::string, 1, 24> ProdKuerzel;  // two letters
extern const RangeArray<std::string, 1, 9> ProdStName;    // site i makes product i; 6, 7 empty
extern const RangeArray<std::string, 1, 9> ProdStKuerzel;
extern const TerrainNameTyp TerrainName;  // 0 "???" for a terrain never set
extern const RangNameTyp MannRangName;
extern const RangNameTyp FrauRangName;  // with tribe switch Weiblich
extern const RangeArray<std::string, 0, 4> DZBez;  // passage rules (Durchzugstatus)
extern const RangeArray<std::string, 1, 27> Ordensname;  // texts of 60, with article
extern const RangeArray<std::string, 1, 6> ThaumZutat;   // riddle digits 1..6

// Sub-chiefs from which a free tribe holds a rank.
inline constexpr RangeArray<int16_t, 0, 7> Ranggr = {{0, 0, 1, 3, 5, 7, 9, 1024}};

// Letters of the army classes 1 normal, 2 veteran, 3 elite.
inline constexpr RangeArray<char, 1, 3> HKlassenkuerzel = {{'N', 'V', 'E'}};

// The score from which graded medal i is awarded.
inline constexpr RangeArray<int32_t, 1, 18> Ordensgrenze = {
    {1000, 5000, 10000, 25000, 50000, 75000, 100000, 200000, 300000, 400000, 500000, 750000,
     1000000, 2000000, 3000000, 5000000, 10000000, 25000000}};

// Spell numbers a concubine may hand over as scrolls.
inline constexpr RangeArray<int16_t, 1, 5> Konkubinenrolle = {
    {HintertuerZ, TeleportZ, GiftZ, ZelvornsGnadeZ, ZelvornsZornZ}};

// ---- Numeric tables (terrain index 1..6 as in TerrainName) ----------------

using VermehrungsfaktorTyp = RangeArray<double, 1, 6>;

// Yearly growth factor of peasants and pigs by home terrain.
inline constexpr VermehrungsfaktorTyp VFaktor = {{0.0, 1.08, 1.06, 1.04, 1.05, 0.0}};

// Mercenary cost factor by home terrain.
inline constexpr RangeArray<double, 1, 6> SoeldnerTerrMod = {{1.0, 0.8, 1.2, 1.0, 0.9, 0.0}};

// Mercenary base price by army class.
inline constexpr RangeArray<int16_t, 1, 3> SoeGrundpreis = {{20, 40, 80}};

// Per product: [1] base price, [2] harvest exponent.
inline constexpr RangeArray<RangeArray<double, 1, 2>, 1, 24> Preistabelle = {{
    {{15, 1.3}},      {{5, 1.2}},       {{20, 1.4}},      {{30, 1.6}},
    {{100, 2.0}},     {{10, 1.8}},      {{36.14625, 4.0}}, {{40, 1.5}},
    {{50, 1.7}},      {{200, 1.4}},     {{600, 1.3}},     {{1000, 1.5}},
    {{1000, 1.2}},    {{50, 1.2}},      {{15000, 1.6}},   {{20000, 1.3}},
    {{40000, 1.1}},   {{30000, 1.1}},   {{18000, 1.1}},   {{100, 1.2}},
    {{3000000, 1.1}}, {{1000000, 1.2}}, {{2000000, 1.1}}, {{1500000, 1.4}},
}};

// Market fluctuation of each product.
inline constexpr RangeArray<double, 1, 24> MarktSchwankung = {
    {0.4, 0.2, 0.8, 0.8, 1.0, 0.6, 0.2, 0.6, 0.8, 1.0, 0.6, 0.8,
     0.8, 0.2, 0.8, 0.8, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}};

// Yield factor of production site kind 1..9 on terrain 1..6.
inline constexpr RangeArray<RangeArray<double, 1, 6>, 1, 9> ProdErtrTb = {{
    {{0.0, 1.0, 1.2, 0.8, 0.7, 0.0}},
    {{0.0, 1.1, 0.8, 1.2, 0.8, 0.0}},
    {{0.0, 0.9, 0.9, 1.2, 0.8, 0.0}},
    {{0.0, 1.2, 0.8, 1.2, 1.1, 0.0}},
    {{0.0, 1.0, 0.9, 0.9, 0.7, 0.0}},
    {{0.0, 1.2, 1.2, 0.8, 1.0, 0.0}},
    {{0.0, 1.2, 1.2, 0.8, 1.0, 0.0}},
    {{0.0, 1.0, 1.2, 0.9, 1.2, 0.0}},
    {{0.0, 0.9, 1.0, 1.1, 1.5, 0.0}},
}};

// The most site units of kind 1..9 a field of terrain 1..6 can hold.
inline constexpr RangeArray<RangeArray<uint8_t, 1, 9>, 1, 6> RPErtrOg = {{
    {{0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{40, 20, 20, 80, 40, 0, 0, 20, 20}},
    {{80, 20, 30, 20, 20, 0, 0, 60, 20}},
    {{20, 80, 60, 40, 20, 0, 0, 40, 20}},
    {{20, 20, 20, 40, 20, 0, 0, 80, 80}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0}},
}};

// Cost of one production site of kind 1..9: [1] gold, [2] peasants, [3] slaves.
inline constexpr RangeArray<RangeArray<int16_t, 1, 3>, 1, 9> RPTab = {{
    {{200, 10, 0}},
    {{100, 0, 10}},
    {{300, 10, 20}},
    {{400, 5, 5}},
    {{1500, 10, 50}},
    {{0, 0, 0}},
    {{0, 0, 0}},
    {{600, 20, 10}},
    {{500, 30, 30}},
}};

// The recipe of one unit of a composed product: up to three pairs
// [1] ingredient code, [2] quantity; a pair (0, 0) ends it.
using Zutat = RangeArray<int16_t, 1, 2>;
inline constexpr RangeArray<RangeArray<Zutat, 1, 3>, 11, 24> KompositionsTab = {{
    {{{{EisenCode, 10}}, {{SchwefelCode, 5}}, {{0, 0}}}},                     // Expensium
    {{{{SchnapsCode, 10}}, {{SchwefelCode, 5}}, {{0, 0}}}},                   // Tinktur
    {{{{SalzCode, 20}}, {{LECode, 20}}, {{0, 0}}}},                           // Glibber
    {{{{SchwefelCode, 1}}, {{SteinCode, 1}}, {{0, 0}}}},                      // Granate
    {{{{GlibberCode, 5}}, {{TinkturCode, 5}}, {{0, 0}}}},                     // Arkaneum
    {{{{DiamantCode, 50}}, {{ExpensiumCode, 10}}, {{0, 0}}}},                 // Ring
    {{{{ExpensiumCode, 50}}, {{HolzCode, 200}}, {{0, 0}}}},                   // Moloch
    {{{{TinkturCode, 10}}, {{SteinCode, 200}}, {{ExpensiumCode, 50}}}},       // Golem
    {{{{TinkturCode, 10}}, {{DiamantCode, 200}}, {{0, 0}}}},                  // Koloß
    {{{{EisenCode, 1}}, {{HolzCode, 1}}, {{0, 0}}}},                          // Karren
    {{{{RingCode, 100}}, {{ArkaneumCode, 100}}, {{0, 0}}}},                   // Krone
    {{{{MolochCode, 10}}, {{KarrenCode, 500}}, {{ExpensiumCode, 500}}}},      // Fabrik
    {{{{GolemCode, 20}}, {{ArkaneumCode, 50}}, {{0, 0}}}},                    // Projektil
    {{{{RingCode, 20}}, {{TinkturCode, 500}}, {{0, 0}}}},                     // Ankh
}};

// ---- Setup values ("GUB.STP" may replace them) -----------------------------

extern int16_t MaxKartenfeldbreite;
extern int16_t MaxKartenfeldHoehe;
extern int16_t Endzug;
extern bool AllgKonfSpeichern;
extern bool DruckkonfSpeichern;
extern bool AllgKonfLaden;
extern bool DruckKonfLaden;
extern bool Kontowarnung;
extern int16_t ZZGrundchance;
extern int16_t ZZMagierchance;
extern int16_t ZZErzmagierchance;
extern int32_t MindestTrefferFuerKatapultOrden;
extern int16_t Drachengrenze;
extern int16_t Erzmagiergrenze;
extern int32_t ZeilenNachAdr;
extern int16_t Profilschwankung;
extern int16_t Notbauerngrenze;
extern int16_t Notgoldgrenze;
extern int16_t Notsoldatengrenze;
extern int16_t VureridGold;
extern int16_t MaxKWGold;
extern int16_t MaxBoostKWGold;
extern int16_t BoostKWKarren;
extern int32_t BoostKWGold;
extern int16_t FSStein;
extern int32_t FSGold;
extern int16_t Zombiestaerke;
extern int16_t KWKostenProEntf;
extern int16_t OrdenWaermerFaktor;
extern int16_t Veteranengrenze;
extern int16_t Elitegrenze;
extern int16_t GoldboersenGroesse;
extern int16_t Drachenbannergrenze;
extern int16_t VodarevuRevivalJahr;
extern bool BildschirmMitStz;
extern int16_t GMReportAttr;
extern int16_t GubSchriftzugAttr;
extern int16_t DatenTextAttr;
extern int16_t DruckmeldungenAttr;
extern int16_t DrucktextAttr;
extern int16_t BildschirmSeitenvorschubattr;

// Puts every setup value back to its initial value (for tests).
void ResetSetupValues();

}  // namespace gub
