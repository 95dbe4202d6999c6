/*
 * Runs the spy phase. Dauerspione has each existing tribe's permanent spies report, and any of
 * them may be caught, with the club scouts added for mission 3's holder. Spionage passes each SP
 * order to SPOrder, which charges the gold, rolls for success and reports through Spionagebericht.
 * A rich enough spy may then settle through Niederlassen. The slots Dauerspion[1..MaxDauerspion]
 * are the shared state: Niederlassen fills them from the front, and both Niederlassen and
 * Dauerspione free them with the shift in Nachruecken.
 */
#include "turn/fate/spione.h"

#include <string>
#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Slots j + 1..MaxDauerspion move down by one; the last becomes free.
void Nachruecken(SpielerTyp& t, int j) {
  // Slot j itself is overwritten, so with j = 2 and MaxDauerspion = 4, slots 3 and 4 land in 2 and
  // 3; index MaxDauerspion must exist.
  for (int k = j; k < MaxDauerspion; ++k) t.Dauerspion[k] = t.Dauerspion[k + 1];
  // A cleared slot has field 0, which Niederlassen and Dauerspione read as empty.
  t.Dauerspion[MaxDauerspion] = IntegerPaar{};
}

// Puts a spy of age 0 on field Ziel in the first slot whose field is 0.
void Niederlassen(SpielerTyp& t, int32_t Ziel) {
  int frei = 1;
  while (frei <= MaxDauerspion && t.Dauerspion[frei][1] != 0) ++frei;
  // All slots taken: slot 1 is dropped, everything shifts down, and the new spy takes the last
  // slot.
  if (frei > MaxDauerspion) {
    Nachruecken(t, 1);
    frei = MaxDauerspion;
  }
  t.Dauerspion[frei][1] = static_cast<int16_t>(Ziel);
  t.Dauerspion[frei][2] = 0;
}

// The reports of the club scouts of mission 3's holder i on the homes of
// the first three other existing tribes of a random order.
void Keulenspaeher(int32_t i) {
  // RndZahl[1..SpielerOg] is then read as the random order of tribes.
  Zufall(Kfg.SpielerOg);
  int berichte = 0;
  for (int32_t n = 1; n <= Kfg.SpielerOg && berichte < 3; ++n) {
    const int32_t t = RndZahl[n];
    if (!Existenz(t) || t == i) continue;
    // The heading comes only before the first report, so a holder with no other existing tribe
    // gets no lines at all.
    if (berichte == 0) {
      MdZeile(i, " ");
      MdZeile(i, " Eure " + Fettein + "Keulenspäher" + Fettaus +
                     " sind in alle Welt ausgeschwärmt und erstatten Euch vereinzelt Bericht:");
    }
    ++berichte;
    const int32_t h = spi[t].Feldnr;
    MdZeile(i, " ");
    MdZeile(i, " " + Fettein + Fbn(h, Nominativ) + Fettaus + ":");
    Spionagebericht(i, h, 150);
  }
}

