// The per-turn initialisation (phase 3): the per-turn counters of fields and
// tribes are reset, the world gets the special fields a game must have
// (mystic fields, snake pits, gold mines, gold exchanges, the island
// Vodarevu) where they are missing, two one-time conversions of older game
// states run, the magic level is held to its cap, and every tribe gets a
// price profile and every product a market factor where they are unset.
#pragma once

#include <cstdint>

namespace gub {

// Phase 3. Reads no orders.
void DataInit();

// Field f has one of the mystic switches MystikfeldWa..MystikfeldSchn.
bool IsMystic(int32_t f);

// Fields 1..FeldOg that are mystic, have a snake pit, a gold mine, a gold
// exchange (field switches 19..23, 28, 29, 43).
void AnzSpezialfelder(int32_t& Mystikfelder, int32_t& Schlangengruben, int32_t& Goldminen,
                      int32_t& Goldboersen);

int32_t Waldfelder();     // fields of terrain Wald
int32_t Gebirgefelder();  // fields of terrain Gebirge

// 20 × (1 + the leading true entries of WNSchalter[1..5]), at most 99.
int16_t WNLevel(int32_t sp);

// Walks a random permutation of the fields until n of them were made
// mystic: a habitable field that is not mystic, nobody's home and has no
// castle gets one of the switches 19..23 (one draw of Random(5) each).
void GeneriereMystikfelder(int32_t n);

// 0.3 × the forest fields (whole part) snake pits, on forest fields that
// are nobody's home, in the order of a random permutation.
void GeneriereSchlangengruben();

// The same with mountain fields and gold mines.
void GeneriereGoldminen();

// TruncUp(sqrt(FeldOg / 2)) gold exchanges on habitable fields that are
// nobody's home, in the order of a random permutation.
void GeneriereGoldboersen();

// The first See field of a random permutation becomes the island Vodarevu
// (VodarevuOrt, bits 1..5 of VodarevuSch, no controller); nothing on a map
// without See.
void MacheVodarevu();

}  // namespace gub
