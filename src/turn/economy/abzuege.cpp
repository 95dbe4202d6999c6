/*
 * Books the yearly upkeep of each tribe directly on its Gold and PV[LECode]. Each deduction
 * compares a group's needs with both stocks. It reports full supply, or shrinks the group and the
 * level that hangs on it, then books the cost of the remaining group. Stock and StockAtLeast0
 * saturate the results to 32 bits, the latter also at 0. AutomAbb calls the deductions in a fixed
 * order, so groups handled first eat first, and the merchants then turn part of the remaining food
 * into gold.
 */
#include "turn/economy/abzuege.h"

#include <algorithm>
#include <cmath>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/vasall.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Yearly gold per head of magicians, priests and scientists, and LE per priest. Magicians and
// scientists eat 1 LE each.
constexpr int32_t Magiergold = 100;
constexpr int32_t Priestergoldkosten = 20;
constexpr int32_t PriesterLEKosten = 2;
constexpr int32_t WissGold = 5;
constexpr int32_t Ruingrenze = 100;  // peasants below which a tribe is ruined

// A stock after a deduction that may pass its range only in an edited game.
int32_t Stock(long long value) { return Saturate<int32_t>(value); }

// A stock after a deduction, never below 0.
int32_t StockAtLeast0(long long value) { return Saturate<int32_t>(std::max(0LL, value)); }

}  // namespace

void AbbSoldaten(int32_t sp) {
  SpielerTyp& tribe = spi[sp];
  const long long S = Soldatensumme(sp);
  const long long U = 2LL + tribe.ZusatzUnterhalt;
  if (S <= 0) return;
  const long long pay = S * U;
  // Full supply books both stocks and leaves the armies whole.
  if (tribe.Gold >= pay && tribe.PV[LECode] >= S) {
    if (Ausfuehrlich(sp))
      MdZeile(sp, " Eure Soldaten nehmen " + StrInt(pay) + " G Sold und verbrauchen " + StrInt(S) +
                      " LE.");
    tribe.Gold = Stock(tribe.Gold - pay);
    tribe.PV[LECode] = Stock(tribe.PV[LECode] - S);
    return;
  }
  MdZeile(sp, " Ihr könnt Eure Soldaten nicht ausreichend versorgen!");
  // The supplied share, from the stocks before this year's deduction; a pay
  // of 0 or less (an edited record) leaves only the food to count.
  double r = static_cast<double>(tribe.PV[LECode]) / static_cast<double>(S);
  if (pay > 0) r = RealMin(r, static_cast<double>(tribe.Gold) / static_cast<double>(pay));
  r = std::clamp(r, 0.0, 1.0);
  // Both stocks are booked in full and then floored at 0.
  tribe.Gold = StockAtLeast0(tribe.Gold - pay);
  tribe.PV[LECode] = StockAtLeast0(tribe.PV[LECode] - S);
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& field = feld[f];
    if (field.Kontrolleur != sp || field.Soldaten <= 0) continue;
    // The loss is truncated, so survivors round up. With 1000 soldiers, pay 2000, gold 1500 and LE
    // 800, r = min(0.8, 0.75) = 0.75, and an army of 400 loses 100.
    const int32_t loss = Trunc(field.Soldaten * (1 - r));
    field.Soldaten -= loss;
    FullExplanation(sp, "Unversorgte Soldaten flüchten", loss, Underscore(Fbn(f, Dativ)));
  }
}

