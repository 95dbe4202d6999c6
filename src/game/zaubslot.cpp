/*
 * Keeps each tribe's spells for the year in the slots of ActiveSpell, one code and one parameter
 * per slot, where code 0 marks a free slot. AddTheSpell files a spell only when no slot already
 * holds it. TryTheSpell then reads the parameter, checks target and Natternblut, rolls against the
 * magic level and writes the messages to caster and victim. A failed or refused spell is mostly
 * erased from its slot, while a successful one stays, and scrolls go separately to Spruchrolle
 * through AddARoll.
 */
#include "game/zaubslot.h"

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The first slot holding the spell; 0 when none (and for spell 0).
int FindSlot(int32_t sp, int32_t SpellCode) {
  // Code 0 marks a free slot, so searching for it would find free slots; 0 is never treated as a
  // spell.
  if (SpellCode == 0) return 0;
  for (int i = 1; i <= maxspruch; ++i)
    if (spi[sp].ActiveSpell[i][ZaubiCode] == SpellCode) return i;
  return 0;
}

// The spell's number as its messages name it.
std::string Nr(int32_t SpellCode) { return Strg(SpellCode); }

}  // namespace

bool GetTheSpell(int32_t sp, int32_t SpellCode, int32_t& Param) {
  const int slot = FindSlot(sp, SpellCode);
  if (slot == 0) return false;
  // Param is written only when the spell is found; otherwise the caller's value stays.
  Param = spi[sp].ActiveSpell[slot][ZaubiParam];
  return true;
}

bool GetFirstSpell(int32_t sp, int32_t& SpellCode, int32_t& Param) {
  // Param is cleared even when no spell is found, while SpellCode then keeps its old value.
  Param = 0;
  for (int i = 1; i <= maxspruch; ++i) {
    const IntegerPaar& slot = spi[sp].ActiveSpell[i];
    if (slot[ZaubiCode] == 0) continue;
    SpellCode = slot[ZaubiCode];
    Param = slot[ZaubiParam];
    return true;
  }
  return false;
}

void EraseFirstSpell(int32_t sp, int32_t SpellCode) {
  const int slot = FindSlot(sp, SpellCode);
  // Clearing sets the code to 0, which frees the slot for AddTheSpell.
  if (slot != 0) spi[sp].ActiveSpell[slot] = {};
}

void EraseAllSpells(int32_t sp) {
  for (IntegerPaar& slot : spi[sp].ActiveSpell) slot = {};
}

void AddTheSpell(int32_t sp, int32_t SpellCode, int32_t Param) {
  // A repeated spell is refused with a message, and the first filing keeps its parameter.
  if (FindSlot(sp, SpellCode) != 0) {
    MdZeile(sp, " Eure Magier können einen Zauberspruch " + Nr(SpellCode) +
                    " nur einmal pro Jahr aussprechen.");
    return;
  }
  // When every slot is taken, the spell is dropped without a message.
  for (IntegerPaar& slot : spi[sp].ActiveSpell) {
    if (slot[ZaubiCode] != 0) continue;
    slot[ZaubiCode] = Saturate<int16_t>(SpellCode);
    slot[ZaubiParam] = Saturate<int16_t>(Param);
    return;
  }
}

void AddARoll(int32_t sp, int32_t SpellCode) {
  // Fills the first empty scroll entry; when none is empty, the scroll is not stored.
  for (int16_t& roll : spi[sp].Spruchrolle) {
    if (roll != 0) continue;
    roll = Saturate<int16_t>(SpellCode);
    return;
  }
}

