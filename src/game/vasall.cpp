/*
 * Applies the rules for vassals and dead tribes to the global tables spi and feld. Messages go
 * through MdZeile to a tribe's report, to the game master (GMCode) or to all tribes (AllCode).
 * MacheUnterhaeuptling rewires the overlord chain and then checks the sub-chief mission through
 * AuftragUHKontrolle. BringeSpielerUm prints the successor header and Totenkreuz, runs
 * Mordkontrolle and then renames the tribe. Ausrotten takes fields away from the dead tribe and
 * fails the missions aimed at it through AndereVersager; it clears monsters with
 * LoescheMonsterUndMystik when nobody inherits the fields.
 */
#include "game/vasall.h"

#include <algorithm>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "platform/crt.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Wraps text between the markers Fettein and Fettaus.
std::string Fett(const std::string& text) { return Fettein + text + Fettaus; }

void Leerzeile(int32_t sp) { MdZeile(sp, " "); }

// The sum is formed in long long so it cannot wrap before Narrow brings it back to int16_t; what
// names the field for Narrow.
void AddTo(int16_t& value, int delta, const char* what) {
  value = Narrow<int16_t>(static_cast<long long>(value) + delta, what);
}

// The overlord of sp when it names a tribe; 0 otherwise.
int32_t OverlordOf(int32_t sp) {
  // Oberherr 0 or any value outside the tribe range gives 0, so callers test a single "no
  // overlord" value.
  const int32_t l = spi[sp].Oberherr;
  return l >= 1 && IsTribeNumber(l) ? l : 0;
}

// Diener stands in the overlord chain that starts at (and includes) Herr.
bool InChain(int32_t Diener, int32_t Herr) {
  int32_t t = Herr;
  // Walks upward from Herr through OverlordOf for at most SpielerOg + 1 steps, so a looped chain
  // still ends. Example: Herr 5 serves 3, which serves nobody; InChain(3, 5) visits 5 and then 3
  // and returns true.
  for (int32_t steps = 0; t != 0 && steps <= Kfg.SpielerOg; ++steps) {
    if (t == Diener) return true;
    t = OverlordOf(t);
  }
  return false;
}

void Versagt(int32_t H) { MdZeile(H, " === VERSAGT! ==="); }

}  // namespace

// Order matters here: the refusal test runs on the final lord, the redirection happens before any
// counts change, and Diener's own record is set before its vassals are moved.
void MacheUnterhaeuptling(int32_t Diener, int32_t Herr) {
  if (!IsTribeNumber(Diener) || !IsTribeNumber(Herr)) return;
  const int32_t L = OverlordOf(Herr);
  const int32_t lord = L != 0 ? L : Herr;
  // Example: Herr 5 serves 3 and Diener is 3. Then lord is 3, InChain(3, 3) is true, and nothing
  // changes.
  if (InChain(Diener, lord)) {
    MdZeile(GMCode, " Spieler " + Strg(Diener) + " kann nicht Unterhäuptling von Spieler " +
                        Strg(Herr) + " werden: er wäre sein eigener Oberherr.");
    return;
  }
  // Herr already serves L, so Diener goes to L and Herr is credited one Abfallkand for it.
  if (L != 0) {
    AddTo(spi[Herr].Abfallkand, 1, "Abfallkand");
    MdZeile(Herr, " Ihr habt Euch tapfer für Euren Oberherrn geschlagen.");
    Leerzeile(L);
    MdZeile(L, " " + Sbn(Herr, Nominativ) + " hat sich tapfer für Euch geschlagen.");
    Herr = L;
  }
  MdZeile(Herr, " " + Fett(Sbn(Diener, Nominativ)) + " wird Euer Unterhäuptling.");
  MdZeile(Diener, " Ihr werdet Unterhäuptling von " + Sbn(Herr, Dativ) + ".");
  // When Diener already served Herr, P equals Herr and the -1 here and the +1 below cancel out.
  const int32_t P = OverlordOf(Diener);
  if (P != 0) {
    Leerzeile(P);
    MdZeile(P, " Ihr verliert " + Fett(Sbn(Diener, Akkusativ)) + " an " + Sbn(Herr, Akkusativ) + ".");
    AddTo(spi[P].UnterhZahl, -1, "UnterhZahl");
  }
  SpielerTyp& d = spi[Diener];
  AddTo(spi[Herr].UnterhZahl, 1, "UnterhZahl");
  d.Oberherr = Narrow<int16_t>(Herr, "Oberherr");
  // Diener's vassal count becomes its Abfallkand, and its count is zeroed because the loop below
  // hands those vassals over to Herr.
  d.Abfallkand = d.UnterhZahl;
  d.UnterhZahl = 0;
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    SpielerTyp& v = spi[i];
    // d.Oberherr is already Herr, so the loop cannot pick up Diener itself.
    if (v.Oberherr != Diener) continue;
    v.Oberherr = d.Oberherr;
    // Each moved vassal keeps half its Abfallkand, with integer division (5 becomes 2).
    v.Abfallkand = static_cast<int16_t>(v.Abfallkand / 2);
    Leerzeile(i);
    MdZeile(i, " Euer Oberherr beugt sich " + Fett(Sbn(Herr, Dativ) + ", Eurem neuen Oberherrn."));
    MdZeile(Herr, " " + Fett(Sbn(i, Nominativ)) + " wird Euer Unterhäuptling.");
    AddTo(spi[Herr].UnterhZahl, 1, "UnterhZahl");
  }
  // Called with the final Herr, which is the overlord when the call was redirected, so the mission
  // matches only on the actual lord.
  AuftragUHKontrolle(Herr, Diener);
}

