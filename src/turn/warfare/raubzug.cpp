/*
 * Settles a raid on another tribe's home. Raubzug takes the victim from the target field's
 * controller. It stops without a battle for an empty field, a clan brother or the robber's own
 * field. Otherwise it books the raid for the battle report, updates both hit lists, fights with
 * Kampf and, on a positive ASieg, runs Goldraub or Sklavenraub. Both cut the victim's record at
 * once but credit the robber only in the tables Goldbeute and Sklavenbeute. Both also raise the
 * robber's WI, lower the victim's, move bourses and set an order; Keulenkontrolle follows only the
 * gold raid.
 */
#include "turn/warfare/raubzug.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "platform/crt.h"
#include "platform/runtime.h"
#include "turn/warfare/heer.h"
#include "turn/warfare/kampf.h"
#include "turn/warfare/staerke.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Trunc of a booty that may pass 32 bits before its cut.
int64_t Trunc64(double x) { return static_cast<int64_t>(std::trunc(x)); }

// Booty of product p (0 gold) for the robber's table.
void Erbeutet(int32_t sp, int32_t p, int64_t n) {
  // A robber that is no tribe number leaves no entry. Column 0 is gold, columns 1 to 9 the
  // products.
  if (IsTribeNumber(sp)) Goldbeute[static_cast<std::size_t>(sp)][static_cast<std::size_t>(p)] += n;
}

int32_t Anteil(int64_t Menge, double q) {
  // Clamped to 0..Menge, so a share above 1 cannot take more than the stock. Example: 50 at q =
  // 0.37 gives 18.
  return static_cast<int32_t>(std::clamp<int64_t>(Trunc64(static_cast<double>(Menge) * q), 0, Menge));
}

// The lines of robbed products: items joined by ", ", a line going out
// when the next item would pass 240 characters.
struct Beuteliste {
  // The report that receives the lines.
  int32_t Empfaenger;
  std::string Text;
  void Neu(const std::string& Kopf, const std::string& Posten) {
    if (Text.empty()) {
      Text = Kopf + Posten;
      return;
    }
    Text += ", ";
    // The ", " is appended before the check, so a flushed line ends with a comma and the next line
    // starts with the item alone. Lengths count bytes.
    if (Posten.size() + Text.size() > 240) {
      MdZeile(Empfaenger, " " + Text);
      Text = Posten;
    } else {
      Text += Posten;
    }
  }
};

void Goldraub(int32_t SpA, int32_t SpB, double ASieg) {
  platform::Write("Goldraubzug");
  const double R = Random();
  // At least 20% of the victim's gold, up to 30% by the draw, or the victory share if that is
  // higher. Example: 1000 gold, ASieg 0.15, R 0.5: max(0.15, 0.25) takes 250.
  const int64_t Beute = Trunc64(static_cast<double>(GelesenerStamm(SpB).Gold) * RealMax(ASieg, 0.2 + 0.1 * R));
  MdZeile(SpA, " Ihr erbeutet " + StrInt(Beute) + " Goldohren.");
  MdZeile(SpB, " Ihr verliert " + StrInt(Beute) + " Goldohren an den Räuber.");
  Erbeutet(SpA, 0, Beute);
  // Only a tribe victim loses gold; GelesenerStamm gives any other number an empty record.
  if (IsTribeNumber(SpB)) spi[SpB].Gold = Narrow<int32_t>(spi[SpB].Gold - Beute, "Gold");
  Beuteliste A{SpA, ""};
  Beuteliste V{SpB, ""};
  for (int32_t p = 1; p <= 9; ++p) {
    const int32_t Vorrat = GelesenerStamm(SpB).PV[p];
    if (Vorrat <= 0) continue;
    const double r = Random();
    // A stock is robbed only on a draw below ASieg, and then by the share ASieg. Takes of 0 or 1
    // are skipped.
    if (!(r < ASieg)) continue;
    const int32_t n = Anteil(Vorrat, ASieg);
    if (n <= 1) continue;
    Erbeutet(SpA, p, n);
    spi[SpB].PV[p] -= n;
    const std::string Posten = Strg(n) + " e " + ProdName[p];
    A.Neu("Ihr nehmt außerdem mit: ", Posten);
    V.Neu("Ihr verliert außerdem: ", Posten);
  }
  // A and V receive the same items, so both have text together. These are their last lines, with
  // the closing period.
  if (!A.Text.empty()) {
    MdZeile(SpA, " " + A.Text + ".");
    MdZeile(SpB, " " + V.Text + ".");
  }
  // Example: ASieg 0.6 raises the robber's WI by 18 and lowers the victim's by 30. The same rule
  // holds in the slave raid.
  ErhoeheWI(SpA, Trunc(ASieg * 30));
  if (IsTribeNumber(SpB)) SenkeWI(SpB, Trunc(ASieg * 50));
  Keulenkontrolle(SpA, SpB);
  Boersenuebertragen(SpB, SpA);
  if (IsTribeNumber(SpA)) SetzeSonderOrden(SpA, GoldraubOrd);
}