// One SP order: field and gold are read from c. A spy fails when gold + 20 < Random(100), so 50
// gold fails only on a roll above 70.
void SPOrder(int32_t sp, std::string c, std::vector<bool>& Spioniert) {
  const int64_t Ziel = NextNumber(c);
  int64_t gold = NextNumber(c);
  if (!CheckOrderField(sp, "SP", Ziel)) return;
  SpielerTyp& t = spi[sp];
  const std::string kopf = " SP " + std::to_string(Ziel) + " " + std::to_string(gold);
  // An order beyond the treasury is cut to what the tribe holds; no gold, or an order of 0 or
  // less, ends at the next check without a charge.
  if (t.Gold < gold) {
    if (t.Gold <= 0) {
      MdZeile(sp, kopf + ": Ihr habt kein Gold, um zu spionieren.");
      gold = 0;
    } else {
      MdZeile(sp, kopf + ": Ihr habt nur " + Strg(t.Gold) + " G.");
      gold = t.Gold;
    }
  }
  if (gold <= 0) return;
  // The gold is charged before the roll, so a caught spy's gold is lost as well.
  t.Gold -= static_cast<int32_t>(gold);
  MdZeile(sp, "  ");
  const int32_t f = static_cast<int32_t>(Ziel);
  const int32_t k = feld[f].Kontrolleur;
  if (gold + 20 < Random(100)) {
    if (k == sp) {
      MdZeile(sp, " SP " + Strg(f) + ": Das Selbstausspionieren hat leider nicht geklappt.");
      return;
    }
    WarnixmitSpion(sp, f);
    // Only a controller that is a tribe hears of the capture and gains one slave.
    if (k > 0 && IsTribeNumber(k)) {
      MdZeile(k, " ");
      MdZeile(k, " Ihr habt in " + Fbn(f, Dativ) + " einen Spion von " + Sbn(sp, Dativ) +
                     " gefangengenommen.");
      spi[k].Sklaven = Saturate<int32_t>(static_cast<int64_t>(spi[k].Sklaven) + 1);
    }
    return;
  }
  MdZeile(sp, " Ein Spion berichtet aus " + Fbn(f, Dativ) + ":");
  // Spioniert has SpielerOg + 1 entries, so sp must be at most SpielerOg.
  Spioniert[static_cast<std::size_t>(sp)] = true;
  Spionagebericht(sp, f, static_cast<int32_t>(gold));
  t.SchonvielSpioniert = Saturate<int16_t>(static_cast<int64_t>(t.SchonvielSpioniert) + 1);
  if (gold < 1000) return;
  // The first 1000-gold spy only brings the explanation and sets the switch; settling is possible
  // from the next such order on.
  if (!LiesSpSch(sp, DauerspionSch)) {
    MdZeile(sp, " .RC -");
    Explanation(sp, "Dauerspion", "");
    MdZeile(sp, " .RC -");
    SetzeSpSch(sp, DauerspionSch);
  } else if (Random() * 10000 < static_cast<double>(gold)) {
    MdZeile(sp, " Der Spion läßt sich häuslich in " + Fbn(f, Dativ) + " nieder.");
    Niederlassen(t, f);
  } else {
    MdZeile(sp,
            " Euer Spion versuchte, sich in den Landstrich einzuschleichen, aber es glückte "
            "leider nicht.");
  }
}

}  // namespace

void WarnixmitSpion(int32_t sp, int32_t Ziel) {
  if (SpionVonZahl > 0) {
    // With SpionVonZahl > 0 a random phrase of SpionVonListe is picked; otherwise the fixed line
    // follows.
    const int32_t k = Random(SpionVonZahl) + 1;
    MdZeile(sp, " Euer Spion in " + Fbn(Ziel, Dativ) + ": " + PhraseEntry(SpionVonListe, k));
    return;
  }
  MdZeile(sp, " Der Spion für " + Fbn(Ziel, Akkusativ) + " hat sich schnappen lassen.");
}

void Dauerspione() {
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    if (!Existenz(i)) continue;
    SpielerTyp& t = spi[i];
    int j = 1;
    // j advances only while the spy stays; after Nachruecken the next spy has moved into slot j
    // and is read at the same j.
    while (j <= MaxDauerspion) {
      const int32_t f = t.Dauerspion[j][1];
      if (f == 0 || !IsFieldNumber(f)) {
        ++j;
        continue;
      }
      MdZeile(i, " ");
      MdZeile(i, " Euer Agent in " + Fbn(f, Dativ) + " berichtet:");
      Spionagebericht(i, f, 1000);
      // The spy is caught when its age exceeds 6 + 6·Random(). With Random() in [0,1), an age of 6
      // or less is never caught and 12 or more always is; age 9 is caught when Random() < 0.5.
      if (t.Dauerspion[j][2] > 6 * Random() + 6) {
        MdZeile(i, " Leider wurde er dabei ertappt.");
        Nachruecken(t, j);
      } else {
        t.Dauerspion[j][2] = Saturate<int16_t>(static_cast<int64_t>(t.Dauerspion[j][2]) + 1);
        ++j;
      }
    }
    // The club scouts report after the tribe's own spies.
    if (SpielerAuftrag(i) == AuftrHoleDavovasKeule) Keulenspaeher(i);
  }
}

void Spionage() {
  std::vector<bool> Spioniert(static_cast<std::size_t>(Kfg.SpielerOg) + 1, false);
  EachOrder("SP", [&](int32_t sp, std::string c) { SPOrder(sp, std::move(c), Spioniert); });
  // Each tribe with at least one successful report gets one closing blank line, after all orders.
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i)
    if (Spioniert[static_cast<std::size_t>(i)]) MdZeile(i, " ");
}

}  // namespace gub
