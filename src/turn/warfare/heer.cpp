/*
 * Runs the army phase as the fixed table HBSchritte of 19 steps, which HBProc calls in order,
 * printing each non-empty heading first. The steps share per-year tables indexed directly by tribe
 * or field number: Goldbeute and Sklavenbeute collect booty until BeuteVerteilen credits it, and
 * schonbewegt marks armies that have campaigned. The first step sizes these tables and the last
 * frees them. Armies are visited in the experience order ErfRang, which is rebuilt after the
 * skirmishes and mutual sieges, before the campaigns.
 */
#include "turn/warfare/heer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "game/zaubslot.h"
#include "platform/crt.h"
#include "platform/runtime.h"
#include "turn/warfare/belagerung.h"
#include "turn/warfare/bewegung.h"
#include "turn/warfare/kampf.h"
#include "turn/warfare/moloch.h"
#include "turn/warfare/raubzug.h"
#include "turn/warfare/schlachtreport.h"
#include "turn/warfare/staerke.h"
#include "turn/warfare/unterstuetzung.h"
#include "turn/warfare/verluste.h"
#include "ui/bastool.h"

namespace gub {

// Per tribe, slot 0 is gold and slots 1..9 are added to the stocks PV[1..9] in BeuteVerteilen.
std::vector<std::array<int64_t, 10>> Goldbeute;
std::vector<int64_t> Sklavenbeute;
// Per field, set to 1 once that army has campaigned in Feldzuege.
std::vector<uint8_t> schonbewegt;
std::vector<Schlachteintrag> Belagerungsliste;
std::vector<Schlachteintrag> Raubzugliste;

namespace {

using platform::Write;
using platform::WriteLn;

void LeerzeilenZuruecksetzen() {
  // Clearing the switch for every tribe lets LeerzeileEinmal open each step with at most one blank
  // line per tribe.
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) LoescheSpSch(t, LeerZeilenSch);
}

// An empty line to tribe sp, once per step.
void LeerzeileEinmal(int32_t sp) {
  if (LiesSpSch(sp, LeerZeilenSch)) return;
  SetzeSpSch(sp, LeerZeilenSch);
  MdZeile(sp, " ");
}

// Step 3: the home army of a computer-led tribe marches with the army it
// supports.
void BitgubUnterstuetzung() {
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    // Only tribes without the Menschschalter are steered here.
    if (!Existenz(t) || LiesSpSch(t, Menschschalter)) continue;
    FeldTyp& J = feld[spi[t].Feldnr];
    const int32_t k = J.Unterstuetzter;
    if (k <= 0 || !IsFieldNumber(k)) continue;
    // The home army follows the supported army's target, or goes to the supported field if that
    // army stays. Supporting field 12 while it marches to 40 sends the army to 40; a resting field
    // 12 sends it to 12.
    J.Bewegungsziel = feld[k].Bewegungsziel != 0 ? feld[k].Bewegungsziel : static_cast<int16_t>(k);
  }
}

// Step 4: a castle whose army stays defends itself with all its troops.
void AutomatischeVerteidigung() {
  LeerzeilenZuruecksetzen();
  for (int32_t i = 1; i <= Kfg.FeldOg; ++i) {
    FeldTyp& F = feld[i];
    const int32_t sp = F.Kontrolleur;
    // Only castles of a tribe qualify, and only when their army has no target or targets its own
    // field.
    if (F.Burgklasse <= 0 || !IsTribeNumber(sp) || (F.Bewegungsziel != 0 && F.Bewegungsziel != i))
      continue;
    F.Verteidiger = Saturate<int32_t>(static_cast<int64_t>(F.Soldaten) + F.Soeldner);
    F.Feldzugart = 0;
    // Zeroing the target marks the army as staying, so the campaign steps, which need a target
    // above 0, pass it over.
    F.Bewegungsziel = 0;
    LeerzeileEinmal(sp);
    MdZeile(sp, " In " + Fettein + Fbn(i, Dativ) + Fettaus + " verteidigt Ihr die Burg " +
                    Plural(F.Verteidiger, "nicht.", "mit einem Gub.", "mit # Gubs."));
  }
}

