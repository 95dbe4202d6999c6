/*
 * Carries out blessing spells. Segenswirkung dispatches on the cast spell to one handler and
 * returns false for any spell it does not handle. Each handler reads the Zauberkontext: caster sp,
 * target tribe Zsp, target field Ziel and the caster's spmn. It changes tribe or field values,
 * mostly with saturating additions, and writes the results into the reports. Spells that favour
 * another tribe share Beschwoeren, which checks the target, writes the refusal or the gift line
 * and then applies Gnadengaben.
 */
#include "turn/fate/segen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The rise of an army value R (armour or weapons) of S soldiers at level m.
int32_t Ruestungsplus(int64_t S, int32_t R, int32_t m) {
  // k is the share of the gap to 99 that the soldiers could cover, capped at m plus a random 0..m,
  // and is then scaled per soldier. j is a roll-based rise. The larger of the two is taken, but
  // never more than 99-R. Example: S=1000, R=49, m=20, Rnd 0.5 give k=min(500,30)*100/1000=3, and
  // r=40 gives j=(20+20)*50/100=20, so the result is 20.
  int64_t k = S * (99 - R) / 100;
  const double Rnd = Random();
  k = std::min<int64_t>(k, static_cast<int64_t>(m + m * Rnd));
  k = k * 100 / std::max<int64_t>(1, S);
  const int32_t r = Random(99 - m);
  int64_t j = static_cast<int64_t>((r / 2.0 + m) * (99 - R) / 100);
  return static_cast<int32_t>(std::min<int64_t>(99 - R, std::max(j, k)));
}

void Ruestung(const Zauberkontext& z) {
  FeldTyp& F = feld[z.Ziel];
  // There is no rise without a target tribe or without soldiers on the field.
  if (z.Zsp == 0 || F.Soldaten <= 0) {
    MdZeile(z.sp, " RÜSTUNG hat in " + Fbn(z.Ziel, Dativ) + " nicht viel Sinn.");
    return;
  }
  const int32_t a = Ruestungsplus(F.Soldaten, F.Ruestung, z.spmn);
  if (a >= 1) {
    F.Ruestung = Saturate<uint8_t>(F.Ruestung + a);
    MdZeile(z.Zsp, " Der Rüstungswert in " + Fbn(z.Ziel, Dativ) + " steigt magisch um " +
                       Plural(a, "", "einen Punkt", "# Punkte") + ".");
  }
  const int32_t w = Ruestungsplus(F.Soldaten, F.Waffen, z.spmn);
  if (w >= 1) {
    F.Waffen = Saturate<uint8_t>(F.Waffen + w);
    MdZeile(z.Zsp, " Dämonische Schmiede lassen den Waffenwert in " + Fbn(z.Ziel, Dativ) + " um " +
                       Plural(w, "", "einen Punkt", "# Punkte") + " steigen.");
  }
  // A spell on one's own field calls no IndieLiebesliste.
  if (z.Zsp != z.sp) IndieLiebesliste(z.sp, z.Zsp);
}

void Kaninchen(const Zauberkontext& z) {
  // Example: spmn 40 with Random 0.5 gives 12.5*40/2 = 250 peasants.
  const int32_t j = static_cast<int32_t>((10 + 5 * Random()) * z.spmn / 2);
  if (j <= 0) return;
  AddSaturated(spi[z.sp].Bauern, j);
  MdZeile(z.sp, " Eine Beschwörung des Leitenden Dämonischen Fruchtbarkeitsdirektors läßt " +
                    Strg(j) + " Bauerngubs neu entstehen.");
}

void Goldesel(const Zauberkontext& z) {
  const int32_t r = Random(25);
  // Example: spmn 10 in turn 8 with r 10 gives 10*(4+1)*60 = 3000 gold.
  const int32_t g = Saturate<int32_t>(int64_t{z.spmn} * (all.Zugnr / 2 + 1) * (50 + r));
  MdZeile(z.sp, " Eure Schatztruhe öffnet und schließt sich, und dabei haben sich " + Strg(g) +
                    " Goldohren materialisiert.");
  IncGold(z.sp, g);
}

// Manna, faith and slime for the favoured tribe Zsp (spells 5 and 65).
void Gnadengaben(const Zauberkontext& z) {
  SpielerTyp& V = spi[z.Zsp];
  // Example: spmn 50 in turn 4 with Random 0.5 gives 3.5*100*3 = 1050 LE.
  const int64_t m = static_cast<int64_t>((3 + Random()) * ((z.spmn + 50) * (all.Zugnr / 2 + 1.0)));
  AddSaturated(V.PV[LECode], m);
  MdZeile(z.Zsp, " Es regnet Manna: +" + Strg(Saturate<int32_t>(m)) + " LEs.");
  // Capped at 99-Glaube, so faith never exceeds 99. A non-positive result changes nothing.
  const int32_t f = std::min<int32_t>(99 - V.Glaube, static_cast<int32_t>(6 * Random()) + z.spmn / 10);
  if (f > 0) {
    V.Glaube = static_cast<uint8_t>(V.Glaube + f);
    MdZeile(z.Zsp, " Eure Priester glauben an Euch: +" + Strg(f) + " bei Zelvorn.");
  }
  if (V.Magier > 0) {
    // One Natternblut per mage of the favoured tribe.
    AddSaturated(V.PV[NatternblutCode], V.Magier);
    MdZeile(z.Zsp, " Grünlicher Schleim bedeckt plötzlich das Laboratorium Eurer Magier.");
  }
}

