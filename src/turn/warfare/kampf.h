// One battle and what follows it: Kampf fights army HeerA against army
// HeerB at Schlachtort and decides it (mode 0 storming B's castle, 1 against
// B's home garrison without the castle, 2 a field battle of two marching
// armies), with its reports to both sides and its losses. Around it the
// consequences the callers apply: monsters destroying each other, the
// warning about a protected tribe, the check on exploited sub-chiefs, a
// change of a field's control and the transfer of magic gold purses.
//
// A stored tribe number of 0 or outside 1..SpielerOg is nobody: it reads as
// an empty tribe and is never written; lines addressed to it stay as
// written.
#pragma once

#include <cstdint>

namespace gub {

// Fights the battle and returns ASieg = Angriffsquotient - Kampfquotient:
// above 0 A won, otherwise (a tie too) B. Both strengths 0 give a quotient
// of 0. Changes the armies (through the losses), B's Kampfburgklasse, A's
// catapults, B's fire arrows and A's fake frog; never control or castles.
double Kampf(int32_t HeerA, int32_t HeerB, int32_t Schlachtort, int32_t FZCode);

// The monsters after a battle: a moloch or golem of A against B's colossus,
// and the monsters of A's supporters when B's colossus wins.
void MolochUndKoloss(int32_t SpA, int32_t SpB, int32_t HeerA, int32_t HeerB, double ASieg);

// Once per game: SpA attacked a computer-led Divozu Vurerid.
void Vureridkontrolle(int32_t SpA, int32_t SpB);

// After SpA attacked SpB, which supports its overlord this year: who
// exploited SpB.
void AusbeuterKontrolle(int32_t SpA, int32_t SpB);

// Tribe sp takes control of castle-less, habitable field f from its
// controller, both told.
void Kontrolluebernahme(int32_t sp, int32_t f);

// Up to GoldboersenGroesse magic gold purses pass from Quelle to Ziel.
void Boersenuebertragen(int32_t Quelle, int32_t Ziel);

}  // namespace gub