// Step 7: every two armies on a campaign other than support with the same
// target fight, the more experienced one first. Only losers leave the
// campaigns, so the candidates are gathered once, by target.
void Scharmuetzelrunde() {
  std::vector<int16_t> Kandidaten;
  std::unordered_map<int32_t, std::vector<int16_t>> NachZiel;
  for (int32_t z = 1; z <= Kfg.FeldOg; ++z) {
    // Gathering in rank order makes each target's group run from most to least experienced.
    const int16_t i = ErfRang[static_cast<std::size_t>(z)];
    if (feld[i].Feldzugart <= 1 || feld[i].Bewegungsziel <= 0) continue;
    Kandidaten.push_back(i);
    NachZiel[feld[i].Bewegungsziel].push_back(i);
  }
  for (const int16_t i : Kandidaten) {
    // Both kinds are checked before each fight because a loser's Feldzugart becomes 0. With A, B
    // and C on one target: if A beats B, A meets C next and B is skipped later. If B wins, A
    // fights no more and B later meets C.
    if (feld[i].Feldzugart <= 1) continue;
    const std::vector<int16_t>& Gruppe = NachZiel[feld[i].Bewegungsziel];
    auto j = std::find(Gruppe.begin(), Gruppe.end(), i);
    for (++j; j != Gruppe.end(); ++j)
      if (feld[*j].Feldzugart > 1 && feld[i].Feldzugart > 1) Scharmuetzel(i, *j);
  }
}

// Step 8: two tribes besieging each other's homes; the weaker army turns
// back (on equal strength the one met first).
void GegenseitigeBelagerungen() {
  for (int32_t z = 1; z <= Kfg.FeldOg; ++z) {
    const int16_t i = ErfRang[static_cast<std::size_t>(z)];
    const int32_t sp = feld[i].Kontrolleur;
    const int32_t j = feld[i].Bewegungsziel;
    if (feld[i].Feldzugart != 4 || !IsTribeNumber(sp) || !IsFieldNumber(j)) continue;
    const int32_t zsp = feld[j].Kontrolleur;
    // The target must be the home field of an existing tribe whose army there is on campaign kind
    // 4 against sp's own home field.
    if (!Existenz(zsp) || spi[zsp].Feldnr != j || feld[j].Feldzugart != 4 ||
        feld[j].Bewegungsziel != spi[sp].Feldnr)
      continue;
    MdZeile(sp, " ");
    MdZeile(sp, " " + Sbn(zsp, Nominativ) + " und Ihr wollt Euch gegenseitig belagern.");
    MdZeile(zsp, " ");
    MdZeile(zsp, " " + Sbn(sp, Nominativ) + " und Ihr wollt Euch gegenseitig belagern.");
    // The comparison is strict, so on equal strength the second call runs, with the roles swapped.
    if (Gesamtstaerke(i, 1) > Gesamtstaerke(j, 1)) {
      Zurueckdraengung(sp, i, zsp, j);
    } else {
      Zurueckdraengung(zsp, j, sp, i);
    }
  }
}

// Steps 11 and 13: the armies of one campaign kind at their targets, in
// experience order, each once.
void Feldzuege(bool (*Art)(uint8_t), void (*Aktion)(int32_t, int32_t, int32_t)) {
  for (int32_t z = 1; z <= Kfg.FeldOg; ++z) {
    const int16_t i = ErfRang[static_cast<std::size_t>(z)];
    const FeldTyp& F = feld[i];
    // schonbewegt is set after the action, so each army acts at most once until the marks are
    // cleared. Only the robbery step clears them, so the expulsion and subjugation steps share the
    // same marks.
    if (schonbewegt[static_cast<std::size_t>(i)] || F.Bewegungsziel <= 0 || !Art(F.Feldzugart)) continue;
    Aktion(F.Kontrolleur, i, F.Feldzugart);
    schonbewegt[static_cast<std::size_t>(i)] = 1;
  }
}

