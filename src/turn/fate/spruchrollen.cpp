/*
 * Refills the tribes' spell hands and writes spell scrolls. NeuZZ finds the largest magician count
 * M, which is at least 1, and calls Auffuellen for each tribe slot. Auffuellen makes up to k
 * draws; each successful draw takes a spell from EinenZaubiBitte and places it with
 * ZaubiEinsortieren. EinenZaubiBitte counts the spells that ZaubiPasst accepts and then picks one
 * of them. SGProc spends snake blood, may kill a magician, and adds a scroll through AddARoll.
 */
#include "turn/fate/spruchrollen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "game/zaubslot.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

constexpr int kHandgroesse = maxspruch;

// The new spells of tribe slot t, against the largest number of magicians M.
void Auffuellen(int32_t t, int32_t M) {
  SpielerTyp& s = spi[t];
  // k is the number of draws: the hand target min(kHandgroesse, MN/10 + 1) minus the spells held,
  // never below 0. With MN 25 the target is 3, so a tribe holding 1 spell gets 2 draws.
  const int32_t k = std::max(0, std::min<int32_t>(kHandgroesse, s.MN / 10 + 1) - Spruchzahl(t));
  for (int i = 0; i < k; ++i) {
    // Chance per draw: Magier/M times ZZMagierchance percent, plus ZZGrundchance percent. The
    // tribe with the most magicians gets the full ZZMagierchance.
    double c = static_cast<double>(s.Magier) / M * ZZMagierchance / 100 + ZZGrundchance / 100.0;
    if (LiesSpSch(t, ErzmagierSch)) c += ZZErzmagierchance / 100.0;
    // A failed draw is not repeated, and a tribe with MN below 10 never gains a spell.
    if (!(Random() < c && s.MN >= 10)) continue;
    int32_t L = s.Zauberlevel;
    // Zauberlevel 0 means no level was chosen: a multiple of 10 up to (MN/10)·10 is drawn instead,
    // so MN 35 gives 10, 20 or 30.
    if (L == 0) L = (Random(s.MN / 10) + 1) * 10;
    const int32_t Z = EinenZaubiBitte(t, L);
    if (Z > 0) ZaubiEinsortieren(t, Z);
  }
}

}  // namespace

bool ZaubiPasst(int32_t sp, const ZauberspruchTyp& Z, int32_t L) {
  // Level 30 accepts MinMN 21..30.
  if (Z.MinMN < L - 9 || Z.MinMN > L) return false;
  for (int16_t s : spi[sp].Spruch)
    if (s == Z.Nummer) return false;
  return true;
}

int32_t EinenZaubiBitte(int32_t sp, int32_t L) {
  // Steps down by 10 until a level has a candidate; an L below 10 returns 0.
  for (; L >= 10; L -= 10) {
    int32_t count = 0;
    for (int i = 1; i <= Spellanzahl; ++i) count += ZaubiPasst(sp, Zaubi[i], L) ? 1 : 0;
    if (count == 0) continue;
    // Two passes, a count and then the r-th match, so every fitting spell is equally likely.
    int32_t r = Random(count) + 1;
    for (int i = 1; i <= Spellanzahl; ++i) {
      if (ZaubiPasst(sp, Zaubi[i], L) && --r == 0) return Zaubi[i].Nummer;
    }
  }
  return 0;
}

void ZaubiEinsortieren(int32_t sp, int32_t Z) {
  // A full hand drops Z without a line.
  for (int16_t& s : spi[sp].Spruch) {
    if (s != 0) continue;
    s = Saturate<int16_t>(Z);
    return;
  }
}

void NeuZZ() {
  // M starts at 1, so the share in Auffuellen never divides by zero.
  int32_t M = 1;
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) M = std::max(M, spi[t].Magier);
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) Auffuellen(t, M);
}