bool TryTheSpell(int32_t sp, int32_t SpellCode, int32_t& Ziel) {
  // Ziel receives the stored parameter, which a one-parameter spell takes as its field.
  if (!GetTheSpell(sp, SpellCode, Ziel)) return false;
  const int16_t k = ZaubiIndex(SpellCode);
  if (k == 0) {
    MdZeile(sp, " Zaubern: Einen Zauberspruch " + Nr(SpellCode) + " gibt es nicht.");
    return false;
  }
  const ZauberspruchTyp& z = Zaubi[k];
  const std::string name = z.Name;
  const bool aggressiv = z.Charakter == Aggressiv;
  SpielerTyp& caster = spi[sp];
  // Success chance: MN 40 and a spell with MinMN 30 give 60.
  int32_t c = caster.MN + 50 - z.MinMN;
  if (z.Paramzahl == 1) {
    // Non-aggressive spells without SelbstVerbot fall back to the caster's own field.
    if (!aggressiv && !z.SelbstVerbot && !IsFieldNumber(Ziel)) Ziel = caster.Feldnr;
    if (!IsFieldNumber(Ziel)) {
      MdZeile(sp, " Zauberspruch " + Nr(SpellCode) +
                      ": Dieser Spruch braucht einen zweiten Parameter, "
                      "der eine Feld- (nicht: Spieler-) Nr. angibt.");
      EraseFirstSpell(sp, SpellCode);
      return false;
    }
    if (aggressiv) {
      const int32_t opfer = feld[Ziel].Kontrolleur;
      if (!IsTribeNumber(opfer)) {
        MdZeile(sp, " Zauberspruch " + Nr(SpellCode) +
                        ": Dieser aggressive Zauberspruch muß auf "
                        "einen kontrollierten Landstrich ausgesprochen "
                        "werden.");
        EraseFirstSpell(sp, SpellCode);
        return false;
      }
      if (LiesSpSch(sp, Laehmung)) {
        MdZeile(sp, " Zauberspruch " + Nr(SpellCode) +
                        ": Ein offensiver Zauberspruch, der gerade "
                        "in diesem Jahr einfach nicht funktionieren "
                        "will.");
        MdZeile(sp,
                " Das liegt übrigens nicht an Euren "
                "Magiern, sondern an Euren unfähigen Beratern, "
                "die Euren Magiern irgendwie und wieso eigentlich "
                "nicht die Botschaft überbracht haben, jetzt und "
                "sofort diesen Spruch zu wirken.");
        // Under Laehmung the spell stays in its slot, unlike the other refusals.
        return false;
      }
      // A victim with a higher MN lowers the chance: victim MN 70 turns 60 into 60 * 30 / 100 =
      // 18, with integer division.
      if (spi[opfer].MN > caster.MN) c = c * (100 - spi[opfer].MN) / 100;
    }
  }
  // Natternblut is checked here but deducted only on success.
  if (caster.PV[NatternblutCode] < z.Nattblut) {
    MdZeile(sp, " Zaubern: Für " + name + " fehlt Euren Magiern " +
                    Strg(z.Nattblut - caster.PV[NatternblutCode]) + " e Natternblut.");
    EraseFirstSpell(sp, SpellCode);
    return false;
  }
  // opferDa needs aggressiv, so only aggressive spells reach the victim's mirror or defence.
  const int32_t opfer = IsFieldNumber(Ziel) ? feld[Ziel].Kontrolleur : 0;
  const bool opferDa = aggressiv && Existenz(opfer);
  const int32_t wurf = Random(100);
  // Kohlrabi forces success regardless of the roll and is then cleared, so it helps a single
  // spell.
  if (c >= wurf || LiesSpSch(sp, Kohlrabi)) {
    caster.PV[NatternblutCode] -= z.Nattblut;
    MdZeile(sp, " " + name + " ist erfolgreich.");
    if (LiesSpSch(sp, Kohlrabi)) {
      MdZeile(sp,
              " Ein Magier rülpst und verdächtiger "
              "Kohlrabi-Geruch verbreitet sich.");
      MdZeile(sp, " Die Wirkung der Knolle ist vorüber.");
      LoescheSpSch(sp, Kohlrabi);
    }
    if (opferDa && LiesSpSch(opfer, MagischerSpiegel)) {
      MdZeile(opfer, " Im Magischen Spiegel seht Ihr die Fratze von " + Sbn(sp, Dativ) +
                         ", wie er seinen Magiern zuschaut, die "
                         "einen Zauberspruch gegen Euch weben (" +
                         name + ").");
      HitlisteErgaenzen(opfer, sp);
    }
    // The slot is kept after success.
    return true;
  }
  EraseFirstSpell(sp, SpellCode);
  if (ZaubiVonZahl > 0) {
    const int32_t eintrag = Random(ZaubiVonZahl) + 1;
    MdZeile(sp, " " + name + " versagt, " + PhraseEntry(ZaubiVonListe, eintrag) + ".");
  } else {
    MdZeile(sp, " Zaubern: " + name + " versagt, weil es nicht besser geht.");
  }
  if (opferDa) {
    // The victim notices with its MN as a percentage: MN 30 notices when bemerkt is below 0.3.
    const double bemerkt = Random();
    if (bemerkt < spi[opfer].MN / 100.0)
      MdZeile(opfer,
              " Eure magische Abwehr berichtet von einem "
              "gegen Euch gerichteten Zauberspruch: " +
                  name + ".");
  }
  return false;
}

}  // namespace gub