// Step 15: the booty reaches the robbers, stocks held within 32 bits.
void BeuteVerteilen() {
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    SpielerTyp& s = spi[t];
    const std::array<int64_t, 10>& b = Goldbeute[static_cast<std::size_t>(t)];
    Gutschrift(t, b[0]);
    // Saturate keeps each stock within 32 bits, however large the booty.
    for (int32_t p = 1; p <= 9; ++p) s.PV[p] = Saturate<int32_t>(s.PV[p] + b[static_cast<std::size_t>(p)]);
    s.Sklaven = Saturate<int32_t>(s.Sklaven + Sklavenbeute[static_cast<std::size_t>(t)]);
  }
}

// Step 16: castles won this year change hands.
void NebenburgBesitzerwechsel() {
  LeerzeilenZuruecksetzen();
  for (int32_t i = 1; i <= Kfg.FeldOg; ++i) {
    FeldTyp& F = feld[i];
    const int32_t n = F.Neubesitzer;
    // Only fields with a new owner this year change hands.
    if (n <= 0) continue;
    const int32_t k = F.Kontrolleur;
    const bool nDa = Existenz(n);
    if (nDa) {
      LeerzeileEinmal(n);
      MdZeile(n, " Ihr kontrolliert jetzt die Burg in " + Fettein + Fbn(i, Dativ) + Fettaus + ".");
      if (Existenz(k)) {
        LeerzeileEinmal(k);
        MdZeile(k, " Ihr verliert die Burg in " + Fettein + Fbn(i, Dativ) + Fettaus + " an " +
                       Sbn(n, Nominativ) + ".");
        // Soldiers beyond the garrison are still away in the old owner's service and move to its
        // home castle. 250 soldiers with 100 defenders send 150 home.
        const int64_t m = static_cast<int64_t>(F.Soldaten) - F.Verteidiger;
        if (m > 0) {
          const int32_t mm = static_cast<int32_t>(m);
          MdZeile(k, " " + Plural(mm, "", "Ein Soldat", "# Soldaten") + " aus dieser Burg, " +
                         Plural(mm, "", "der", "die") + " noch in Euren Diensten unterwegs " +
                         Plural(mm, "", "war, flüchtet", "waren, flüchten") + " in Eure Stammesburg.");
          SoldatenVerlegen(i, spi[k].Feldnr, mm);
        }
      }
    }
    // The away marks are set in the step after the robberies for marching armies of kind 4 and
    // above, so such castles lose their catapults and wagons along with the castle.
    if (F.Katapulte > 0 && LiesFeldSch(i, KatapulteSindAuswaerts)) {
      if (nDa)
        MdZeile(n, std::string(" Als Ihr die Halle für die Katapulte ") +
                       "aufsucht, stellt Ihr mit Erschrecken fest, daß alle " +
                       "von den marodierenden Soldaten dieser Burg mitgenommen " + "worden sind.");
      F.Katapulte = 0;
    }
    if (F.Wagen > 0 && LiesFeldSch(i, WagenSindAuswaerts)) {
      F.Wagen = 0;
      if (nDa)
        MdZeile(n, std::string(" Die ausgezogenen Soldaten dieser Burg ") + "haben leider alle Karren mitgenommen.");
    }
    // The task check runs before Kontrolleur changes, while k is still the old owner.
    NebenburgAuftragskontrolle(i, n, k);
    // A new owner who no longer exists leaves the castle without a controller.
    F.Kontrolleur = nDa ? static_cast<int16_t>(n) : 0;
    LoescheMonsterUndMystik(i);
    // The castle keeps at most its garrison as soldiers.
    F.Soldaten = std::min(F.Soldaten, F.Verteidiger);
  }
}

