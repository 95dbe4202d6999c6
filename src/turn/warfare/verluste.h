// What a battle costs: the count and strength of both sides, the losses of
// a decided battle split onto the main armies and their supporters with
// their experience, moral, weapons and armour, the unholy lance, the blood
// toll and the reports; the giant projectiles and the Druufelbatz, which
// strike before the decision; the graded medal a victor's strength earns.
//
// A supporter of army X at battle place Ort is a field i with
// Unterstuetzter(i) = X and Bewegungsziel(i) = Ort; it fights with its
// marching troops. Modes: 0 storming B's castle, 1 against B's home
// garrison, 2 a field battle of two marching armies.
#pragma once

#include <cstdint>

namespace gub {

struct Kampfseiten {
  int32_t Angreiferheere = 0;
  int32_t Angreifersoldis = 0;
  int32_t AngreiferHS = 0;
  int32_t Verteidigerheere = 0;
  int32_t Verteidigersoldis = 0;
  int32_t VerteidigerHS = 0;
};

// Counts and strengths of attacker Angr and defender Vert at Schlachtort
// (the defender's own strength without castle: its garrison when the
// battle is at its home, else its marching troops).
Kampfseiten KampfseitenAnalyse(int32_t Angr, int32_t Vert, int32_t Schlachtort);

// Applies the losses of the battle of HeerA against HeerB at Ort, decided
// by ASieg (above 0: A won), in mode FZCode. Draws two reals for the dead
// strength, and one for the lance when A carries it and lost.
void Verlustermittlung(int32_t HeerA, int32_t HeerB, int32_t Ort, double ASieg, int32_t FZCode);

// The lance's effect on BetroffenesHeer (Leichen dead) explained, when
// Angreiferheer carries it; to the carrier too when AuchAngreifer.
void Lanzenmitteilung(int32_t Angreiferheer, int32_t BetroffenesHeer, int32_t Leichen,
                      bool AuchAngreifer);

// A fires all its tribe's projectiles at B's garrison and B's supporters,
// when its projectile switch is set and the tribe has any.
void Projektilverluste(int32_t HeerA, int32_t HeerB, int32_t Ort);

// The Druufelbatz of either side kills up to half of the other's fighters;
// losses of 0 or 1 are spared.
void DruufelbatzOpfer(int32_t FZCode, int32_t SpHeim, int32_t SpGast, int32_t Heim, int32_t Gast,
                      int32_t Schlachtort);

// Awards the highest graded medal whose threshold HS reaches, when the
// tribe holds none as high; nothing for a number that is no tribe.
void PruefeOrden(int32_t sp, int64_t HS);

// Blutzoll of tribe sp += n, held at 32767; nothing for a number that is
// no tribe.
void BlutzollErhoehen(int32_t sp, int64_t n);

// IncGold(sp, n) with n held to 32 bits (IncGold holds the gold); nothing
// for a number that is no tribe.
void Gutschrift(int32_t sp, int64_t n);

}  // namespace gub
