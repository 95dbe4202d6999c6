/*
 * Carries out the early orders of a turn. Each handler checks in a fixed order: switches, stocks,
 * then the order's numbers. It returns at the first failed check after one report line, so a
 * refused order spends nothing. ZZ and SR read their two numbers through SpellOrder and differ
 * only in the list the spell is taken from. AntimagieAussprechen works over all tribes in two
 * passes: it first tries every queued anti-magic cast, then runs one sweep per successful caster.
 * KaufLeb and SUProc ask Stammesversorgung for the year's upkeep before they decide what the tribe
 * can afford.
 */
#include "turn/economy/fruehbef.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/zaubslot.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

constexpr int16_t kMaxSpellValue = 32767;  // spell numbers and parameters are 16-bit

// Reads the spell number and parameter of a ZZ or SR line; false (with the
// game master's line) when either does not fit its 16-bit slot.
bool SpellOrder(int32_t sp, const std::string& Code, std::string c, int32_t& Z, int32_t& P) {
  // Z is read from the start of c, and P from what RechterTeil leaves of it.
  Z = StringWert(c);
  c = RechterTeil(c);
  P = StringWert(c);
  // The && stops at the first number out of range, so a bad spell number gives one report line and
  // P is not checked.
  return CheckOrderNumber(sp, Code, Z, 0, kMaxSpellValue) &&
         CheckOrderNumber(sp, Code, P, 0, kMaxSpellValue);
}

}  // namespace

void Zaubimerk(int16_t sp, std::string c) {
  int32_t Z = 0, P = 0;
  if (!SpellOrder(sp, "ZZ", c, Z, P)) return;
  // The spell must be taken from the known spells before AddTheSpell queues it. An unknown spell
  // is reported with its number and P goes unused.
  if (!TakeSpell(spi[sp].Spruch, Z)) {
    Explanation(sp, "Zauberspruch nicht vorhanden", Strg(Z));
    return;
  }
  AddTheSpell(sp, Z, P);
}

void Rollenmerk(int16_t sp, std::string c) {
  int32_t Z = 0, P = 0;
  if (!SpellOrder(sp, "SR", c, Z, P)) return;
  // This line is the only difference from Zaubimerk: the spell comes from Spruchrolle instead of
  // Spruch.
  if (!TakeSpell(spi[sp].Spruchrolle, Z)) {
    Explanation(sp, "Spruchrolle nicht vorhanden", Strg(Z));
    return;
  }
  AddTheSpell(sp, Z, P);
}

void GGProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  const int32_t F = StringWert(c);
  // The field number is read first but checked only after the switch and the three stocks. Of
  // these checks, only the first one that fails is reported.
  if (!LiesSpSch(sp, GGSchalter)) {
    KeinensolchenBefehl(sp, "GG");
    return;
  }
  if (tribe.PV[NatternblutCode] < GGNatternblut) {
    Explanation(sp, "Ihr habt nicht", "GG " + Strg(GGNatternblut) + "_e_Natternblut");
    return;
  }
  if (tribe.MN < GGMN) {
    Explanation(sp, "Ihr habt nicht", "GG ein_MN_von_wenigstens_" + Strg(GGMN) + "_Punkten");
    return;
  }
  if (tribe.Magier < GGMagier) {
    Explanation(sp, "Ihr habt nicht", "GG " + Strg(GGMagier) + "_Magier");
    return;
  }
  if (!CheckOrderField(sp, "GG", F)) return;
  const int32_t V = feld[F].Spielernr;
  // A field no tribe lives on (Spielernr 0) has no queue to clear.
  if (V == 0) {
    Explanation(sp, "Kein Stammeslandstrich", "GG " + Underscore(Fbn(F, Nominativ)));
    return;
  }
  if (!CheckOrderTribe(sp, "GG", V)) return;
  // The costs are taken only here, after every check has passed. A GG refused at any step costs
  // nothing.
  tribe.MN = static_cast<int16_t>(tribe.MN - GGMN);
  tribe.Magier -= GGMagier;
  tribe.PV[NatternblutCode] -= GGNatternblut;
  Explanation(sp, "GG erfolgreich", "");
  Explanation(V, "GG erlitten", "");
  // Every slot of the target's ActiveSpell is set to a default IntegerPaar, which clears all of
  // the target's queued casts.
  for (IntegerPaar& slot : spi[V].ActiveSpell) slot = IntegerPaar{};
  SetzeSonderOrden(sp, GarottenOrd);
}