void AuftragUHKontrolle(int32_t Herr, int32_t Diener) {
  const int32_t H = Auftragspieler(AuftrMachtAZumUHvonB);
  // Element 4 of the mission must name the new sub-chief and element 5 its lord; with any other
  // pair, or with no holder, nothing happens.
  if (!IsTribeNumber(H) || AuftrPar(AuftrMachtAZumUHvonB, 4) != Diener ||
      AuftrPar(AuftrMachtAZumUHvonB, 5) != Herr)
    return;
  MdZeile(H, " .pa 3");
  MdZeile(H, " ========================= ");
  MdZeile(H, " =   AUFTRAG ERFÜLLT!    = ");
  MdZeile(H, " ========================= ");
  MdZeile(H, "  ");
  MdZeile(H, " Davova Darizorovudada ist angemessen begeistert, daß " + Sbn(Diener, Nominativ) +
                 " Unterhäuptling von " + Sbn(Herr, Dativ) + " geworden ist.");
  MdZeile(H, " Er erweist Euch seine Gunst.");
  AddTo(spi[H].Gunstbeweise, 1, "Gunstbeweise");
  MdZeile(H, " Außerdem gibt Euch Davova Darizorovudada die Rute Zelvorns.");
  Explanation(H, "Rute", "");
  SetzeSpSch(H, RuteZelvorns);
  Auftragloeschen(AuftrMachtAZumUHvonB, H);
}

void Kriegstrommelsetzen(int32_t sp) {
  // A drum that is already consecrated is left alone with no message. KenntKriegstrommel separates
  // a repeat consecration from the first one, which gets the explanation.
  if (!IsTribeNumber(sp) || LiesSpSch(sp, Kriegstrommel)) return;
  if (LiesSpSch(sp, KenntKriegstrommel)) {
    MdZeile(sp, " Davova Darizorovudada weiht Eure Kriegstrommel ein weiteres Mal.");
  } else {
    Explanation(sp, "Kriegstrommel", "");
    SetzeSpSch(sp, KenntKriegstrommel);
  }
  SetzeSpSch(sp, Kriegstrommel);
  const int32_t L = OverlordOf(sp);
  if (L != 0)
    MdZeile(L, " Euer Unterhäuptling " + Sbn(sp, Nominativ) +
                   " braucht nur noch die Hälfte für die Anwerbung "
                   "von Soldaten und Säldnern zu zahlen - das gilt auch für "
                   "die Oberherrnabgabe.");
  MdZeile(AllCode, " Die Kriegstrommel von " + Sbn(sp, Dativ) + " wird geweiht.");
}

void Zombiesetzen(int32_t sp) {
  // The explanation is given only once, with Zombiestaerke as its value.
  if (!IsTribeNumber(sp) || LiesSpSch(sp, Zombiemeister)) return;
  Explanation(sp, "Zombiemeister", Strg(Zombiestaerke));
  SetzeSpSch(sp, Zombiemeister);
}

