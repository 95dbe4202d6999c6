// Small helpers the economy phases share: the walk over the order lines of
// one code, the check of a number taken from an order or a record before a
// handler uses it, the market price of an amount too large for 32 bits, a
// real amount cut within 32 bits and a terrain table read for any terrain.
#pragma once

#include <cstdint>
#include <functional>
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

// Field Nr is a field of the map (1..FeldOg). Otherwise the game master
// (9998) gets the line " Spieler <sp>, Befehl <Code>: Landstrich <Nr> ist
// ungültig." and the result is false.
bool CheckOrderField(int32_t sp, const std::string& Code, int64_t Nr);

// Tribe Nr exists. Otherwise the line names "Spieler <Nr>" and the result
// is false.
bool CheckOrderTribe(int32_t sp, const std::string& Code, int64_t Nr);

// Nr lies in Lo..Hi (an amount or a number stored in a narrower field).
// Otherwise the line names "Zahl <Nr>" and the result is false.
bool CheckOrderNumber(int32_t sp, const std::string& Code, int64_t Nr, int64_t Lo, int64_t Hi);

// Trunc(x) held within 32 bits, for a real amount that records edited
// beyond their sense may drive out of range (NaN gives 0).
int32_t SaturatedTrunc(double x);

// Tabelle[Terrain] of a table by terrain 1..6; 1 (no factor) for a terrain
// outside, which only a field never dealt or an edited record has.
double TerrainWert(const RangeArray<double, 1, 6>& Tabelle, int32_t Terrain);

// Preis(Stamm, ProduktCode, Menge) in 64 bits: the price of an amount
// ordered, which may pass the 32-bit range.
int64_t WidePreis(int32_t Stamm, int32_t ProduktCode, int64_t Menge);

}  // namespace gub
