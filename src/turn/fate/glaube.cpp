/*
 * Writes the temple priests' yearly faith report. ZelvornE ranks the tribes with Glaubensrangfolge
 * and stops early when none is ranked or the top faith is 5 or less. Otherwise it praises a single
 * leader or announces a tie, stores the first row in all.LetzterGlaeubigster, and with more than
 * two ranked tribes curses the last one. The praise can bring a favour and the dragon banner. The
 * curse can set all.ZelvornOpfer, raise a bounty and, through UnglaubAuftragskontrolle, reward the
 * holder of the matching temple mission.
 */
#include "turn/fate/glaube.h"

#include <span>
#include <string>
#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/fate/neid.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// One row of the faith table: the tribe, its faith, 1 when it exists.
struct Glaubzeile {
  int16_t Spnr = 0;
  int16_t Kh = 0;
  int16_t Ex = 0;
};

// The faith table: every tribe slot in a random order, the existing tribes
// moved to the front, then the first Zahl rows ranked by faith and envy
// points. Gesglauben: the faith of the existing tribes.
std::vector<Glaubzeile> Glaubensrangfolge(int32_t Zahl, int64_t& Gesglauben) {
  const int32_t n = Kfg.SpielerOg;
  // The shuffled RndZahl order is what rows with equal faith and envy points start from.
  Zufall(n);
  std::vector<Glaubzeile> Tab(static_cast<std::size_t>(n));
  Gesglauben = 0;
  for (int32_t i = 1; i <= n; ++i) {
    Glaubzeile& z = Tab[static_cast<std::size_t>(i - 1)];
    z.Spnr = RndZahl[i];
    z.Kh = spi[z.Spnr].Glaube;
    z.Ex = Existenz(z.Spnr) ? 1 : 0;
    // Only existing tribes count toward the total behind the printed average.
    if (z.Ex == 1) Gesglauben += z.Kh;
  }
  Tauschsortierung(std::span<Glaubzeile>(Tab),
                   [](const Glaubzeile& p, const Glaubzeile& l) { return l.Ex == 1 && p.Ex == 0; });
  // Only the first Zahl rows are ranked, which needs Zahl ≤ SpielerOg. Faith is compared first,
  // then Gollumpunktzahl, with higher values first.
  Tauschsortierung(std::span<Glaubzeile>(Tab).first(static_cast<std::size_t>(Zahl)),
                   [](const Glaubzeile& p, const Glaubzeile& l) {
                     return l.Ex == 1 && (l.Kh > p.Kh || (l.Kh == p.Kh && spi[l.Spnr].Gollumpunktzahl >
                                                                              spi[p.Spnr].Gollumpunktzahl));
                   });
  return Tab;
}

// Every sixth, ninth, ... year: the human-led tribes in ranking order.
void Rangliste(const std::vector<Glaubzeile>& Tab, int32_t Zahl) {
  MdZeile(AllCode,
          " In der Gunst Zelvorns haben sich die Stammesführer, die um die Krone "
          "wetteifern, wie folgt plaziert (nur Echtspieler werden aufgeführt):");
  // Places count human-led tribes only. If an AI tribe ranks first and humans B and C follow, B
  // prints as 1. and C as 2.
  int32_t Platz = 0;
  for (int32_t i = 0; i < Zahl; ++i) {
    const int32_t sp = Tab[static_cast<std::size_t>(i)].Spnr;
    if (!LiesSpSch(sp, Menschschalter)) continue;
    ++Platz;
    MdZeile(AllCode, " " + EndBlanks(Strg(Platz) + ".:", 5) + Sbn(sp, Nominativ));
  }
  MdZeile(AllCode, " ");
  MdZeile(AllCode, " .pa 7");
  MdZeile(AllCode,
          " Das aber sind die Stammesführer, die ausgezeichnet werden sollen vor allen anderen:");
}

