// Small helpers the economy phases share: the walk over the order lines of
// one code, the check of a number taken from an order or a record before a
// handler uses it, the market price of an amount too large for 32 bits, a
// real amount cut within 32 bits and a terrain table read for any terrain,
// the removal of a spell from a packed list.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "game/konst.h"

namespace gub {

// Every order line holding Code, in list order (the shared browse cursor):
// Handle(tribe, numbers) for a tribe that exists, the game master's line
// (CheckOrderTribe) for any other. Handle may delete the line just read
// (DeleteCmd(BrowseListenZaehler - 1), then BrowseListenZaehler -= 1).
void EachOrder(const std::string& Code, const std::function<void(int32_t, std::string)>& Handle);

// The next number of an order's parameters; the rest stays in c.
int64_t NextNumber(std::string& c);

// n := the next number of c as an amount; false (with the game master's
// line naming "Zahl <n>", CheckOrderNumber) when it is below 0.
bool NextOrderAmount(int32_t sp, const std::string& Code, std::string& c, int64_t& n);

// Field Nr is a field of the map (1..FeldOg). Otherwise the game master
// (9998) gets the line " Spieler <sp>, Befehl <Code>: Landstrich <Nr> ist
// ungültig." and the result is false.
bool CheckOrderField(int32_t sp, const std::string& Code, int64_t Nr);

// Tribe Nr exists. Otherwise the line names "Spieler <Nr>" and the result
// is false.
bool CheckOrderTribe(int32_t sp, const std::string& Code, int64_t Nr);

// Zsp := the home tribe of field Feld (1..FeldOg), 0 for none. False (with
// the line naming "Spieler <Nr>") when the record holds a number that is no
// tribe number.
bool CheckHomeTribe(int32_t sp, const std::string& Code, int32_t Feld, int32_t& Zsp);

// Nr lies in Lo..Hi (an amount or a number stored in a narrower field).
// Otherwise the line names "Zahl <Nr>" and the result is false.
bool CheckOrderNumber(int32_t sp, const std::string& Code, int64_t Nr, int64_t Lo, int64_t Hi);

// Trunc(x) held within 32 bits, for a real amount that records edited
// beyond their sense may drive out of range (NaN gives 0).
int32_t SaturatedTrunc(double x);

// Tabelle[Terrain] of a table by terrain 1..6; 1 (no factor) for a terrain
// outside, which only a field never dealt or an edited record has.
double TerrainWert(const RangeArray<double, 1, 6>& Tabelle, int32_t Terrain);

// Removes the first slot holding spell Z (Z >= 1) from a packed list of
// spells or scrolls: the slots behind it move down, the last becomes empty.
// False when none holds it.
bool TakeSpell(std::span<int16_t> Slots, int32_t Z);

// Preis(Stamm, ProduktCode, Menge) in 64 bits: the price of an amount
// ordered, which may pass the 32-bit range.
int64_t WidePreis(int32_t Stamm, int32_t ProduktCode, int64_t Menge);

}  // namespace gub