void Abbmagier(int32_t sp) {
  SpielerTyp& tribe = spi[sp];
  const long long M = tribe.Magier;
  if (M <= 0) return;
  // With full supply nothing is removed; the costs are booked below.
  if (tribe.PV[LECode] >= M && Magiergold * M <= tribe.Gold) {
    if (Ausfuehrlich(sp))
      FullExplanation(sp, "Magierzuteilung", tribe.Magier, StrInt(Magiergold * M));
  } else {
    if (tribe.PV[LECode] < M) {
      // The count less half the food, not half the shortfall.
      const long long W =
          std::min<long long>(M, TruncUp(static_cast<double>(M) - tribe.PV[LECode] / 2.0));
      MdZeile(sp, " Eure Magier nagen am Hungertuch. " +
                      Plural(Narrow<int32_t>(W, "Abbmagier: W"), "", "Ein Magier sucht das Weite.",
                             "# Magier verlassen Euren ungastlichen Stamm."));
      tribe.MN = static_cast<int16_t>(std::max<long long>(0, tribe.MN - W));
      tribe.Magier = Narrow<int32_t>(tribe.Magier - W, "Abbmagier: Magier");
    }
    if (tribe.Magier > 0 && Magiergold * static_cast<long long>(tribe.Magier) > tribe.Gold) {
      // Magicians that the gold cannot pay: 10 magicians with 650 gold lose 4. MN falls by MN·H /
      // (2·Magier), so 20 becomes 16.
      const long long H = std::min<long long>(tribe.Magier, tribe.Magier - tribe.Gold / Magiergold);
      MdZeile(sp, " Ihr seid " +
                      Plural(Narrow<int32_t>(H, "Abbmagier: H"), "", "einem Magier", "# Magiern") +
                      " zu geizig.");
      const double MN = tribe.MN;
      tribe.MN = static_cast<int16_t>(
          std::max(0, Trunc(MN - MN * static_cast<double>(H) / (2.0 * tribe.Magier))));
      tribe.Magier = Narrow<int32_t>(tribe.Magier - H, "Abbmagier: Magier");
    }
  }
  // Only the remaining magicians are paid and fed.
  tribe.PV[LECode] = StockAtLeast0(static_cast<long long>(tribe.PV[LECode]) - tribe.Magier);
  tribe.Gold = Stock(tribe.Gold - Magiergold * static_cast<long long>(tribe.Magier));
  // A tribe left with no magicians loses its magic level and its archmage.
  if (tribe.Magier == 0) {
    if (tribe.MN > 0) {
      tribe.MN = 0;
      MdZeile(sp, std::string(" Völlig ohne Magier fällt Euer Magieniveau ") + "auf Null zurück.");
    }
    Erzmagierloeschen(sp);
  }
}

void AbbPriester(int32_t sp) {
  SpielerTyp& tribe = spi[sp];
  const long long P = tribe.Priester;
  if (P <= 0) return;
  if (PriesterLEKosten * P <= tribe.PV[LECode] && Priestergoldkosten * P <= tribe.Gold) {
    if (Ausfuehrlich(sp))
      FullExplanation(sp, "Priesterzuteilung", tribe.Priester,
                      StrInt(PriesterLEKosten * P) + " " + StrInt(Priestergoldkosten * P));
  } else {
    if (PriesterLEKosten * P > tribe.PV[LECode]) {
      // Half of the part beyond half the food. For example, 100 priests with 120 LE lose (100 −
      // 60) / 2 = 20, and Glaube scales by 80 / 100.
      const long long W = std::clamp<long long>((P - tribe.PV[LECode] / 2) / 2, 0, P);
      const int32_t w = static_cast<int32_t>(W);
      MdZeile(sp, " Schmalhans als Küchenmeister? " + Strg(w) + " Priester " +
                      Plural(w, "suchen", "sucht", "suchen") + " sich eine andere Wirkungsstätte.");
      tribe.Glaube = static_cast<uint8_t>(Trunc(static_cast<double>(P - W) * tribe.Glaube / P));
      MdZeile(sp, " Eure Glaubensstärke beträgt danach noch " + Strg(tribe.Glaube) + ".");
      tribe.Priester = static_cast<int32_t>(P - W);
    }
    const long long P2 = tribe.Priester;
    if (P2 > 0 && tribe.Gold / Priestergoldkosten < P2) {
      // Priests beyond gold / 20 leave, and faith scales by the share that stays.
      const long long W = std::min<long long>(P2, P2 - tribe.Gold / Priestergoldkosten);
      MdZeile(sp, " Zuwenig Schmiergeld für die Priester. " +
                      Plural(static_cast<int32_t>(W), "", "Einer davon verläßt", "# verlassen") +
                      " den Stamm.");
      tribe.Glaube = static_cast<uint8_t>(Trunc(static_cast<double>(P2 - W) * tribe.Glaube / P2));
      tribe.Priester = static_cast<int32_t>(P2 - W);
      MdZeile(sp, " Dadurch sinkt die Glaubensstärke auf " + Strg(tribe.Glaube) + ".");
    }
  }
  tribe.Gold = Stock(tribe.Gold - Priestergoldkosten * static_cast<long long>(tribe.Priester));
  tribe.PV[LECode] =
      StockAtLeast0(tribe.PV[LECode] - PriesterLEKosten * static_cast<long long>(tribe.Priester));
}