void AntimagieAussprechen() {
  // Indexed by tribe number 1..SpielerOg; index 0 stays unused.
  std::array<bool, MaxspielerOg + 1> caster{};
  for (int i = 1; i <= Kfg.SpielerOg; ++i) {
    if (!Existenz(i)) continue;
    int32_t Ziel = 0;
    if (!GetTheSpell(i, AntimagieZ, Ziel)) continue;
    // EraseFirstSpell below runs whether or not the test passed.
    if (TryTheSpell(i, AntimagieZ, Ziel)) caster[i] = true;
    // Whatever the outcome, a cast is tried once.
    EraseFirstSpell(i, AntimagieZ);
  }
  // All casts are tried before any sweep runs. Each caster runs a full sweep, so two casters give
  // every tribe two draws. A caster is not spared from its own sweep.
  for (int j = 1; j <= Kfg.SpielerOg; ++j) {
    if (!caster[j]) continue;
    for (int i = 1; i <= Kfg.SpielerOg; ++i) {
      if (!Existenz(i)) continue;
      // Example: MN 30 gives a chance of 69, so a draw below 69 erases everything queued.
      const int32_t chance = 99 - spi[i].MN;
      int32_t code = 0, param = 0;
      // Tribes with nothing queued get no draw.
      if (!GetFirstSpell(i, code, param)) continue;
      const int32_t draw = Random(100);
      if (draw < chance) {
        MdZeile(i, " ANTIMAGIE löscht alle Eure Zaubersprüche!");
        EraseAllSpells(i);
      }
    }
  }
}

void PluenTemp(int16_t sp, std::string /*c*/) {
  SpielerTyp& tribe = spi[sp];
  // An early return here leaves the moral alone and uses no random draws.
  if (tribe.Glaube == 0) {
    MdZeile(sp, " PT: Da gibt es nichts mehr zu plündern.");
    return;
  }
  const int32_t r1 = Random(100);
  const int32_t r2 = Random(100);
  // Example: turn 10, Glaube 50 and draws 30 and 70 give 10 × 230 + 50 × 270 = 15800 G. The sum is
  // taken in long long and saturated into int32.
  const int32_t Ertrag = Saturate<int32_t>(static_cast<long long>(all.Zugnr) * (200 + r1) +
                                           static_cast<long long>(tribe.Glaube) * (200 + r2));
  // Glaube is cleared only after Ertrag has used it.
  tribe.Glaube = 0;
  tribe.Gunstbeweise = 0;
  FeldTyp& home = feld[tribe.Feldnr];
  // The home army's moral becomes Random of its old value. The closing explanation reports this
  // new moral.
  home.Moral = static_cast<uint8_t>(Random(home.Moral));
  IncGold(sp, Ertrag);
  tribe.LetzteTempelspendeGold = 0;
  tribe.LetzteTempelspendeDiamanten = 0;
  MdZeile(sp, " Ihr habt den Tempel geplündert. Davova ist ärgerlich.");
  MdZeile(sp, " Euer Ertrag: " + Strg(Ertrag) + " G.");
  if (tribe.Priester > 0) {
    MdZeile(sp, " Ihr legt " + Strg(tribe.Priester) + " Priester in Sklavenketten.");
    // All priests join the slaves, with the sum saturated.
    tribe.Sklaven = Saturate<int32_t>(static_cast<long long>(tribe.Sklaven) + tribe.Priester);
    tribe.Priester = 0;
  }
  FullExplanation(sp, "Tempelplündern: Entsetzte Soldaten", home.Moral, "");
}

