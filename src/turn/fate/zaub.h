// The spell phase (phase 90): every tribe casts its queued spells, one per
// tribe and pass, in five passes of a fresh random order of the tribes;
// each successful cast takes its effect (segen, fluch, wandel, terraform,
// kugelblitz) on the cast context below. Spells that act in other phases
// (1, 7, 31, 36, 51, 54, 74) and numbers without an effect are tested and
// paid like any other, then only emptied from the queue.
//
// A queued parameter above FeldOg (ZZ takes up to 32767) shows the error
// window "Ist es gar GetFirstSpell, das den Murks macht?"; such a cast, and
// one below 0 (an edited record), is emptied without spell test, payment or
// effect.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// One cast after its successful spell test.
struct Zauberkontext {
  uint8_t Zauberdurchgang = 0;      // the pass, 1..5
  int32_t sp = 0;                   // the caster
  int32_t CastedSpell = 0;          // the spell number
  int32_t Ziel = 0;                 // the target field, 1..FeldOg
  int32_t Zsp = 0;                  // the target field's controller; 0 none
  int32_t spmn = 0;                 // the caster's MN after the test, held to 0..99
  bool KontrolliertesZiel = false;  // Zsp > 0
  bool Stammziel = false;           // Ziel is the home of Zsp
};

// Phase 90 "* Zaubersprüche der normalen Art".
void Zbspr();

// The effect of z.CastedSpell (nothing for a number without one here).
void Zauberwirkung(const Zauberkontext& z);

// The home check of the effects: z.Stammziel; when false the caster first
// reads " <a> muß auf einen Stammeslandstrich gerichtet sein.".
bool AufEinenStammGesprochen(const Zauberkontext& z, const std::string& a);

// Adds Menge to a count, held at the bounds of its field (records edited
// beyond their sense must not end the turn).
void AddSaturated(int32_t& Wert, int64_t Menge);
void AddSaturated(int16_t& Wert, int64_t Menge);

}  // namespace gub