void Mordkontrolle(int32_t Moerder, int32_t Opfer) {
  if (!IsTribeNumber(Moerder) || !IsTribeNumber(Opfer)) return;
  SpielerTyp& m = spi[Moerder];
  SpielerTyp& o = spi[Opfer];
  // Killing a tribe that carries Menschschalter sets the murderer's WNSchalter[4].
  if (LiesSpSch(Opfer, Menschschalter)) m.WNSchalter[4] = true;
  if (LiesSpSch(Moerder, TodesstrahlSch)) {
    LoescheSpSch(Moerder, TodesstrahlSch);
    MdZeile(Moerder,
            " Der Mord hat Euch geheilt: Ihr werdet nicht "
            "am nächsten TODESSTRAHL sterben.");
  }
  // The victim's enemy list is reset to its value-initialised state.
  o.Hitliste = {};
  if (o.Kopfgeld > 0) {
    const int32_t kopfgeld = o.Kopfgeld;
    MdZeile(Moerder, " Ihr erhaltet " + Strg(kopfgeld) + " G Kopfgeld für Euren Mord.");
    IncGold(Moerder, kopfgeld);
    o.Kopfgeld = 0;
  }
  const int32_t H = Auftragspieler(AuftrBringeSpUm);
  const bool aimsAtOpfer = AuftrPar(AuftrBringeSpUm, 4) == Opfer;
  // Fulfilled only when the mission holder is the murderer and element 4 names the victim; a
  // holder who kills someone else gets nothing here.
  if (H == Moerder && aimsAtOpfer) {
    MdZeile(Moerder, " === MISSION ERFÜLLT! ===");
    MdZeile(Moerder, " Ihr seid der kleinen Bitte Davovas nachgekommen indem Ihr " +
                         Sbn(Opfer, Akkusativ) + " umgebracht habt.");
    // The reward falls with the years since the mission was given (element 3). Example: given in
    // year 10, now year 14, so 50000 / 4 = 12500; in the same year jahre is 0, the divisor becomes
    // 1 and the reward is 50000.
    const long long jahre = static_cast<long long>(all.Zugnr) - AuftrPar(AuftrBringeSpUm, 3);
    const int32_t R = static_cast<int32_t>(50000 / std::max(1LL, jahre));
    IncGold(Moerder, R);
    MdZeile(Moerder, " Als Belohnung erhaltet Ihr " + Strg(R) +
                         " Goldohren. Außerdem fallen Euch alle kontrollierten "
                         "Landstriche Eures Opfers zu (bis auf den Stammeslandstrich).");
    for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
      FeldTyp& F = feld[f];
      // Only fields the victim controls away from its own home field change hands.
      if (F.Kontrolleur == Opfer && F.Spielernr != Opfer)
        F.Kontrolleur = Narrow<int16_t>(Moerder, "Kontrolleur");
    }
    const double u = Random();
    // The faith gain from Trunc(7u + 7) is capped so Glaube stays at 99 at most; at 99 or above n
    // is not positive and faith is left as it is.
    const int32_t n = std::min<int32_t>(99 - m.Glaube, Trunc(7 * u + 7));
    if (n > 0) {
      MdZeile(Moerder,
              " Selbstverständlich sind Zelvorns Priester "
              "ziemlich angetan - Euer Glaubensniveau steigt um " +
                  Strg(n) + " Punkte.");
      m.Glaube = static_cast<uint8_t>(m.Glaube + n);
    }
    Kriegstrommelsetzen(Moerder);
    Auftragloeschen(AuftrBringeSpUm, Moerder);
  } else if (IsTribeNumber(H) && aimsAtOpfer) {
    Versagt(H);
    MdZeile(H, " Die kleine Bitte Davovas aus dem " + Strg(AuftrPar(AuftrBringeSpUm, 3)) +
                   ". Jahr war doch so leicht "
                   "zu erfüllen, wie " +
                   Sbn(Moerder, Nominativ) + " beweist!");
    if (spi[H].Gunstbeweise > 0) {
      MdZeile(H, " Bah! Davova mag Euch nicht mehr.");
      spi[H].Gunstbeweise = 0;
    }
    Auftragloeschen(AuftrBringeSpUm, H);
  }
  // Every bribe paid by the victim ends, and so does the victim's own.
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i)
    if (spi[i].Bestecher == Opfer) spi[i].Bestecher = 0;
  o.Bestecher = 0;
  // The first murder sets Killfaktor to 1 and the switch; each later one adds 1. The short
  // explanation shows 1 + Killfaktor / 100 with two decimals.
  if (LiesSpSch(Moerder, KillfaktorSch)) {
    AddTo(m.Killfaktor, 1, "Killfaktor");
    Explanation(Moerder, "Kurzkillfaktor", StrReal(1 + m.Killfaktor / 100.0, 0, 2));
  } else {
    Explanation(Moerder, "Killfaktor", "");
    m.Killfaktor = 1;
    SetzeSpSch(Moerder, KillfaktorSch);
  }
  AddTo(m.Gekillte, 1, "Gekillte");
  // Gekillte only ever grows here, so each medal is given at most once: at exactly 2 and at
  // exactly 3 murders.
  if (m.Gekillte == 2) SetzeSonderOrden(Moerder, DoppeltaeterOrd);
  if (m.Gekillte == 3) SetzeSonderOrden(Moerder, DreifachtaeterOrd);
}