void Sklavenraub(int32_t SpA, int32_t HeerA, int32_t SpB, double ASieg) {
  platform::Write("Sklavenraubzug");
  const SpielerTyp& b = GelesenerStamm(SpB);
  const double R1 = Random();
  // Between one and two times the marching men.
  const int64_t Treiben = Trunc64((1 + R1) * Angreifer(HeerA));
  const double R2 = Random();
  const int64_t Anteilig = Trunc64(static_cast<double>(b.Bauern) * RealMax(ASieg * 0.25, 0.05 + 0.05 * R2));
  // The drive is capped at a sixth of the peasants, but the share ASieg / 4 (at least 5 to 10%)
  // wins when larger. Example: 6000 peasants, 500 marchers, R1 0.4, ASieg 0.5: min(700, 1000) =
  // 700 against 750, so 750 go.
  const int64_t Wegbauern = std::max(std::min<int64_t>(Treiben, b.Bauern / 6), Anteilig);
  const int64_t Wegsklaven = Trunc64(static_cast<double>(b.Sklaven) * ASieg);
  const int64_t Beute = Wegbauern + Wegsklaven;
  MdZeile(SpA, " Ihr treibt " + StrInt(Wegbauern) + " Bauern weg.");
  // Plural chooses its text by the count: none, one or many.
  MdZeile(SpA, " " + Plural(Saturate<int32_t>(Wegsklaven),
                            "Von den Sklaven Eures Feindes kann sich keiner entschließen, Euch zu folgen.",
                            "Ein Sklave humpelt hinter Eurem Troß her.",
                            "# Sklaven schütteln ihre Ketten ab und schließen sich an."));
  MdZeile(SpB, " " + Plural(Saturate<int32_t>(Wegbauern), "Keiner Eurer Bauern ", "Ein Bauer ", "# Bauern ") +
                   Plural(Saturate<int32_t>(Wegsklaven), "", "und ein Sklave ", "und # Sklaven ") +
                   Plural(Saturate<int32_t>(Beute), "wird ", "wird ", "werden ") + "Euch geraubt.");
  if (IsTribeNumber(SpA)) Sklavenbeute[static_cast<std::size_t>(SpA)] += Beute;
  if (IsTribeNumber(SpB)) {
    spi[SpB].Bauern = Narrow<int32_t>(spi[SpB].Bauern - Wegbauern, "Bauern");
    spi[SpB].Sklaven = Narrow<int32_t>(spi[SpB].Sklaven - Wegsklaven, "Sklaven");
  }
  ErhoeheWI(SpA, Trunc(ASieg * 30));
  if (IsTribeNumber(SpB)) SenkeWI(SpB, Trunc(ASieg * 50));
  Boersenuebertragen(SpB, SpA);
  if (IsTribeNumber(SpA)) SetzeSonderOrden(SpA, SklavenraubOrd);
}

}  // namespace