// Step 18: the campaign state and the one-year marks are cleared.
void TemporaereSchalterZuruecksetzen() {
  static const FieldSwitch Einjaehrig[] = {Schirmschalter, Glockenschalter, Nagelschalter,
                                           Illuschalter,   KatapulteSindAuswaerts, WagenSindAuswaerts,
                                           DjihadRage,     SchonvertriebenSch};
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& F = feld[f];
    F.Neubesitzer = 0;
    F.Soeldner = 0;
    F.Verteidiger = 0;
    F.Besoffenheit = 0;
    F.Granatenzahl = 0;
    F.Feldzugart = 0;
    F.Bewegungsziel = 0;
    F.Unterstuetzter = 0;
    // Unterstuetzter is zeroed for every field before UnterstuetzerErfassen runs again.
    for (const FieldSwitch s : Einjaehrig) LoescheFeldSch(f, s);
  }
  UnterstuetzerErfassen();
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    spi[t].Warnungsziel = 0;
    LoescheSpSch(t, HintertuerSchalter);
    int32_t Param = 0;
    // A plunder spell still queued at this point is removed, and an existing tribe gets an
    // explanation.
    if (GetTheSpell(t, PluenderungZ, Param)) {
      EraseFirstSpell(t, PluenderungZ);
      if (Existenz(t)) Explanation(t, "Keine Plünderungsgelegenheit", "");
    }
  }
  all.ZelvornOpfer = 0;
}

// These select Feldzugart values for the campaign steps: 2 and 3 for robbery, 5 for expulsion and
// 4 for subjugation.
bool Raubart(uint8_t k) { return k == 2 || k == 3; }
bool Vertreibungsart(uint8_t k) { return k == 5; }
bool Unterwerfungsart(uint8_t k) { return k == 4; }

}  // namespace

void Feldzugtabellen() {
  // Sizes are the count + 1 so that tribe and field numbers index directly and slot 0 stays
  // unused.
  Goldbeute.assign(static_cast<std::size_t>(Kfg.SpielerOg) + 1, {});
  Sklavenbeute.assign(static_cast<std::size_t>(Kfg.SpielerOg) + 1, 0);
  schonbewegt.assign(static_cast<std::size_t>(Kfg.FeldOg) + 1, 0);
  Belagerungsliste.clear();
  Raubzugliste.clear();
}

// The order is binding. BeuteVerteilen needs the booty of the campaigns, NebenburgBesitzerwechsel
// needs Neubesitzer and the away marks, and the last step frees the tables that only the first
// step sizes.
const std::array<HBSchritt, 19> HBSchritte = {{
    {"- Djihad-Vorkontrolle",
     [] {
       Feldzugtabellen();
       UnterstuetzerErfassen();
       DjihadKontrolle();
     }},
    {"- Bewegungen", Bewegung},
    {"- Bit-Gub-Unterstützung", BitgubUnterstuetzung},
    {"- Automatische Verteidigung", AutomatischeVerteidigung},
    {"- Echtspieler-Unterstützung kontrollieren", EchtspielerunterstuetzungKontrollieren},
    {"- Molochbratzung", Molochbratzung},
    {"- Scharmützel", Scharmuetzelrunde},
    {"- Gegenseitige Belagerungen", GegenseitigeBelagerungen},
    {"- Einweihung in Mysterien",
     [] {
       Mysterienverteilen();
       MdZeile(AllCode, " ");
     }},
    {"",
     [] {
       // This unnamed step clears the battle lists and rebuilds ErfRang after the skirmishes and
       // mutual sieges, before any campaign.
       Belagerungsliste.clear();
       Raubzugliste.clear();
       ErfahrungsOrdnung();
     }},
    {"- Raubzüge",
     [] {
       // The marks are cleared once here; the two Belagerung steps below reuse them.
       std::fill(schonbewegt.begin(), schonbewegt.end(), 0);
       Feldzuege(Raubart, Raubzug);
     }},
    {"",
     [] {
       for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
         // Marching armies of kind 4 or 5 take their wagons and catapults along, and the change of
         // owners reads these marks.
         if (feld[f].Bewegungsziel <= 0 || feld[f].Feldzugart < 4) continue;
         SetzeFeldSch(f, WagenSindAuswaerts);
         SetzeFeldSch(f, KatapulteSindAuswaerts);
       }
     }},
    {"- Vertreibungen", [] { Feldzuege(Vertreibungsart, Belagerung); }},
    {"- Unterwerfungen", [] { Feldzuege(Unterwerfungsart, Belagerung); }},
    {"- Schlachtreport", Schlachtreport},
    {"", BeuteVerteilen},
    {"- Nebenburg-Besitzerwechsel", NebenburgBesitzerwechsel},
    {"- Korrektur der Burgklassen",
     [] {
       // All fields with Spielernr above 0 are repaired before all the others.
       for (int32_t i = 1; i <= Kfg.FeldOg; ++i)
         if (feld[i].Spielernr > 0) Burgreparatur(i);
       for (int32_t i = 1; i <= Kfg.FeldOg; ++i)
         if (feld[i].Spielernr < 1) Burgreparatur(i);
     }},
    {"- Temporäre Schalter zurücksetzen",
     [] {
       TemporaereSchalterZuruecksetzen();
       Goldbeute.clear();
       Sklavenbeute.clear();
       schonbewegt.clear();
     }},
}};

