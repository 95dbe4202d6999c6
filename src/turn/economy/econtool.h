// Small helpers the economy phases share: the check of a number taken from
// an order or a record before a handler uses it, and the market price of
// an amount too large for 32 bits.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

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

// Preis(Stamm, ProduktCode, Menge) in 64 bits: the price of an amount
// ordered, which may pass the 32-bit range.
int64_t WidePreis(int32_t Stamm, int32_t ProduktCode, int64_t Menge);

}  // namespace gub