void SUProc(int16_t sp, std::string /*c*/) {
  SpielerTyp& tribe = spi[sp];
  if (!LiesSpSch(sp, SUSchalter)) {
    KeinensolchenBefehl(sp, "SU");
    return;
  }
  int32_t G = 0, LE = 0;
  Stammesversorgung(sp, G, LE);
  // Example: with an upkeep G of 1200 the tribe must hold 1200 + SUGold gold. The sum is taken in
  // long long so it cannot wrap.
  const long long needed = static_cast<long long>(G) + SUGold;
  if (tribe.Gold < needed) {
    Explanation(sp, "SU: Nicht genug Gold", StrInt(needed));
    return;
  }
  if (tribe.PV[DiamantCode] < SUDiamanten) {
    MdZeile(sp, " SU: Ihr habt nicht genügend Diamanten.");
    return;
  }
  if (tribe.PV[SchwefelCode] < SUSchwefel) {
    MdZeile(sp, " SU: Ihr habt nicht genügend Schwefel.");
    return;
  }
  tribe.Gold -= SUGold;  // the upkeep stays in reserve, it is not taken here
  tribe.PV[DiamantCode] -= SUDiamanten;
  tribe.PV[SchwefelCode] -= SUSchwefel;
  // SUSchalter is cleared, so SU needs the switch granted again before it can be used once more.
  SetzeSpSch(sp, Unverletzlich);
  LoescheSpSch(sp, SUSchalter);
  MdZeile(sp, std::string(" Mit Gold, Schwefel und Diamanten schaffen es ") +
                  "Eure Magier und Wissenschaftler, eine Sphäre der " + "Unverletzlichkeit zu weben.");
}

void KaufLeb(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  long long Kaufwunsch = StringWert(c);
  if (!CheckOrderNumber(sp, "KL", Kaufwunsch, 0, INT32_MAX)) return;
  // Each LE costs twice WidePreis.
  long long Kosten = 2 * WidePreis(sp, LECode, Kaufwunsch);
  int32_t G = 0, LE = 0;
  Stammesversorgung(sp, G, LE);
  // Need is the LE the upkeep asks for beyond the stock, never below 0.
  const long long Need = std::max<long long>(0, static_cast<long long>(LE) - tribe.PV[LECode]);
  // Only an order above the need is cut. Example: Need 100, g 400, Gold 1000 and price4 20 give a
  // limit of trunc(100 + 600 / 20) = 130.
  if (Kaufwunsch > Need) {
    const long long g = 2 * WidePreis(sp, LECode, Need);
    const double price4 = RealPreis(sp, LECode, 4);
    // If the gold does not exceed the cost of the need, or price4 is 0 or less, no cap is set here
    // and the gold check below decides.
    if (g < tribe.Gold && price4 > 0.0) {
      const double limit = std::trunc(Need + (tribe.Gold - g) / price4);
      if (limit < Kaufwunsch) {
        MdZeile(sp, " KL " + StrInt(Kaufwunsch) + ": Eure Berater überzeugen " +
                        "Euch, daß das ein wenig übertrieben ist.");
        Kaufwunsch = static_cast<long long>(limit);
        Kosten = 2 * WidePreis(sp, LECode, Kaufwunsch);
      }
    }
  }
  if (Kosten > tribe.Gold) {
    MdZeile(sp, " KL " + StrInt(Kaufwunsch) + ": Ihr habt nicht genug Gold dafür.");
    // Scales the order to the gold held. Example: 1000 LE costing 2500 with 2000 gold becomes
    // trunc(1000 × 0.8) = 800. With no gold the order becomes 0.
    Kaufwunsch = tribe.Gold > 0
                     ? static_cast<long long>(std::trunc(Kaufwunsch * (tribe.Gold / static_cast<double>(Kosten))))
                     : 0;
    Kosten = 2 * WidePreis(sp, LECode, Kaufwunsch);
    // The cut is taken on the truncated price; the unit price may still
    // make the rest a gold piece too dear.
    while (Kosten > tribe.Gold && Kaufwunsch > 0) {
      --Kaufwunsch;
      Kosten = 2 * WidePreis(sp, LECode, Kaufwunsch);
    }
  }
  tribe.Gold = Narrow<int32_t>(tribe.Gold - Kosten, "KL: Gold");
  tribe.PV[LECode] = Saturate<int32_t>(tribe.PV[LECode] + Kaufwunsch);
  MdZeile(sp, " Ihr zahlt " + StrInt(Kosten) + " G für " + StrInt(Kaufwunsch) + " LE.");
}

void SVProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  int32_t n = StringWert(c);
  if (!CheckOrderNumber(sp, "SV", n, 0, INT32_MAX)) return;
  // The order is cut to the pigs held, with one report line. An order of 0 changes nothing and
  // gives no line.
  if (tribe.Schweine < n) {
    FullExplanation(sp, "Schlachten: Zuwenig Schweine", tribe.Schweine, "");
    n = tribe.Schweine;
  }
  if (n > 0) {
    tribe.Schweine -= n;
    tribe.PV[LECode] = Saturate<int32_t>(static_cast<long long>(tribe.PV[LECode]) + n);
    MdZeile(sp, " Ihr schlachtet " + Plural(n, "", "ein Schwein", "# Schweine") + ".");
  }
}

void ZUProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  if (!LiesSpSch(sp, Soldatenboost)) {
    KeinensolchenBefehl(sp, "ZU");
    return;
  }
  const int32_t amount = StringWert(c);
  if (!CheckOrderNumber(sp, "ZU", amount, 0, INT32_MAX)) return;
  // The stored ZusatzUnterhalt is the pay above a base of 2 gold. Example: a stored 3 gives Bisher
  // 5 and Hoechst 20, so ZU 30 is cut to Neu 20.
  const long long Bisher = static_cast<long long>(tribe.ZusatzUnterhalt) + 2;
  const long long Hoechst = 4 * Bisher;
  long long Neu = static_cast<long long>(amount) + 2;
  if (Neu > Hoechst) {
    Explanation(sp, "ZU-Fehler: Zu hoher Unterhalt", StrInt(Hoechst));
    Neu = Hoechst;
  }
  // A pay below the present one is refused outright: neither ZUFaktor nor the pay changes.
  if (Neu < Bisher) {
    Explanation(sp, "ZU-Fehler: Zu niedriger Unterhalt", StrInt(Neu) + " " + StrInt(Bisher));
    return;
  }
  // Example: Bisher 5 and Neu 20 give ZUFaktor trunc((sqrt(4) − 1) × 100) = 100. Keeping the same
  // pay gives 0.
  Explanation(sp, "ZU: Neuer Unterhalt", StrInt(Neu));
  // A pay of 0 or less (only an edited record has one) gives no boost.
  tribe.ZUFaktor =
      Bisher > 0 ? Trunc((std::sqrt(static_cast<double>(Neu) / static_cast<double>(Bisher)) - 1) * 100)
                 : 0;
  tribe.ZusatzUnterhalt = Saturate<int32_t>(Neu - 2);
  // A rise of only 1 gold changes the pay and the boost but not the moral. A rise of 2 or more
  // sets moral 99 on every field the tribe controls that has soldiers.
  if (Neu >= Bisher + 2) {
    for (int f = 1; f <= Kfg.FeldOg; ++f) {
      FeldTyp& field = feld[f];
      if (field.Kontrolleur == sp && field.Soldaten > 0) field.Moral = 99;
    }
  }
}

}  // namespace gub