void Raubzug(int32_t SpA, int32_t HeerA, int32_t fztyp) {
  const int32_t Schlachtort = feld[HeerA].Bewegungsziel;
  // The defending army is the garrison standing on the battle site itself.
  const int32_t HeerB = Schlachtort;
  const int32_t SpB = feld[Schlachtort].Kontrolleur;
  MdZeile(SpA, " ");
  platform::Write("  " + Strg(SpA) + " aus " + Strg(HeerA) + " in " + Strg(HeerB) + ": ");
  const FeldTyp& Ziel = feld[Schlachtort];
  // No tribe lives on this field, so there is nothing to rob. Control passes only where no castle
  // stands.
  if (Ziel.Spielernr == 0) {
    MdZeile(SpA, " In " + Fbn(Schlachtort, Dativ) + " gibt es keinen Stamm, den Ihr berauben könntet.");
    if (Ziel.Burgklasse == 0) Kontrolluebernahme(SpA, Schlachtort);
    platform::Write("kein Zielstamm");
  } else if (IsTribeNumber(SpA) && IsTribeNumber(SpB) && SpA != SpB && Ziel.Spielernr == SpB &&
             spi[SpA].Clan > 0 && spi[SpA].Clan == spi[SpB].Clan) {
    // Here both are different tribes, the target is the victim's home, and both share a clan other
    // than 0; no battle takes place.
    MdZeile(SpA, " In " + Fbn(Schlachtort, Dativ) + " wohnt ein guter " +
                     "Freund von Euch, den Ihr in Wirklichkeit gar nicht " +
                     "berauben wolltet, wie Euch gerade noch rechtzeitig " +
                     "einfällt (puh! Da schwitzte Euer Berater aber " + "mächtig!).");
    platform::Write("beim Clanbruder");
  } else if (SpA == SpB) {
    // Raiding one's own field never fights. The joke appears only at a castle, and the
    // fraternising line only when that castle has defenders.
    if (Ziel.Burgklasse > 0) {
      MdZeile(SpA, std::string(" Kleiner Scherz, dieser Feldzug, wie? Eure ") +
                       "Soldateska ist zwar wild aufs Rauben, aber nur bei anderen!");
      if (Ziel.Verteidiger > 0)
        MdZeile(SpA, " Die Gubs aus Eurem Heer in " + Fbn(HeerB, Dativ) + " verbrüdern sich mit denen aus " +
                         Fbn(HeerA, Dativ) + ".");
    }
    platform::Write("im eigenen Landstrich");
  } else {
    MdZeile(SpB, " ");
    MdZeile(SpA, " " + Fettein + UnterEin + "Raubzug" + UnterAus + " in " + Fbn(Schlachtort, Dativ) +
                     " mit Eurem Heer aus " + Fbn(HeerA, Dativ) + ":" + Fettaus);
    MdZeile(SpB, " " + Fettein + UnterEin + "Raubzug" + UnterAus + " von einem Heer aus " + Fbn(HeerA, Dativ) +
                     ":" + Fettaus);
    // Booked before the battle, so lost raids also appear in the report.
    Raubzugliste.push_back({Schlachtort, HeerA});
    // Each of the two calls runs twice, the victim's list first.
    for (int n = 0; n < 2; ++n) HitlisteErgaenzen(SpB, SpA);
    for (int n = 0; n < 2; ++n) BereinigeHitliste(SpA, SpB);
    // Mode 1. A positive ASieg is a win, and its size scales all booty below.
    const double ASieg = Kampf(HeerA, HeerB, Schlachtort, 1);
    // Moloch and colossus act after the battle whatever its outcome, and before any booty.
    MolochUndKoloss(SpA, SpB, HeerA, HeerB, ASieg);
    const std::string Art = fztyp == 2 ? "Goldraubzug" : "Sklavenraubzug";
    if (ASieg > 0) {
      platform::Write("Sieg " + StrReal(ASieg, 5, 3) + "/");
      if (fztyp == 2) {
        Goldraub(SpA, SpB, ASieg);
      } else {
        Sklavenraub(SpA, HeerA, SpB, ASieg);
      }
      // These checks follow only a won raid, of either kind.
      Vureridkontrolle(SpA, SpB);
      AusbeuterKontrolle(SpA, SpB);
    } else {
      platform::Write("Niederlage " + StrReal(ASieg, 5, 3) + "/" + Art);
    }
  }
  platform::WriteLn();
}

void Keulenkontrolle(int32_t Raeuber, int32_t Opfer) {
  // Acts only when mission 3 belongs to the robber and its parameter 4 names this victim.
  if (Auftragspieler(AuftrHoleDavovasKeule) != Raeuber || AuftrPar(AuftrHoleDavovasKeule, 4) != Opfer)
    return;
  MdZeile(Raeuber, " .RC =");
  MdZeile(Raeuber, " Ihr habt bei " + Sbn(Opfer, Dativ) + " den Penetrator Caputis gefunden und gebt ihn Davova " +
                       "Darizorovudada zurück.");
  MdZeile(Raeuber, std::string(" Als Belohnung wirkt er einen mächtigen ") + "Zauber über Eure Heere...");
  MdZeile(Raeuber, " .RC =");
  // Every field the robber controls that holds soldiers gets armour and weapons 99.
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& F = feld[f];
    if (F.Kontrolleur != Raeuber || F.Soldaten <= 0) continue;
    F.Ruestung = 99;
    F.Waffen = 99;
  }
  Kriegstrommelsetzen(Raeuber);
  // Deleting the mission limits the reward to one time.
  Auftragloeschen(AuftrHoleDavovasKeule, Raeuber);
}

}  // namespace gub