void Drachenbannergeben(int32_t t) {
  // The banner flag is set every year, but KenntDrachenbanner limits the explanation or war-drum
  // comparison to the first banner.
  SetzeSpSch(t, Drachenbanner);
  if (LiesSpSch(t, KenntDrachenbanner)) {
    MdZeile(t,
            " Wieder stellt Euch der Erzpriester des Fahlen Reiches das Drachenbanner für das "
            "nächste Jahr zur Verfügung.");
  } else {
    MdZeile(t, " Der Erzpriester des Fahlen Reiches schenkt Euch das Drachenbanner.");
    if (LiesSpSch(t, KenntKriegstrommel))
      MdZeile(t,
              " Das Drachenbanner wirkt wie die geweihte Kriegstrommel, allerdings nur für das "
              "nächste Jahr.");
    else
      Explanation(t, "Billiges Militär", "");
    SetzeSpSch(t, KenntDrachenbanner);
  }
  MdZeile(AllCode, " " + Sbn(t, Nominativ) + " erhält das Drachenbanner.");
  const int32_t herr = spi[t].Oberherr;
  if (herr > 0 && Existenz(herr))
    MdZeile(herr, " Von Eurem Unterhäuptling " + Sbn(t, Dativ) +
                      " erhaltet Ihr im nächsten Jahr für das Einziehen von Bauern und das Anwerben "
                      "von Söldnern nur halb soviel.");
}

void Gepriesen(int32_t t, const Glaubzeile* Zweiter) {
  MdZeile(AllCode, " " + Pronomen(t, "Der") + " Gläubigste ist dieses Jahr " + FullSbn(t, Nominativ) +
                       " mit " + Strg(spi[t].Glaube) + " Punkten; " + Pronomen(t, "sein") +
                       " Name sei gepriesen.");
  if (Zweiter) {
    const int32_t s = Zweiter->Spnr;
    MdZeile(AllCode, " Danach folgt " + FullSbn(s, Nominativ) + " im Glauben mit " +
                         Strg(spi[s].Glaube) + " Punkten; " + Pronomen(s, "sein") +
                         " Name sei immerhin nicht besonders hart verflucht.");
  }
  // ZelvornE records the leader only after this call, so a tribe leading in years 7 and 8 receives
  // the favour only in year 7.
  if (t != all.LetzterGlaeubigster) {
    MdZeile(AllCode,
            " Der Erzpriester des Fahlen Reichs schenkt " + Sbn(t, Dativ) + " einen Gunstbeweis.");
    spi[t].Gunstbeweise = Saturate<int16_t>(spi[t].Gunstbeweise + 1LL);
  }
  if (all.Zugnr >= Drachenbannergrenze && !LiesSpSch(t, Kriegstrommel)) Drachenbannergeben(t);
}

void Verflucht(int32_t b) {
  MdZeile(AllCode,
          " Ungläubig und verblendet: " + FullSbn(b, Nominativ) + ", eine Schande für die Gläubigen.");
  UnglaubAuftragskontrolle(b);
  // Two independent Random(100) draws, each taking effect below 50: the first sets ZelvornOpfer,
  // the second raises the bounty.
  const int32_t Belagerung = Random(100);
  if (Belagerung < 50) {
    MdZeile(AllCode, " Jeder, der " + Sbn(b, Akkusativ) +
                         " im nächsten Jahr erfolgreich belagert, soll reich belohnt werden.");
    all.ZelvornOpfer = static_cast<int16_t>(b);
  }
  const int32_t Kopf = Random(100);
  if (Kopf < 50) {
    // The bounty adds (Zugnr + 1) × 500, which is 5000 in year 9, to any earlier bounty. The total
    // line appears only when an earlier bounty made the sum differ.
    const int64_t p = (static_cast<int64_t>(all.Zugnr) + 1) * 500;
    SpielerTyp& opfer = spi[b];
    opfer.Kopfgeld = Saturate<int32_t>(opfer.Kopfgeld + p);
    MdZeile(AllCode, " Die Priester bieten " + StrInt(p) + " @ für den Kopf " + Pronomen(b, "dieses") +
                         " Ungläubigen.");
    if (opfer.Kopfgeld != p)
      MdZeile(AllCode, " Auf " + Sbn(b, Akkusativ) + " sind jetzt insgesamt " + Strg(opfer.Kopfgeld) +
                           " @ ausgesetzt.");
  }
}

}  // namespace

