/*
 * Runs the spell phase: Zbspr shuffles the tribes anew for each of five passes and lets every
 * existing tribe cast once per pass through Zaubern. Zaubern takes the first queued spell and has
 * TryTheSpell test it. On success it builds a Zauberkontext with Kontext and hands it to
 * Zauberwirkung. Zauberwirkung tries Kugelblitz and Terraform, then the segen, fluch and wandel
 * effects in turn.
 */
#include "turn/fate/zaub.h"

#include <algorithm>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/zaubslot.h"
#include "platform/runtime.h"
#include "turn/fate/fluch.h"
#include "turn/fate/kugelblitz.h"
#include "turn/fate/segen.h"
#include "turn/fate/terraform.h"
#include "turn/fate/wandel.h"
#include "ui/inp.h"

namespace gub {

namespace {

constexpr int kPasses = 5;

// The cast context of a cast that passed its spell test.
Zauberkontext Kontext(uint8_t Durchgang, int32_t sp, int32_t Spell, int32_t Ziel) {
  Zauberkontext z;
  z.Zauberdurchgang = Durchgang;
  z.sp = sp;
  z.CastedSpell = Spell;
  // MN is held to 0..99 here, so effects can scale by spmn without further bounds.
  z.spmn = std::clamp<int32_t>(spi[sp].MN, 0, 99);
  // A target of 0 is replaced by Random(FeldOg) + 1.
  z.Ziel = Ziel == 0 ? Random(Kfg.FeldOg) + 1 : Ziel;
  const int32_t K = feld[z.Ziel].Kontrolleur;
  z.Zsp = IsTribeNumber(K) ? K : 0;
  z.KontrolliertesZiel = z.Zsp > 0;
  z.Stammziel = z.KontrolliertesZiel && spi[z.Zsp].Feldnr == z.Ziel;
  return z;
}

// One cast of tribe sp in pass Durchgang: its first queued spell.
void Zaubern(uint8_t Durchgang, int32_t sp) {
  int32_t Spell = 0, Ziel = 0;
  if (!GetFirstSpell(sp, Spell, Ziel)) return;
  if (Ziel > Kfg.FeldOg) Fehlermeldung("Ist es gar GetFirstSpell, das den Murks macht?");
  if (Ziel >= 0 && Ziel <= Kfg.FeldOg && TryTheSpell(sp, Spell, Ziel)) {
    const Zauberkontext z = Kontext(Durchgang, sp, Spell, Ziel);
    // Aggressive spells at a controlled field pass caster and target to BereinigeHitliste before
    // the effect runs.
    if (z.Zsp > 0 && Zaubi[ZaubiIndex(Spell)].Charakter == Aggressiv) BereinigeHitliste(sp, z.Zsp);
    Zauberwirkung(z);
  }
  // The queued spell is erased whether it was cast, failed its test or had a target out of range.
  EraseFirstSpell(sp, Spell);
}

}  // namespace

void Zbspr() {
  for (int d = 1; d <= kPasses; ++d) {
    Zufall(Kfg.SpielerOg);
    for (int32_t pos = 1; pos <= Kfg.SpielerOg; ++pos) {
      const int32_t sp = RndZahl[pos];
      if (Existenz(sp)) Zaubern(static_cast<uint8_t>(d), sp);
    }
  }
}

void Zauberwirkung(const Zauberkontext& z) {
  switch (z.CastedSpell) {
    case KugelblitzZ:
      Kugelblitzzauber(z.sp, z.Ziel);
      return;
    case TerraformZ:
      Terraformdurchfuehren(z);
      return;
    default:
      if (Segenswirkung(z) || Fluchwirkung(z)) return;
      Wandelwirkung(z);
  }
}

bool AufEinenStammGesprochen(const Zauberkontext& z, const std::string& a) {
  if (!z.Stammziel) MdZeile(z.sp, " " + a + " muß auf einen Stammeslandstrich gerichtet sein.");
  return z.Stammziel;
}

// The sum is formed in int64, so Saturate sees the true value before clamping.
void AddSaturated(int32_t& Wert, int64_t Menge) { Wert = Saturate<int32_t>(Wert + Menge); }
void AddSaturated(int16_t& Wert, int64_t Menge) { Wert = Saturate<int16_t>(Wert + Menge); }

}  // namespace gub