void Totenkreuz(int32_t Zsp) {
  MdZeile(AllCode, " .PA 7");
  MdZeile(AllCode, " ┌─────────────────┐ ");
  MdZeile(AllCode, " │   ║    ║    ║   │");
  MdZeile(AllCode, " │  ═╬═  ═╬═  ═╬═  │");
  MdZeile(AllCode, " │   ║    ║    ║   │");
  MdZeile(AllCode, " │   ║    ║    ║   │");
  MdZeile(AllCode, " └─────────────────┘ ");
  MdZeile(AllCode, " " + FullSbn(Zsp, Nominativ) + " stirbt.");
  MdZeile(AllCode, " ");
  MdZeile(GMCode, " Spieler " + Strg(Zsp) + " (" + Sbn(Zsp, Nominativ) + ") ist gestorben.");
  // Besides the reports, a line goes to the console.
  platform::WriteLn("+++ Spieler " + FullSbn(Zsp, Nominativ) + " hat es dahingerafft.");
}

void OHundUHbenachrichtigen(int32_t Opfer) {
  if (!IsTribeNumber(Opfer)) return;
  SpielerTyp& o = spi[Opfer];
  const int32_t L = OverlordOf(Opfer);
  // The overlord is told and its vassal count lowered before the dead tribe's own link is cleared.
  if (L != 0) {
    MdZeile(L, " Euer Unterhäuptling " + Sbn(Opfer, Nominativ) + " stirbt.");
    AddTo(spi[L].UnterhZahl, -1, "UnterhZahl");
  }
  o.Oberherr = 0;
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    SpielerTyp& v = spi[i];
    if (v.Oberherr != Opfer) continue;
    MdZeile(i, " Euer Oberherr stirbt. Ihr seid frei.");
    v.Oberherr = 0;
    // Freed vassals lose their Abfallkand along with their overlord.
    v.Abfallkand = 0;
  }
  o.UnterhZahl = 0;
  Totenkreuz(Opfer);
}

void Erzmagierloeschen(int32_t sp) {
  if (!IsTribeNumber(sp)) return;
  SpielerTyp& t = spi[sp];
  // Messages and the cancelled mission happen only while the archmage switch is set. The switch
  // and the record are cleared in every case.
  if (LiesSpSch(sp, ErzmagierSch)) {
    MdZeile(sp, " Euer Erzmagier verabschiedet sich aus diesem garstigen Land.");
    // The line to all tribes needs a valid home field for Fbn.
    if (IsFieldNumber(t.Feldnr))
      MdZeile(AllCode,
              " Der Erzmagier " + t.Erzmagier.Name + " verläßt " + Fbn(t.Feldnr, Akkusativ) + ".");
    const int32_t H = Auftragspieler(AuftrBesiegeErzMagier);
    if (IsTribeNumber(H) && AuftrPar(AuftrBesiegeErzMagier, 4) == sp) {
      Auftragloeschen(AuftrBesiegeErzMagier, H);
      MdZeile(H, " Leider ist inzwischen der Erzmagier von " + Sbn(sp, Dativ) +
                     " gestorben, so daß sich Euer Auftrag "
                     "erledigt hat.");
    }
  }
  LoescheSpSch(sp, ErzmagierSch);
  t.Erzmagier = ErzmagierTyp{};
}