// The gifts of spells 5 and 65 to the favoured tribe Zsp, when the target
// allows them (else the caster's refusal and false): its line, manna,
// faith and slime.
bool Beschwoeren(const Zauberkontext& z, bool erlaubt, const std::string& Verweigerung,
                 const std::string& Gabe) {
  // A spell on the caster's own tribe is refused just like a disallowed target.
  if (!erlaubt || z.Zsp == z.sp) {
    MdZeile(z.sp, Verweigerung);
    return false;
  }
  MdZeile(z.Zsp, " " + Sbn(z.sp, Nominativ) + " beschwört " + Gabe + " auf Euch herab.");
  Gnadengaben(z);
  return true;
}

void DreimalLiebesliste(const Zauberkontext& z) {
  for (int i = 0; i < 3; ++i) IndieLiebesliste(z.sp, z.Zsp);
}

void ZelvornsGnade(const Zauberkontext& z) {
  if (!Beschwoeren(z, z.Stammziel,
                   " ZELVORNS GNADE muß auf den Stammeslandstrich eines anderen Spielers "
                   "ausgesprochen werden.",
                   "Zelvorns Gnade"))
    return;
  // Only when both tribes are free and the target is computer-led does it become the caster's
  // voluntary vassal.
  if (spi[z.Zsp].Oberherr <= 0 && !LiesSpSch(z.Zsp, Menschschalter) && spi[z.sp].Oberherr <= 0) {
    MdZeile(z.sp, " " + Sbn(z.Zsp, Nominativ) + " ist begeistert von Euch.");
    MacheUnterhaeuptling(z.Zsp, z.sp);
    SetzeSpSch(z.Zsp, FreiwUHSchalter);
  }
  DreimalLiebesliste(z);
}

void ZelvornsGunst(const Zauberkontext& z) {
  SpielerTyp& t = spi[z.sp];
  const int32_t f =
      std::min<int32_t>(99 - t.Glaube, static_cast<int32_t>(4 * Random()) + (z.spmn + 100) / 20);
  if (f <= 0) return;
  t.Glaube = static_cast<uint8_t>(t.Glaube + f);
  MdZeile(z.sp, " Eure Priester halten viel von Euch: Glaube +" + Strg(f) + ".");
}

void Feste(const Zauberkontext& z) {
  SpielerTyp& t = spi[z.sp];
  const int32_t H = t.Feldnr;
  int16_t& B = feld[H].Burgklasse;
  // Class below 4 always rises. Above that, Random(10) must exceed the class. While SchonFesteSch
  // is set, the spell always fails.
  if ((B < 4 || B < Random(10)) && !LiesSpSch(z.sp, SchonFesteSch)) {
    B = static_cast<int16_t>(B + 1);
    CryExistenz(H);
    MdZeile(z.sp, " Magische Baustelle: Die Burgklasse Eurer Stammesburg steigt um 1.");
    MdZeile(AllCode, " Die Burg in " + Fbn(H, Dativ) + " wird beFESTigt (jetzt Burgklasse " +
                         Strg(B) + ").");
    // The demon is named once and reused in later success messages.
    if (t.Daemon.str().empty()) {
      t.Daemon = ZufallsName(10, AnfangsBuchstabeGross);
      MdZeile(z.sp,
              " Eure Magier meinen allerdings, daß weitere FESTE-Sprüche wenig Aussicht auf "
              "Erfolg haben werden, da der für den Burgbau zuständige Dämon " +
                  t.Daemon.str() + " für längere Zeit in Urlaub gegangen ist.");
    } else {
      MdZeile(z.sp, " Wieder ist der Dämon " + t.Daemon.str() + " einige Zeit abwesend.");
    }
    SetzeSpSch(z.sp, SchonFesteSch);
    return;
  }
  MdZeile(z.sp, " Eure Magier fühlen, wie die Wärme okkulter Energie sie durchströmt.");
  MdZeile(z.sp,
          " Die Wände des Laboratoriums tief im Innern der Burg beginnen zu wackeln, zu beben. "
          "Wie eine gigantische Blume entfaltet sich die Burg, und dann - sackt sie wieder in "
          "sich zusammen.");
  MdZeile(z.sp, " Hat wohl nicht gereicht, aber es war ein interessanter Versuch.");
}