void AbbWiss(int32_t sp) {
  SpielerTyp& tribe = spi[sp];
  const long long W = tribe.Wissenschaftler;
  if (W <= 0) return;
  if (tribe.Gold / WissGold >= W && tribe.PV[LECode] >= W) {
    if (Ausfuehrlich(sp))
      MdZeile(sp, " " + Plural(tribe.Wissenschaftler, "",
                               "Der Wissenschaftler bekommt eine LE und " + Strg(WissGold) + " G.",
                               "Die Wissenschaftler bekommen # LE und " + StrInt(WissGold * W) +
                                   " G."));
  } else {
    if (tribe.Gold / WissGold < W) {
      // Scientists beyond gold / 5 leave.
      const long long L = std::min<long long>(W, W - tribe.Gold / WissGold);
      MdZeile(sp, " Wegen Goldmangels verlassen " + StrInt(L) + " Wissenschaftler den Stamm.");
      // Capped by the number of scientists before the loss.
      const long long level = Trunc(static_cast<double>(W - L) * tribe.WN / W);
      tribe.WN = static_cast<int16_t>(std::min(W, level));
      MdZeile(sp, " Euer WN sinkt dadurch auf " + Strg(tribe.WN) + ".");
      tribe.Wissenschaftler = static_cast<int32_t>(W - L);
    }
    const long long W2 = tribe.Wissenschaftler;
    if (W2 > 0 && tribe.PV[LECode] < W2) {
      // Half the food shortfall starves. For example, 50 scientists with 30 LE lose 10, and WN
      // scales by 40 / 50.
      const long long L = std::clamp<long long>((W2 - tribe.PV[LECode]) / 2, 0, W2);
      MdZeile(sp, " Der Wissenschaftler lebt nicht von Brot allein.");
      MdZeile(sp, " Doch ab und an muß das auch mal sein.");
      MdZeile(sp, " " +
                      Plural(static_cast<int32_t>(L), "Kein Wissenschaftler stirbt",
                             "Ein Wissenschaftler stirbt", "# Wissenschaftler sterben") +
                      " den Hungertod.");
      tribe.WN = static_cast<int16_t>(Trunc(static_cast<double>(W2 - L) * tribe.WN / W2));
      MdZeile(sp, " Euer WN sinkt dadurch auf " + Strg(tribe.WN) + ".");
      tribe.Wissenschaftler = static_cast<int32_t>(W2 - L);
    }
  }
  tribe.Gold = Stock(tribe.Gold - WissGold * static_cast<long long>(tribe.Wissenschaftler));
  tribe.PV[LECode] =
      StockAtLeast0(static_cast<long long>(tribe.PV[LECode]) - tribe.Wissenschaftler);
}

void AbbBauer(int32_t sp) {
  SpielerTyp& tribe = spi[sp];
  const long long B = tribe.Bauern;
  if (B <= 0) return;
  if (tribe.PV[LECode] >= B) {
    if (Ausfuehrlich(sp)) Explanation(sp, "Abb Bauern: Normal", StrInt(B));
    tribe.PV[LECode] = StockAtLeast0(tribe.PV[LECode] - B);
    return;
  }
  // Half the shortfall starves: 1000 peasants with 600 LE lose 200, leaving 800.
  const long long W = std::clamp<long long>((B - tribe.PV[LECode]) / 2, 0, B);
  FullExplanation(sp, "Abb Bauern: Hunger", static_cast<int32_t>(W), "");
  tribe.Bauern = static_cast<int32_t>(B - W);
  if (tribe.Bauern >= Ruingrenze) {
    // Survivors eat what is left, floored at 0. The ruin branch books no food.
    tribe.PV[LECode] = StockAtLeast0(static_cast<long long>(tribe.PV[LECode]) - tribe.Bauern);
    return;
  }
  // Ruin: a computer-led successor takes over under a new name.
  Explanation(sp, "Abb Bauern: Ruin", "");
  const std::string N1 = Sbn(sp, Nominativ);
  const int32_t k = Random(5);
  const std::string name = ZufallsName(static_cast<uint8_t>(10 * k), AllesGross);
  Nameneintragen(tribe.Spielername, name, true, "Name für Nachfolge-Bitgub " + Strg(sp) + ":",
                 AutoName);
  Explanation(AllCode, "Abb Bauern: Ruin an alle",
              Underscore(N1) + " " + Underscore(Sbn(sp, Nominativ)));
  // The successor gets 10·turn + 100 soldiers at home, five peasants per soldier, at least 20000
  // gold and half a LE per peasant.
  feld[tribe.Feldnr].Soldaten = Stock(static_cast<long long>(all.Zugnr) * 10 + 100);
  tribe.Bauern = Stock(5LL * Soldatensumme(sp));
  tribe.Gold = std::max(tribe.Gold, 20000);
  tribe.PV[LECode] = Trunc(tribe.Bauern * 0.5);
  // Clearing Menschschalter leaves the tribe to the computer.
  LoescheSpSch(sp, Menschschalter);
  tribe.Getoetetschalter = 6;
}