void ZelvornE() {
  const int32_t Zahl = Spielerzahl();
  int64_t Gesglauben = 0;
  const std::vector<Glaubzeile> Tab = Glaubensrangfolge(Zahl, Gesglauben);
  MdZeile(AllCode, " ");
  MdZeile(AllCode, " .pa 7");
  MdZeile(AllCode, " .RC +");
  MdZeile(AllCode, " " + Fettein + "Die Tempelpriester geben bekannt:" + Fettaus);
  // No ranked tribe, or a top faith of 5 or less, ends the report without praise, curse, average
  // or a new LetzterGlaeubigster.
  if (Zahl == 0 || Tab[0].Kh <= 5) {
    MdZeile(AllCode, " Die Tempelpriester sind allgemein unzufrieden.");
    MdZeile(AllCode, " .RC +");
    return;
  }
  const Glaubzeile* Zweiter = Zahl >= 2 ? &Tab[1] : nullptr;
  // A single leader needs strictly more faith than the runner-up. Equal faith gives the joint line
  // even when envy points differ, and then there is no ranking list, favour or banner.
  if (!Zweiter || Tab[0].Kh > Zweiter->Kh) {
    // This condition holds in years 6, 9, 12 and so on.
    if (all.Zugnr >= 5 && all.Zugnr % 3 == 0) Rangliste(Tab, Zahl);
    Gepriesen(Tab[0].Spnr, Zweiter);
  } else {
    MdZeile(AllCode, " Die Herrscher " + FullSbn(Tab[0].Spnr, Nominativ) + " und " +
                         FullSbn(Zweiter->Spnr, Nominativ) +
                         " liegen im Glauben gleich auf - zwei leuchtende Vorbilder für den "
                         "ungläubigen Rest.");
  }
  // The leader is stored on a tie as well, which blocks that tribe's favour in the following year.
  all.LetzterGlaeubigster = Tab[0].Spnr;
  if (Zahl > 2) Verflucht(Tab[static_cast<std::size_t>(Zahl - 1)].Spnr);
  MdZeile(AllCode,
          " Im Durchschnitt beträgt das Glaubensniveau " + StrInt(Gesglauben / Zahl) + " Punkte.");
  MdZeile(AllCode, " .RC +");
}

void UnglaubAuftragskontrolle(int32_t b) {
  // Acts only when this mission has been given and its parameter 4 names the cursed tribe b.
  if (!Auftragschonvergeben(AuftrVerbreiteUnglaubenbeiSp) ||
      AuftrPar(AuftrVerbreiteUnglaubenbeiSp, 4) != b)
    return;
  const int32_t h = Auftragspieler(AuftrVerbreiteUnglaubenbeiSp);
  if (!IsTribeNumber(h)) return;
  MdZeile(h, " Herzlichen Glückwunsch! Ihr habt die kleine Bitte der Tempelpriester aus dem " +
                 StrInt(static_cast<int64_t>(AuftrPar(AuftrVerbreiteUnglaubenbeiSp, 3)) + 1) +
                 ". Jahr erfüllt.");
  MdZeile(h, " Dafür werdet Ihr reich belohnt.");
  Auftragloeschen(AuftrVerbreiteUnglaubenbeiSp, h);
  SpielerTyp& opfer = spi[b];
  // A stock below 0 gives no tithe.
  const int32_t z = Max(0, opfer.Gold) / 2;
  // Half of b's gold, rounded down, is taken only when it is above 1: 9000 gold gives 4500.
  if (z > 1) {
    MdZeile(b, " Die ungehaltenen Priester nehmen Euch " + Strg(z) +
                   " @ als Tempelzehnten ab und lassen ihn " + Sbn(h, Dativ) + " zukommen.");
    opfer.Gold -= z;
  }
  const int32_t Belohnung = z + 2000 + Random(3000);
  IncGold(h, Belohnung);
  MdZeile(h,
          " " + Strg(Belohnung) + " @ seien Euch für Euren tapferen Einsatz für den Glauben gewährt.");
  // A first payout brings the lance and a second the rod; a holder of both gets gold only.
  if (!LiesSpSch(h, UnheiligeLanze)) {
    MdZeile(h,
            " Außerdem gönnen Euch die Priester eine Waffe aus dem geheimen Schrein des Großen "
            "Tempels: die Unheilige Lanze.");
    MdZeile(h,
            " Sie richtet Verheerendes unter den Ungläubigen an. Mit dem Befehl UL a legt Ihr fest, "
            "welches Eurer Heere die Lanze benutzen soll (a ist die Landstrichnummer).");
    MdZeile(h,
            " Verwendet sie bei Angriffen und achtet darauf, daß Ihr siegreich bleibt, denn sonst "
            "könnte sich der Spieß umdrehen...");
    MdZeile(AllCode, " Die Priester haben " + Sbn(h, Dativ) + " die Unheilige Lanze geschenkt.");
    SetzeSpSch(h, UnheiligeLanze);
  } else if (!LiesSpSch(h, RuteZelvorns)) {
    MdZeile(h, " Außerdem gönnen Euch die Priester die Rute Zelvorns.");
    Explanation(h, "Rute", "");
    SetzeSpSch(h, RuteZelvorns);
  }
}

}  // namespace gub