void HBProc() {
  for (const HBSchritt& s : HBSchritte) {
    // An empty heading prints nothing, but its routine still runs.
    if (*s.Ueberschrift != 0) WriteLn(s.Ueberschrift);
    s.Routine();
  }
}

void DjihadKontrolle() {
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    const int32_t z = spi[sp].Djihadopfer;
    if (z <= 0) continue;
    const SpielerTyp& Ziel = GelesenerStamm(z);
    // The tribe is marked when its djihad target is its overlord, has it as overlord, has the same
    // Oberherr value, or no longer exists.
    if (spi[sp].Oberherr == z || Ziel.Oberherr == sp || spi[sp].Oberherr == Ziel.Oberherr || !Existenz(z))
      SetzeSpSch(sp, DjihadVerfolgt);
  }
}

void Scharmuetzel(int32_t HeerA, int32_t HeerB) {
  const int32_t SpA = feld[HeerA].Kontrolleur;
  const int32_t SpB = feld[HeerB].Kontrolleur;
  // The battle takes place at A's target, which B shares in Scharmuetzelrunde.
  const int32_t Schlachtort = feld[HeerA].Bewegungsziel;
  Write("  Heer aus " + Strg(HeerA) + " von " + Strg(SpA) + " gegen " + Strg(HeerB) + " von " + Strg(SpB) + ": ");
  auto Kopf = [Schlachtort](int32_t Eigen, int32_t Fremd) {
    return " " + Fettein + "Scharmützel in " + Fbn(Schlachtort, Dativ) + " mit Eurem Heer aus " + Fbn(Eigen, Dativ) +
           " gegen ein Heer aus " + Fbn(Fremd, Dativ) + ":" + Fettaus;
  };
  MdZeile(SpA, " ");
  MdZeile(SpA, Kopf(HeerA, HeerB));
  if (SpA == SpB) {
    MdZeile(SpA, " Das scheinen irregeleitete Gubs von Euch zu sein.");
  } else {
    MdZeile(SpB, " ");
    MdZeile(SpB, Kopf(HeerB, HeerA));
  }
  // This is a mode 2 fight. A result above 0 means HeerA wins; anything else, ties included,
  // counts as a win for HeerB.
  const double ASieg = Kampf(HeerA, HeerB, Schlachtort, 2);
  WriteLn("Ergebnis für HeerA: " + StrReal(ASieg, 5, 3));
  const int32_t Sieger = ASieg > 0 ? HeerA : HeerB;
  const int32_t Verlierer = ASieg > 0 ? HeerB : HeerA;
  const int32_t k = feld[Schlachtort].Kontrolleur;
  // A third tribe that controls the battlefield is told who won.
  if (IsTribeNumber(k) && k != SpA && k != SpB) {
    MdZeile(k, " ");
    MdZeile(k, std::string(" ") + (feld[Schlachtort].Burgklasse > 0 ? "Vor Eurer Burg in" : "In") + " " +
                   Fbn(Schlachtort, Dativ) + " gewinnt ein Heer aus " + Fbn(Sieger, Dativ) +
                   " gegen ein Heer aus " + Fbn(Verlierer, Dativ) + ".");
  }
  // Only the loser's Feldzugart is cleared and its target stays, so it drops out of the later
  // steps that test the kind.
  feld[Verlierer].Feldzugart = 0;
}