void AbbSklaven(int32_t sp) {
  SpielerTyp& tribe = spi[sp];
  const long long K = tribe.Sklaven;
  if (K <= 0) return;
  if (tribe.PV[LECode] < K) {
    // Unlike the other groups, every unfed slave dies, not half.
    const long long L = std::min<long long>(K, K - tribe.PV[LECode]);
    MdZeile(sp, " " + Plural(static_cast<int32_t>(L), "", "Ein Sklave verreckt.",
                             "# Sklaven verrecken."));
    tribe.Sklaven = static_cast<int32_t>(K - L);
  } else if (Ausfuehrlich(sp)) {
    FullExplanation(sp, "Abb: Sklaven", tribe.Sklaven, "");
  }
  tribe.PV[LECode] = StockAtLeast0(static_cast<long long>(tribe.PV[LECode]) - tribe.Sklaven);
}

void AbbKaufleute(int32_t sp) {
  SpielerTyp& tribe = spi[sp];
  const int32_t K = tribe.Kaufleute;
  if (K <= 0) return;
  if (tribe.PV[LECode] >= K) {
    // The merchants take K LE at the market price and the tribe receives that price in gold.
    const int32_t price = Stock(WidePreis(sp, LECode, K));
    if (Ausfuehrlich(sp))
      Explanation(sp, "Kaufleute: Pflichtkauf der LEs", Strg(K) + " " + Strg(price));
    IncGold(sp, price);
    tribe.PV[LECode] -= K;
  } else {
    // When short, they take the whole stock and pay its price.
    const int32_t price = Stock(WidePreis(sp, LECode, tribe.PV[LECode]));
    FullExplanation(sp, "Abb: Kaufleute Mangelversorgung", tribe.PV[LECode], Strg(price));
    IncGold(sp, price);
    tribe.PV[LECode] = 0;
  }
}

void AbbSchlangengruben(int32_t sp) {
  SpielerTyp& tribe = spi[sp];
  // The random order decides at which fields the slaves run out and peasants are taken.
  Zufall(Kfg.FeldOg);
  for (int i = 1; i <= Kfg.FeldOg; ++i) {
    const int f = RndZahl[i];
    if (feld[f].Kontrolleur != sp || feld[f].Schlangengrube <= 0) continue;
    if (tribe.Sklaven >= GrubenSklaven) {
      Explanation(sp, "Schlangengrube: Tribut",
                  Underscore(Fbn(f, Dativ)) + " " + Strg(GrubenSklaven));
      tribe.Sklaven -= GrubenSklaven;
    } else {
      // The missing slaves come from the peasants, never more than there are.
      const int32_t Z = std::max(0, std::min(tribe.Bauern, GrubenSklaven - tribe.Sklaven));
      tribe.Sklaven = 0;
      tribe.Bauern -= Z;
      FullExplanation(sp, "Schlangengrube: Zwangsbauern", Z, Underscore(Fbn(f, Dativ)));
    }
  }
}

void AutomAbb() {
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (!Existenz(sp)) continue;
    // The order decides who goes hungry first. Soldiers, magicians, priests and scientists eat
    // before peasants and slaves, and the merchants take what is left.
    AbbSoldaten(sp);
    Abbmagier(sp);
    AbbPriester(sp);
    AbbWiss(sp);
    AbbBauer(sp);
    AbbSklaven(sp);
    AbbKaufleute(sp);
    AbbSchlangengruben(sp);
    Explanation(sp, "Nach den Abbuchungen", Strg(spi[sp].PV[LECode]) + " " + Strg(spi[sp].Gold));
    MdZeile(sp, " ");
  }
}

}  // namespace gub