void SchoenesWetter(const Zauberkontext& z) {
  SpielerTyp& t = spi[z.sp];
  // Example: spmn 40 with r 5 and 2000 peasants gives 45*2000/100 = 900 LE.
  const int32_t r = Random(z.spmn / 4);
  const int64_t e = (int64_t{z.spmn} + r) * t.Bauern / 100;
  AddSaturated(t.PV[LECode], e);
  MdZeile(z.sp, " SCHÖNES WETTER bringt Euch " + Strg(Saturate<int32_t>(e)) + " LE zusätzlich ein.");
}

void Wirtschaftswunder(const Zauberkontext& z) {
  SpielerTyp& t = spi[z.sp];
  const int64_t W = t.Wissenschaftler;
  const int32_t r = Random(z.spmn / 4);
  // Scientists up to 500 convert at (spmn/2 + r) percent. Those beyond 500 convert at a rate from
  // Rnd and spmn. The total is capped at W, so the count never goes negative.
  const int64_t a = (z.spmn / 2 + r) * std::min<int64_t>(W, 500) / 100;
  const double Rnd = Random();
  const int64_t b = static_cast<int64_t>((3 * Rnd + 0.07 * z.spmn) * std::max<int64_t>(0, W - 500) / 100);
  const int64_t n = std::min(a + b, W);
  if (n <= 0) return;
  AddSaturated(t.Kaufleute, n);
  t.Wissenschaftler = static_cast<int32_t>(W - n);
  MdZeile(z.sp, " " + Strg(static_cast<int32_t>(n)) +
                    " Wissenschaftler haben es satt, unproduktiv zu forschen und verdienen ihr "
                    "Geld lieber mit Handel.");
}

void RosaWolke(const Zauberkontext& z) {
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    // Each existing computer-led tribe calls IndieLiebesliste ten times with the caster.
    if (!Existenz(t) || LiesSpSch(t, Menschschalter)) continue;
    for (int i = 0; i < 10; ++i) IndieLiebesliste(t, z.sp);
  }
  MdZeile(z.sp,
          " ROSA WOLKE: Alle Bit-Gubs haben sich es nochmal überlegt: Vielleicht seid Ihr ja "
          "doch ein besserer Verbündeter als angenommen.");
}

void ZerovivsMirakel(const Zauberkontext& z) {
  if (!Beschwoeren(z, z.KontrolliertesZiel,
                   " ZEROVIVS MIRAKEL muß auf einen kontrollierten Landstrich eines anderen "
                   "Spielers ausgesprochen werden.",
                   "Zerovivs Mirakel"))
    return;
  MdZeile(z.Zsp, " Damit nicht genug: Plötzlich sind in " + Fbn(z.Ziel, Dativ) +
                     " alle möglichen Produktionsstätten errichtet.");
  // Every basic product site on the target field is set to its RPErtrMax value.
  for (int p = 1; p <= Grundprodzahl; ++p) feld[z.Ziel].Prodstaette[p] = RPErtrMax(z.Ziel, p);
  DreimalLiebesliste(z);
}

void Djihad(const Zauberkontext& z) {
  SpielerTyp& t = spi[z.sp];
  AddSaturated(t.Djihad, 1);
  MdZeile(z.sp,
          " In Euch bildet sich messianische Energie, ein flammender Fanatismus und ein "
          "mitreißendes Charisma.");
  MdZeile(z.sp, " Ihr könnt einen " + Plural(std::max<int32_t>(0, t.Djihad), "", "", "weiteren") +
                    " Heiligen Krieg auslösen.");
  // The Djihad explanation is shown only once per tribe.
  if (LiesSpSch(z.sp, DjihadExplained)) return;
  Explanation(z.sp, "Djihad", "");
  SetzeSpSch(z.sp, DjihadExplained);
}

}  // namespace

bool Segenswirkung(const Zauberkontext& z) {
  switch (z.CastedSpell) {
    case RuestungZ: Ruestung(z); return true;
    case KaninchenZ: Kaninchen(z); return true;
    case GoldeselZ: Goldesel(z); return true;
    case ZelvornsGnadeZ: ZelvornsGnade(z); return true;
    case ZelvornsGunstZ: ZelvornsGunst(z); return true;
    case FesteZ: Feste(z); return true;
    case SchoenesWetterZ: SchoenesWetter(z); return true;
    case WirtschaftswunderZ: Wirtschaftswunder(z); return true;
    case RosaWolkeZ: RosaWolke(z); return true;
    case ZerovivsMirakelZ: ZerovivsMirakel(z); return true;
    case DjihadZ: Djihad(z); return true;
    default: return false;
  }
}

}  // namespace gub