void NebenburgAuftragskontrolle(int32_t Opferland, int32_t Eroberer, int32_t Versager) {
  // A task held by a conqueror who no longer exists is deleted first.
  if (Auftragspieler(AuftrErobertNebenburg) == Eroberer && !Existenz(Eroberer))
    Auftragloeschen(AuftrErobertNebenburg, Eroberer);
  // Only the conqueror holding the task for this very field, stored as parameter 5, is answered.
  if (Auftragspieler(AuftrErobertNebenburg) != Eroberer ||
      AuftrPar(AuftrErobertNebenburg, 5) != Opferland)
    return;
  const int32_t Geschaedigter = AuftrPar(AuftrErobertNebenburg, 4);
  MdZeile(Eroberer, " .RC =");
  // Parameter 4 names the tribe to be harmed. Taking the castle from anyone else closes the task
  // without a reward.
  if (Geschaedigter != Versager) {
    MdZeile(Eroberer, std::string(" Ihr habt Davova zwar versucht, den Gefallen ") +
                          "zu tun, den er von Euch im Jahre " + Strg(AuftrPar(AuftrErobertNebenburg, 3)) +
                          " erbat, aber Ihr schädigt damit nicht " + Sbn(Geschaedigter, Akkusativ) +
                          " und darauf kam es an.");
    MdZeile(Eroberer, std::string(" Aber immerhin. Euer Auftrag ist damit ") +
                          "erledigt - ohne daß Ihr dafür viel bekommt...");
  } else {
    MdZeile(Eroberer, std::string(" Bravo! Daß Ihr noch an den kleinen Gefallen ") +
                          "gedacht habt, den Davova von Euch verlangte...");
    MdZeile(Eroberer, " Gleich rüstet Davova die Burg ein wenig auf.");
    FeldTyp& F = feld[Opferland];
    F.Burgklasse = Saturate<int16_t>(F.Burgklasse + 1);
    F.Soldaten = Saturate<int32_t>(static_cast<int64_t>(F.Soldaten) + 100);
    F.Verteidiger = Saturate<int32_t>(static_cast<int64_t>(F.Verteidiger) + 100);
    MdZeile(AllCode, " Die Burgklasse in " + Fbn(Opferland, Dativ) + " steigt auf " + Strg(F.Burgklasse) + ".");
    // Experience moves halfway to 99, rounded down: 40 becomes 40 + 29 = 69.
    F.Erfahrung = static_cast<uint8_t>(F.Erfahrung + (99 - F.Erfahrung) / 2);
    F.Moral = 99;
    F.Ruestung = 99;
    F.Waffen = 99;
    F.Kampfburgklasse = F.Burgklasse;
    // Each of these production sites rises to a random share of its maximum yield but is never
    // lowered.
    for (const int32_t p : {1, 2, 3, 4, 5, 8, 9}) {
      const double r = Random();
      F.Prodstaette[p] = static_cast<int16_t>(std::max<int32_t>(F.Prodstaette[p], Trunc(RPErtrMax(Opferland, p) * r)));
    }
    // The war drum is set if it is missing; otherwise Zombiesetzen runs instead.
    if (!LiesSpSch(Eroberer, Kriegstrommel)) {
      Kriegstrommelsetzen(Eroberer);
    } else {
      Zombiesetzen(Eroberer);
    }
  }
  MdZeile(Eroberer, " .RC =");
  // The task is deleted on both outcomes.
  Auftragloeschen(AuftrErobertNebenburg, Eroberer);
}

}  // namespace gub