void DjihadDoubler(int32_t SpA, int32_t SpB) {
  // Does nothing unless SpB is SpA's recorded holy-war target and SpB has a valid home field.
  if (!IsTribeNumber(SpA) || !IsTribeNumber(SpB) || spi[SpA].Djihadopfer != SpB) return;
  const int32_t heim = spi[SpB].Feldnr;
  if (!IsFieldNumber(heim)) return;
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    const FeldTyp& F = feld[f];
    if (F.Kontrolleur != SpA || F.Bewegungsziel != heim) continue;
    // Armies of SpA marching on the home field with campaign type 4 or 5 rage, and SpA is marked
    // DjihadVerfolgt.
    if (F.Feldzugart == 4 || F.Feldzugart == 5) {
      SetzeFeldSch(f, DjihadRage);
      SetzeSpSch(SpA, DjihadVerfolgt);
    } else if (F.Feldzugart == 1 && F.Unterstuetzter > 0 && IsFieldNumber(F.Unterstuetzter) &&
               feld[F.Unterstuetzter].Kontrolleur == SpA) {
      SetzeFeldSch(f, DjihadRage);
    }
  }
}

void BringeSpielerUm(int32_t sp, int32_t Zsp, const std::string& Ursache) {
  if (!IsTribeNumber(Zsp)) return;
  const std::string regel = " ----------------------------------------------";
  Leerzeile(Zsp);
  MdZeile(Zsp, " .pa 4");
  MdZeile(Zsp, regel);
  MdZeile(Zsp, " Hier beginnt der Bericht für Euren Nachfolger:");
  MdZeile(Zsp, regel);
  Leerzeile(Zsp);
  Totenkreuz(Zsp);
  // Runs before Nameneintragen, so the murder messages still use the old leader's name.
  if (sp > 0) Mordkontrolle(sp, Zsp);
  // The successor's random name is 10 plus Random(5) characters long, in capitals. The game master
  // confirms or changes it; the prompt shows the cause cut to 20 characters.
  const int32_t laenge = 10 + Random(5);
  const std::string name = ZufallsName(static_cast<uint8_t>(laenge), AllesGross);
  Nameneintragen(spi[Zsp].Spielername, name, true,
                 "Name für " + Cut(Ursache, 20) + "-Nachfolge-Bitgub " + Strg(Zsp) + ":", AutoName);
  MdZeile(AllCode, " In " + Fbn(spi[Zsp].Feldnr, Dativ) + " wird der Bit-Gub " +
                       Sbn(Zsp, Nominativ) + " als neuer Stammesführer eingesetzt.");
  spi[Zsp].Getoetetschalter = 2;
  // Clearing Menschschalter hands the tribe to the computer.
  LoescheSpSch(Zsp, Menschschalter);
}

void Ausrotten(int32_t Moerder, int32_t Opfer, bool Uebergabe) {
  if (!IsTribeNumber(Opfer)) return;
  const int16_t neu =
      Uebergabe && IsTribeNumber(Moerder) ? static_cast<int16_t>(Moerder) : int16_t{0};
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& F = feld[f];
    // Hordes are removed from every field the victim owns, whoever controls that field.
    if (F.Gubhortbesitzer == Opfer) {
      F.Gubhortbesitzer = 0;
      F.Gubhortstaerke = 0;
    }
    if (F.Kontrolleur != Opfer) continue;
    F.Kontrolleur = neu;
    F.Feldzugart = 0;
    F.Bewegungsziel = 0;
    F.Unterstuetzter = 0;
    // Monsters and mystic switches go only when a field is left to nobody; a field taken over by
    // the murderer keeps them.
    if (neu == 0) LoescheMonsterUndMystik(f);
  }
  struct Target {
    int32_t mission, element;
  };
  // Each mission paired with the element that names its target; the sub-chief mission is checked
  // both for the would-be sub-chief (4) and for the lord (5).
  static const Target targets[] = {
      {AuftrSendeDracheZuSp, 4},  {AuftrVerbreiteUnglaubenbeiSp, 4}, {AuftrSchicktSpKarawane, 4},
      {AuftrHoleDavovasKeule, 4}, {AuftrErobertNebenburg, 4},        {AuftrMachtAZumUHvonB, 4},
      {AuftrMachtAZumUHvonB, 5},  {AuftrVertreibeBitgub, 4},         {AuftrUnterwA, 4},
  };
  for (const Target& t : targets) AndereVersager(Moerder, Opfer, t.mission, t.element);
}

