// Orders for computer-led tribes and for human-led tribes that sent none.
// Computerbefehle makes one "#CMP" block per tribe without a block of its
// own, for the turn's orders file, under the heading "## COMPUTERSTÄMME";
// a human-led tribe's block is preceded by its "#M" message that it sent
// no orders. The orders come from a fixed sequence of 40 rules
// (compwirt, compheer, compbund) that read the tribe's record, its home
// field and the working accounts below, and change those accounts as they
// write.
//
// The generator changes no record except Buendnischef (compbund). Its
// state lives for one call of Computerbefehle.
#pragma once

#include <cstdint>
#include <string>

#include "game/dekl.h"
#include "platform/files.h"

namespace gub {

// ---- Generator state ---------------------------------------------------------

// The tribe receives generated orders.
extern RangeArray<bool, 1, MaxspielerOg> Befehlsempfaenger;

// The alliance campaign a tribe takes part in: [1] the attack leader's home
// field, [2] the target tribe's home field; (0, 0) none.
extern RangeArray<RangeArray<int16_t, 1, 2>, 1, MaxspielerOg> BuendnisFZ;

// ---- Working accounts of the tribe being handled ------------------------------
// A forecast of what the tribe will have, set at the start of its block.
// Held in 64 bits, so that no edited record drives them out of range.

extern RangeArray<int64_t, 0, Prodzahl> ProdKonto;  // [0] gold, [p] stock of product p
extern int64_t Bauernkonto;
extern int64_t Schweinekonto;
extern int64_t Sklavenkonto;
extern int64_t Soeldnerbudget;
extern int32_t Goldkosten;  // yearly upkeep in gold
extern int32_t LEKosten;    // yearly upkeep in food
extern bool NotEnoughGold;
extern bool NotEnoughToFressen;
extern int16_t Befs;        // orders written for the tribe so far
extern int16_t Stammesland; // the tribe's home field

// ---- Routines ------------------------------------------------------------------

// Generates the orders (computer-led tribes when BitgubbefehleMachen,
// human-led ones when NMRBefehleMachen) and puts the tail behind
// Computeranhang (befdatei), which the turn reads behind the orders file and
// writes into it with the new state. The file itself is never changed here.
// Reads the orders file with the tail already held.
void Computerbefehle(bool BitgubbefehleMachen, bool NMRBefehleMachen);

// Befehlsempfaenger[i] := Existenz(i) for i = 1..SpielerOg.
void Befehlsempfaengerinitialisieren();

// Unmarks every tribe with a block in the open orders file f (read from its
// start; a head for another game or turn is shown and keeps the tribe),
// then keeps only the kinds wanted. Closes f.
void Befehlsempfaengerkorrigieren(platform::TextFile& f, bool BitgubbefehleMachen,
                                  bool NMRBefehleMachen);

// Appends a as one line to the tail and to the screen; Befs += 1.
void SchreibeBef(const std::string& a);

// A number of a generated order in decimal, held at 999,999,999: the turn
// reads no number of more digits.
std::string Zahlwort(int64_t n);

// The tribe controls its home: lines aimed at the home (MO, GO, KO, EB, ZB,
// VS, AR, RP, HB, HV) need it, as the syntax test does.
bool HeimatEigen(int32_t sp);

// The limit: Befs < Kfg.MaxZuege.
bool Befehlsgrenze();

// The tribe is computer-led (no switch Menschschalter).
bool Computerstamm(int32_t sp);

// Values taken once per generation (records do not change during it):
// the number of existing tribes and the soldiers on the fields a tribe
// controls.
int16_t GenSpielerzahl();
int32_t GenSoldatensumme(int32_t sp);

// Takes the values above from the records (done by Computerbefehle; the
// rules rely on it).
void GenerationsWerteSetzen();

// The working accounts of tribe sp from its record (start of its block).
void KontenSetzen(int32_t sp);

// The tail written so far in this generation.
const std::string& Befehlsanhang();

// The generator state at its start value and no tail held (for tests).
void ResetComp();

}  // namespace gub