void SGProc(int16_t sp, std::string c) {
  const int64_t s = NextNumber(c);
  int64_t n = 0;
  // The spell number must fit 16 bits and an amount must follow; otherwise the order ends here.
  if (!CheckOrderNumber(sp, "SG", s, INT16_MIN, INT16_MAX) || !NextOrderAmount(sp, "SG", c, n)) return;
  const int16_t I = ZaubiIndex(static_cast<int32_t>(s));
  const std::string nr = Strg(static_cast<int32_t>(s));
  if (I == 0) {
    MdZeile(sp, " SG " + nr + ": Eine Spruchrolle mit dem Zauberspruch " + nr + " gibt es nicht.");
    return;
  }
  SpielerTyp& t = spi[sp];
  const ZauberspruchTyp& Z = Zaubi[I];
  const bool evermage = LiesSpSch(sp, EvermageSch);
  // With the evermage switch, exactly the spell's blood is offered, whatever amount was ordered.
  if (evermage) n = Z.Nattblut;
  int32_t& blut = t.PV[NatternblutCode];
  if (n > blut) {
    MdZeile(sp, " SG " + nr + " " + std::to_string(n) + ": Ihr habt nur " + Strg(blut) +
                    " e Natternblut.");
    n = blut;
    if (n <= 0) return;
  }
  // Too little blood is refused before anything is charged.
  if (Z.Nattblut > n) {
    MdZeile(sp, " Um eine Spruchrolle mit dem Zauberspruch " + Z.Name.str() +
                    " herzustellen, braucht Ihr mindestens " + Strg(Z.Nattblut) +
                    " e Natternblut (und Glück).");
    return;
  }
  if (t.Magier <= 0) {
    MdZeile(sp, " Keine Magier, keine Spruchrollen!");
    return;
  }
  // The blood is spent before the death roll and the success roll, so it is lost on failure too.
  blut -= static_cast<int32_t>(n);
  bool gestorben = false;
  if (!evermage && Random(100) > 75) {
    gestorben = true;
    t.Magier -= 1;
    if (t.Magier == 0) {
      MdZeile(sp,
              " Bei Eurem Versuch, eine Spruchrolle zu schreiben, starb Euer letzter Magier. Euer "
              "MN sinkt auf Null!");
      t.MN = 0;
      Erzmagierloeschen(sp);
    } else {
      MdZeile(sp, " Bei dem Versuch, eine Spruchrolle zu schreiben, starb einer Eurer Magier.");
    }
  }
  // Failure chance d = Nattblut/(Nattblut+n) · (100−MN)/100. With Nattblut 10, n 30 and MN 20:
  // 10/40 · 0.8 = 0.2.
  double d = Z.Nattblut + n == 0 ? 0.0
                                 : static_cast<double>(Z.Nattblut) / (Z.Nattblut + n) * (100 - t.MN) / 100;
  if (evermage) d = 0;
  // A dead magician makes success certain.
  if (gestorben) {
    d = 0;
    MdZeile(sp,
            " Sein mißgünstiger Assistent stabilisiert die Runen auf der Spruchrolle mit Blut aus "
            "dem zuckenden Herzen des Magiers.");
  }
  if (!(Random() > d)) {
    Explanation(sp, "SG klappt nicht", Strg(static_cast<int32_t>((1 - d) * 100)));
    return;
  }
  // With MaxRolle scrolls the attempt succeeds but no scroll is added, and the blood stays spent.
  if (Spruchrollenzahl(sp) < MaxRolle) {
    AddARoll(sp, Z.Nummer);
    MdZeile(sp, " Ihr habt eine Spruchrolle mit dem Zauberspruch " + Z.Name.str() +
                    " beschreiben lassen.");
  } else {
    MdZeile(sp, " Es hätte beinahe geklappt, eine Spruchrolle mit dem Zauberspruch " + Z.Name.str() +
                    " herzustellen, aber dann reichte das Pergament nicht mehr.");
  }
}

}  // namespace gub