void AndereVersager(int32_t /*Moerder*/, int32_t Opfer, int32_t Auftragnr, int32_t Opferparam) {
  const int32_t H = Auftragspieler(Auftragnr);
  // Nothing happens without a holder or when the element names someone else.
  if (!IsTribeNumber(H) || AuftrPar(Auftragnr, Opferparam) != Opfer) return;
  Versagt(H);
  MdZeile(H, " Durch den Tod von " + Sbn(Opfer, Dativ) +
                 " ist Eure Chance vertan, Davova Darizorovudada den "
                 "kleinen, im " +
                 Strg(AuftrPar(Auftragnr, 3)) + ". Jahr erbetenen Gefallen zu tun.");
  if (spi[H].Gunstbeweise > 0) {
    MdZeile(H, " Bah! Davova mag Euch nicht mehr.");
    // Favours are halved with integer division (5 becomes 2).
    spi[H].Gunstbeweise = static_cast<int16_t>(spi[H].Gunstbeweise / 2);
  }
  Auftragloeschen(Auftragnr, H);
}

// The garrison and the castle are zeroed; Kontrolleur and the field's production are left as they
// are.
void BurgUndHeerLeeren(int32_t i) {
  FeldTyp& F = feld[i];
  F.Burgklasse = 0;
  F.Kampfburgklasse = 0;
  F.Durchzugstatus = 0;
  F.Neubesitzer = 0;
  F.Soldaten = 0;
  F.Soeldner = 0;
  F.Verteidiger = 0;
  F.Katapulte = 0;
  F.Wagen = 0;
  F.Brandpfeile = 0;
  F.Moral = 0;
  F.Erfahrung = 0;
  F.Ruestung = 0;
  F.Waffen = 0;
  F.Besoffenheit = 0;
  F.Feldzugart = 0;
  F.Bewegungsziel = 0;
  F.Unterstuetzter = 0;
}

void LoescheMonsterUndMystik(int32_t i) {
  static const FieldSwitch cleared[] = {MolochSchalter,   GolemSchalter,   KolossSchalter,
                                        WaffenMystik,     RuestungsMystik, ErfahrungsMystik,
                                        MoralMystik,      SchnapsMystik,   Quicksee,
                                        Scheinfrosch,     Druufelbatz,     FestungSch};
  for (FieldSwitch s : cleared) LoescheFeldSch(i, s);
  // Lake crossings are halved with integer division (7 becomes 3).
  feld[i].Seequerungen = static_cast<int16_t>(feld[i].Seequerungen / 2);
}

void AllGolemBeschreibung() {
  // The all-tribes switch GolemBekannt makes the description appear once per game.
  if (LiesAllSch(GolemBekannt)) return;
  MdZeile(AllCode, " " + Fett("Ein Golem ") +
                       "bewirkt, daß sich "
                       "die Heeresstärke des Heeres, das ihn mit sich führt, "
                       "verdoppelt - aber nur bei Angriffen.");
  MdZeile(AllCode,
          " Der Golem kann außerdem SCHIRMe wie Papier "
          "durchbrechen.");
  SetzeAllSch(GolemBekannt);
}

void AllMolochBeschreibung() {
  // Shown once per game through the all-tribes switch MolochBekannt.
  if (LiesAllSch(MolochBekannt)) return;
  MdZeile(AllCode, " " + Fett("Ein Moloch, ") +
                       "der von einem Heer mitgeführt wird, speit im "
                       "Ziellandstrich flüssiges Feuer und richtet gewaltige "
                       "Schäden an.");
  SetzeAllSch(MolochBekannt);
}

}  // namespace gub
