/*
 * Resolves one army's siege. Belagerung picks the defender SpB of the target field and then ends
 * in one of four cases: the field is already the attacker's, Verbot forbids the siege, OhneBurg
 * takes a field without a castle, or the castle siege is recorded in Belagerungsliste and fought
 * through Nebenburg or Stammesburg. The console gets one line per siege, built from Write calls.
 * Stammesburg returns whether it has already ended that line, so Belagerung calls WriteLn only
 * otherwise. Stammesburg runs SchirmDurchbrochen before Kampf and then passes a win to the vassal
 * or expulsion code. ZelvornZahltAus, Pluenderungscheck and ToeteElbenKontrolle are reward and
 * mission steps that code outside this file can also call.
 */
#include "turn/warfare/belagerung.h"

#include <algorithm>
#include <array>
#include <string>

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
#include "turn/warfare/heer.h"
#include "turn/warfare/kampf.h"
#include "turn/warfare/staerke.h"
#include "turn/warfare/verluste.h"
#include "turn/warfare/vertreibung.h"
#include "ui/bastool.h"

namespace gub {

namespace {

using platform::Write;
using platform::WriteLn;

// A number outside the tribe range never counts as having a switch, so non-tribe attackers and
// defenders skip every switch test.
bool HatSchalter(int32_t sp, TribeSwitch s) { return IsTribeNumber(sp) && LiesSpSch(sp, s); }

// Experience is capped at 99; 95 raised by 7 gives 99.
uint8_t Erfahrener(uint8_t e, int32_t um) { return static_cast<uint8_t>(std::min(99, e + um)); }

// A loss of n marching men of field f; its phrase.
std::string Marschverlust(int32_t f, int32_t n) {
  int32_t sol = 0;
  int32_t soe = 0;
  // Spreads n losses over the army of f; the two counts come back through sol and soe and make up
  // the phrase.
  Verlustverteilung(f, 1, n, sol, soe);
  return Verluststring(sol, soe);
}

// B: the reasons that forbid the siege, each with its lines; the console
// word, empty when the siege is allowed.
std::string Verbot(int32_t SpA, int32_t HeerA, int32_t SpB, int32_t HeerB) {
  const SpielerTyp& a = GelesenerStamm(SpA);
  const SpielerTyp& b = GelesenerStamm(SpB);
  // Paralysis blocks the siege only when the army marches out from the tribe's own home field.
  if (HatSchalter(SpA, Laehmung) && HeerA == a.Feldnr) {
    MdZeile(SpA, " Als Ihr mit rotem Gesicht Euer Heer aus " + Fbn(HeerA, Dativ) + " zum Angriff " +
                     "peitschen wollt, merkt Ihr plötzlich, daß es sich " + "merkwürdig lethargisch verhält.");
    MdZeile(SpA, " Eure Belagerung wird nicht ausgeführt.");
    return "gelähmt";
  }
  // Tied when either side is the other's overlord or both share the same positive overlord; an
  // overlord of 0 on both sides does not count.
  const bool Bande = IsTribeNumber(SpA) && IsTribeNumber(SpB) &&
                     (a.Oberherr == SpB || b.Oberherr == SpA || (a.Oberherr == b.Oberherr && a.Oberherr > 0));
  // Overlord ties forbid the siege only of a field that has a Spielernr.
  if (feld[HeerB].Spielernr > 0 && Bande) {
    MdZeile(SpA, std::string(" Ihr dürft wegen der Oberherr/Unterhäuptling-") + "Beziehungen " +
                     Fbn(HeerB, Akkusativ) + " nicht belagern.");
    return "nicht möglich wg. OH/UH-Beziehung";
  }
  // The clan ban applies only to a castle with defenders and a positive, shared clan.
  if (IsTribeNumber(SpA) && IsTribeNumber(SpB) && feld[HeerB].Burgklasse > 0 && feld[HeerB].Verteidiger > 0 &&
      a.Clan > 0 && a.Clan == b.Clan) {
    MdZeile(SpA, std::string(" Ihr dürft keinen Clanbruder belagern; ") + "daher greift Euer Heer in " +
                     Fbn(HeerB, Dativ) + " nicht an.");
    return "nicht möglich wg. Clan-Angriff";
  }
  // The empty word means allowed; Belagerung tests only for emptiness.
  return "";
}

// C1: a field without castle.
void OhneBurg(int32_t SpA, int32_t HeerA, int32_t SpB, int32_t HeerB) {
  const FeldTyp& B = feld[HeerB];
  // On habitable land control passes to SpA, and the elf mission is checked because this field now
  // has no castle under SpA.
  if (Bewohnbar(B.Terrainart)) {
    MdZeile(SpA, " Ihr übernehmt die Kontrolle über " + Fettein + Fbn(HeerB, Akkusativ) + Fettaus + ".");
    MdZeile(SpB, " ");
    MdZeile(SpB, " Ihr verliert die Kontrolle über " + Fettein + Fbn(HeerB, Akkusativ) + Fettaus + " an " +
                     Sbn(SpA, Akkusativ) + ".");
    feld[HeerB].Kontrolleur = Narrow<int16_t>(SpA, "Kontrolleur");
    ToeteElbenKontrolle(SpA, HeerA, HeerB);
    Write("Kontrollübernahme");
  } else if (B.Terrainart == 1) {
    // On the Vodarevu field control of it changes hands with no losses.
    if (HeerB == all.VodarevuOrt) {
      MdZeile(SpA, " Euer Heer aus " + Fbn(HeerA, Dativ) + " steht auf einer kleinen Insel " +
                       "inmitten eines großen Sees.");
      all.VodarevuKontrolleur = Narrow<int16_t>(SpA, "VodarevuKontrolleur");
      Write("Vodarevu");
    } else {
      MdZeile(SpA, " In " + Fbn(HeerB, Dativ) + " gibt es für " + "Euer Heer aus " + Fbn(HeerA, Dativ) +
                       " nicht viel " + "zu holen.");
      Write("Seefeld");
      const double R = Random();
      int32_t sol = 0;
      int32_t soe = 0;
      // Loses up to half the attackers: 40 attackers with R = 0.3 give Trunc(0.3 × 40 / 2) = 6.
      Verlustverteilung(HeerA, 1, Trunc(R * Angreifer(HeerA) / 2), sol, soe);
      if (sol + soe > 0)
        MdZeile(SpA, " Wasser, nichts als Wasser: " + std::string("Ihr verliert ") + Verluststring(sol, soe) + ".");
    }
  }
}

std::string Ergebnis(double ASieg) { return StrReal(ASieg, 5, 3); }

// C2.1: a side castle; won, kind 4 passes it at the end of the phase.
void Nebenburg(int32_t SpA, int32_t HeerA, int32_t SpB, int32_t HeerB, int32_t fztyp) {
  MdZeile(SpA, " " + Fettein + UnterEin + "Belagerung" + UnterAus + " der Burg in " + Fbn(HeerB, Dativ) +
                   " durch Euer Heer aus " + Fbn(HeerA, Dativ) + ":" + Fettaus);
  MdZeile(SpB, " " + Fettein + UnterEin + "Belagerung" + UnterAus + " Eurer Burg in " + Fbn(HeerB, Dativ) +
                   " durch ein feindliches Heer aus " + Fbn(HeerA, Dativ) + ":" + Fettaus);
  // Kampf's result above 0 counts as the attacker's win; 0 or below counts as a defeat.
  const double ASieg = Kampf(HeerA, HeerB, HeerB, 0);
  MolochUndKoloss(SpA, SpB, HeerA, HeerB, ASieg);
  const std::string Art = fztyp == 4 ? "Belagerung" : "Vertreibung gg. Nebenburg";
  if (ASieg <= 0) {
    Write("Niederlage " + Ergebnis(ASieg) + "/" + Art);
  } else if (fztyp == 4) {
    // Kind 4 only notes the new owner here; the castle itself is not handed over in this function.
    feld[HeerB].Neubesitzer = Narrow<int16_t>(SpA, "Neubesitzer");
    // The hit list is updated only when the castle had an owning tribe number above 0.
    if (SpB > 0) HitlisteErgaenzen(SpB, SpA);
    Write("Sieg " + Ergebnis(ASieg) + "/" + Art);
  } else {
    // A won expulsion against a side castle has nobody to drive out, so only the messages follow.
    MdZeile(SpA, std::string(" Vertreiben könnt Ihr hier allerdings ") + "leider niemanden...");
    MdZeile(SpB, std::string(" Der Vertreibungsversuch Eures Feindes ") + "ist natürlich fruchtlos.");
    Write(Art);
  }
}

// C2.2, the shield (or bell) on the home castle and what may break it:
// true when the siege goes on.
bool SchirmDurchbrochen(int32_t SpA, int32_t HeerA, int32_t SpB, int32_t HeerB) {
  // Read once: the bell stops the golem and the back door and removes the fake frog, so only a
  // plain shield can be broken.
  const bool Glocke = LiesFeldSch(HeerB, Glockenschalter);
  // Order of tests: golem, back door, fake frog. The first that breaks through returns true; a
  // failed one falls through to the next.
  if (LiesFeldSch(HeerA, GolemSchalter)) {
    MdZeile(SpA, " Euer Golem, der mit Eurem Heer aus " + Fbn(HeerA, Dativ) + " marschiert ist, schaut sich den " +
                     "magischen Schirm in " + Fbn(HeerB, Dativ) + " kurz an.");
    MdZeile(SpB, " Das Heer aus " + Fbn(HeerA, Dativ) + " führt einen Golem mit.");
    if (Glocke) {
      MdZeile(SpA, std::string(" Als er in gewohnter Nonchalance diesen ") +
                       "magischen Firlefanz zerdeppern will, stellt er " + "fest: etwas ist anders als sonst.");
      MdZeile(SpA, std::string(" Euer Golem ist auf RAZUVES GLOCKE ") +
                       "getroffen. Die ist von so primitiver Magie, " + "daß sie selbst Golems aufhält.");
      MdZeile(SpB, " Vor RAZUVES GLOCKE scheitert er aber.");
    } else {
      MdZeile(SpA, std::string(" Ziemlich gut, daß der Golem die ") +
                       "Regeln nicht kennt: Ein Schlag mit der riesigen " +
                       "steinernen Faust auf den Schirm - und er ist hin.");
      MdZeile(SpB, std::string(" Der Golem kennt sich mit Magie - wie ") + "beispielsweise mit Eurem raffinierten " +
                       "SCHIRM-Spruch - nicht aus.");
      MdZeile(SpB, std::string(" Er macht daher das, was er immer macht, ") +
                       "und schlägt mit seiner steinernen Faust auf " + "den SCHIRM ein. Das hält der beste " +
                       "Spruch nicht aus...");
      return true;
    }
  }
  if (HatSchalter(SpA, HintertuerSchalter)) {
    if (Glocke) {
      MdZeile(SpA, " Als Ihr bei " + Sbn(SpB, Dativ) + " durch die HINTERTÜR einmarschieren wollt, " +
                       "stellt Ihr fest, daß sie klemmt.");
      MdZeile(SpA, std::string(" Auch mehrere Versuche, sie mit den ") +
                       "sturen Köpfen Eurer besten Berater aufzubrechen, " + "scheitern.");
      MdZeile(SpA, std::string(" Da merkt Ihr, daß Ihr nicht auf ") + "einen SCHIRM, sondern auf RAZUVES GLOCKE " +
                       "gestoßen seid.");
      MdZeile(SpB, std::string(" RAZUVES GLOCKE rettet Euch vor ") + "einer Belagerung eines Heeres aus " +
                       Fbn(HeerA, Dativ) + ".");
    } else {
      MdZeile(SpA, " " + Sbn(SpB, Nominativ) + " hat sich zwar geschirmt, " +
                       "aber Euer Heer marschiert durch die HINTERTÜR " + "ein.");
      MdZeile(SpB, std::string(" Ihr schirmt Euch vor einer Belagerung ") + "eines Heeres aus " + Fbn(HeerA, Dativ) +
                       ".");
      MdZeile(SpB, std::string(" Bedauerlicherweise hat dieses Heer ") + "eine transportable magische HINTERTÜR dabei.");
      return true;
    }
  }
  if (LiesFeldSch(HeerA, Scheinfrosch)) {
    // The frog is lost when the defender knows the trick or when a bell stands; only a frog that
    // survives both tests breaks through.
    if (HatSchalter(SpB, KenntTPTrick)) {
      MdZeile(SpA, " Ihr versucht es bei " + Sbn(SpB, Dativ) + " mit der Scheinfrosch-Finte, " +
                       "aber Ihr werdet das Gefühl nicht los, daß " + "es Eurem Vorgehen jedenfalls hier an " +
                       "Originalität mangelt.");
      MdZeile(SpA, std::string(" Was bleibt, sind die Trümmer des ") + "Scheinfrosches, den Eure enttäuschten " +
                       "Gubsoldaten zurücklassen.");
      MdZeile(SpB, std::string(" Müde lächelnd seht Ihr Euch den ") + "Scheinfrosch Eures Gegners an. " +
                       "Dem fällt auch " + "nichts Neues mehr ein.");
      LoescheFeldSch(HeerA, Scheinfrosch);
    }
    if (LiesFeldSch(HeerA, Scheinfrosch) && Glocke) {
      Explanation(SpA, "A: Scheinfrosch und Razuve", Underscore(Sbn(SpB, Dativ)));
      Explanation(SpB, "V: Scheinfrosch und Razuve", "");
      LoescheFeldSch(HeerA, Scheinfrosch);
    }
    if (LiesFeldSch(HeerA, Scheinfrosch)) {
      Explanation(SpA, "A: Erfolgreicher Scheinfrosch", Underscore(Sbn(SpB, Nominativ)));
      Explanation(SpB, "V: Erfolgreicher Scheinfrosch", Underscore(Fbn(HeerA, Dativ)));
      return true;
    }
  }
  // Nothing broke through: the shield holds and the siege ends without a battle.
  Explanation(SpA, "Schirmwirkung", Underscore(Fbn(HeerA, Dativ)));
  MdZeile(SpB, " Ihr " + Fettein + "schützt" + Fettaus + " Euch vor einer Belagerung des Heeres aus " +
                   Fbn(HeerA, Dativ) + ".");
  return false;
}

// C2.2: a tribe's home castle. Returns true when the console line ended.
bool Stammesburg(int32_t SpA, int32_t HeerA, int32_t SpB, int32_t HeerB, int32_t fztyp) {
  DjihadDoubler(SpA, SpB);
  // The frog is announced before the shield test, so the defender sees it even when the shield
  // then holds.
  if (LiesFeldSch(HeerA, Scheinfrosch) && !LiesFeldSch(HeerB, Glockenschalter))
    MdZeile(SpB, std::string(" Vor Eurem Burgtor errichten feindliche ") + "Gubs aus " + Fbn(HeerA, Dativ) +
                     " in emsiger Kleinarbeit einen gigantischen " + "hölzernen Frosch.");
  // Tested only when a shield or bell stands. A false result ends the siege without battle and
  // returns false, so Belagerung ends the console line.
  if ((LiesFeldSch(HeerB, Schirmschalter) || LiesFeldSch(HeerB, Glockenschalter)) &&
      !SchirmDurchbrochen(SpA, HeerA, SpB, HeerB))
    return false;
  MdZeile(SpA, " " + Fettein + UnterEin + "Schlacht" + UnterAus + " mit Eurem Heer aus " + Fbn(HeerA, Dativ) +
                   " um die Stammesburg in " + Fbn(HeerB, Dativ) + ":" + Fettaus);
  MdZeile(SpB, " " + Fettein + UnterEin + "Schlacht" + UnterAus + " gegen das Heer aus " + Fbn(HeerA, Dativ) +
                   " um Eure Stammesburg:" + Fettaus);
  const double ASieg = Kampf(HeerA, HeerB, HeerB, 0);
  MolochUndKoloss(SpA, SpB, HeerA, HeerB, ASieg);
  const std::string Art = fztyp == 4 ? "Unterwerfung" : "Vertreibung";
  if (ASieg <= 0) {
    Write("Niederlage " + Ergebnis(ASieg) + "/" + Art);
    return false;
  }
  // The line is left open: the god's payout may come first, and Art is written afterwards with
  // WriteLn, hence the return of true.
  Write("Sieg " + Ergebnis(ASieg) + "/");
  // Beating the god's chosen victim pays the attacker. A computer-led victim with Glaube below 80
  // gains faith, and it can end above 80 because the test comes before the addition.
  if (IsTribeNumber(SpB) && SpB == all.ZelvornOpfer) {
    ZelvornZahltAus(SpA);
    if (!LiesSpSch(SpB, Menschschalter) && spi[SpB].Glaube < 80) {
      const int32_t mehr = Random(11);
      spi[SpB].Glaube = static_cast<uint8_t>(spi[SpB].Glaube + mehr);
    }
  }
  WriteLn(Art);
  // Subjugation: ASieg 0.8 gives the attacker Trunc(0.8 × 25) = 20 WI and costs the defender
  // Trunc(0.8 × 30) = 24.
  if (fztyp == 4) {
    MacheUnterhaeuptling(SpB, SpA);
    Boersenuebertragen(SpB, SpA);
    if (IsTribeNumber(SpB)) LoescheSpSch(SpB, FreiwUHSchalter);
    if (IsTribeNumber(SpA)) {
      ErhoeheWI(SpA, Trunc(ASieg * 25));
      spi[SpA].Eroberungszaehler = Saturate<int16_t>(spi[SpA].Eroberungszaehler + 1LL);
    }
    if (IsTribeNumber(SpB)) SenkeWI(SpB, Trunc(ASieg * 30));
    HitlisteErgaenzen(SpB, SpA);
    // Plunder is possible only when the attacking army set out from the attacker's own home field.
    if (IsTribeNumber(SpA) && HeerA == spi[SpA].Feldnr) Pluenderungscheck(SpA, SpB, HeerB);
  } else {
    Vertreibung(SpA, SpB, HeerA, HeerB);
    Boersenuebertragen(SpB, SpA);
  }
  // Runs after both kinds of win, never after a defeat or a held shield.
  Vureridkontrolle(SpA, SpB);
  return true;
}

// The tribe whose home f is and that lives there; 0 when none does.
int32_t Heimstamm(int32_t f) {
  const int32_t h = feld[f].Spielernr;
  // A tribe still named on the field but no longer existing, or no longer living there, gives 0,
  // and the castle is then treated as a side castle.
  return Existenz(h) && spi[h].Feldnr == f ? h : 0;
}

// The four texts of the plundered tribe.
const std::array<const char*, 4> kPluenderungsopfer = {"Plünderungsopfer-1", "Plünderungsopfer-2",
                                                       "Plünderungsopfer-3", "Plünderungsopfer-4"};

}  // namespace

void Belagerung(int32_t SpA, int32_t HeerA, int32_t fztyp) {
  const int32_t HeerB = feld[HeerA].Bewegungsziel;
  const int32_t Heim = Heimstamm(HeerB);
  const int32_t Kontrolleur = feld[HeerB].Kontrolleur;
  // The home tribe defends when the controller is no tribe number; otherwise the controller does.
  // Heim 3 with controller 0 gives SpB 3; with controller 5 it gives SpB 5.
  const int32_t SpB = Heim > 0 && !IsTribeNumber(Kontrolleur) ? Heim : Kontrolleur;
  Write("  " + Strg(SpA) + " aus " + Strg(HeerA) + " bei " + Strg(SpB) + " in " + Strg(HeerB) + ": ");
  MdZeile(SpA, " ");
  bool Zeilenende = false;
  // Besieging one's own field still lets the elf mission complete.
  if (SpB == SpA) {
    MdZeile(SpA, " Euer Heer aus " + Fbn(HeerA, Dativ) + " versucht " + Fbn(HeerB, Akkusativ) + " zu belagern.");
    MdZeile(SpA, " Ihr kontrolliert diesen Landstrich.");
    Write("bereits kontrolliert");
    ToeteElbenKontrolle(SpA, HeerA, HeerB);
  } else if (const std::string Grund = Verbot(SpA, HeerA, SpB, HeerB); !Grund.empty()) {
    Write(Grund);
  } else {
    MdZeile(SpB, " ");
    if (feld[HeerB].Burgklasse == 0) {
      OhneBurg(SpA, HeerA, SpB, HeerB);
    } else {
      // Every castle siege is recorded as the pair (target, source), whatever its outcome.
      Belagerungsliste.push_back({HeerB, HeerA});
      if (Heim == 0) {
        Nebenburg(SpA, HeerA, SpB, HeerB, fztyp);
      } else {
        // A home castle nobody controls comes under its tribe, which defends it.
        if (SpB != Kontrolleur) feld[HeerB].Kontrolleur = static_cast<int16_t>(SpB);
        Zeilenende = Stammesburg(SpA, HeerA, SpB, HeerB, fztyp);
      }
    }
  }
  // Every path except a won home-castle battle leaves the console line open, and it is closed
  // here.
  if (!Zeilenende) WriteLn();
}

void ZelvornZahltAus(int32_t sp) {
  MdZeile(sp, " Die Priester Zelvorns hören von Eurem Erfolg gern.");
  const int32_t r = Random(500);
  // r = 200 in year 10 gives (1000 + 200) × 10 = 12000 gold.
  const int64_t Gewinn = (1000 + static_cast<int64_t>(r)) * all.Zugnr;
  MdZeile(sp, std::string(" Neben zwei Gunstbeweisen erhaltet Ihr aus den ") + "Tempelschätzen " + StrInt(Gewinn) +
                  " Goldohren.");
  // The message goes out for any number, but favours and gold go only to tribe numbers.
  if (!IsTribeNumber(sp)) return;
  spi[sp].Gunstbeweise = Saturate<int16_t>(spi[sp].Gunstbeweise + 2LL);
  Gutschrift(sp, Gewinn);
}

void Pluenderungscheck(int32_t SpA, int32_t SpB, int32_t Schlachtort) {
  int32_t Param = 0;
  // The spell must be queued and its try must succeed; only then is it erased and the plunder
  // carried out.
  if (!GetTheSpell(SpA, PluenderungZ, Param) || !TryTheSpell(SpA, PluenderungZ, Param)) return;
  EraseFirstSpell(SpA, PluenderungZ);
  const double R = Random();
  // One of the four texts is chosen by Trunc(R × 4); R = 0.6 picks the third.
  Explanation(SpB, kPluenderungsopfer[static_cast<std::size_t>(Trunc(R * 4))], "");
  const SpielerTyp& b = GelesenerStamm(SpB);
  if (IsTribeNumber(SpB)) spi[SpB].Getoetetschalter = 4;
  Gutschrift(SpA, b.Gold);
  MdZeile(SpA, " Ihr erbeutet " + Strg(b.Gold) + " Goldohren. Und außerdem:");
  std::string Liste;
  // Each positive stock of products 1..13 is added to SpA's and listed; SpB's stocks are not
  // lowered in this loop.
  for (int32_t p = 1; p <= 13; ++p) {
    if (b.PV[p] <= 0) continue;
    Liste = AufzaehlStr(Liste, Strg(b.PV[p]) + " e " + ProdName[p]);
    spi[SpA].PV[p] = Saturate<int32_t>(static_cast<int64_t>(spi[SpA].PV[p]) + b.PV[p]);
  }
  MdZeile(SpA, Liste.empty() ? std::string(" Nichts weiter.") : " " + Liste + ".");
  // Notifications and Ausrotten come before the field is cleared, so they still see SpB on
  // Schlachtort.
  Mordkontrolle(SpA, SpB);
  OHundUHbenachrichtigen(SpB);
  Ausrotten(SpA, SpB, false);
  AusUndVorbei(Schlachtort);
  // The home is dissolved: the field has no tribe, SpB has no field, and SpA controls the field.
  feld[Schlachtort].Spielernr = 0;
  if (IsTribeNumber(SpB)) spi[SpB].Feldnr = 0;
  feld[Schlachtort].Kontrolleur = static_cast<int16_t>(SpA);
  MdZeile(SpA, std::string(" Für die Plünderung einen ") + "Gunstbeweis!");
  spi[SpA].Gunstbeweise = Saturate<int16_t>(spi[SpA].Gunstbeweise + 1LL);
}

void ToeteElbenKontrolle(int32_t sp, int32_t HeerA, int32_t Ziel) {
  // Acts only when sp holds this mission, its fifth parameter is the field Ziel and the field has
  // no castle.
  if (SpielerAuftrag(sp) != AuftrToeteElben || AuftrPar(AuftrToeteElben, 5) != Ziel || feld[Ziel].Burgklasse != 0)
    return;
  MdZeile(sp, " .RC *");
  MdZeile(sp, " EUER AUFTRAG aus dem Jahre " + Strg(AuftrPar(AuftrToeteElben, 3)) + ":");
  // The mission is deleted before the outcome, so it ends whether the army wins, loses or never
  // fights.
  Auftragloeschen(AuftrToeteElben, sp);
  bool Ok = true;
  // Terrain kind 3 is required; otherwise the mission ends with no fight.
  if (feld[Ziel].Terrainart != 3) {
    MdZeile(sp, " Leider ist " + Fbn(Ziel, Nominativ) + " kein Wald mehr; Grund genug für die Elben, ihren " +
                    "Standort zu verlegen.");
    Ok = false;
  }
  const int32_t G = Ok ? GesamtstaerkeOhneBurg(HeerA, 1) : 0;
  // A strength of 500 or less makes the army flee with no losses.
  if (Ok && G <= 500) {
    MdZeile(sp, std::string(" Euer Heer entdeckt zwar die Elben, läuft aber ") +
                    "panikbesessen davon, als es mitbekommt, mit wievielen " + "es zu tun bekommt.");
    Ok = false;
  }
  if (Ok) {
    FeldTyp& A = feld[HeerA];
    const std::vector<int16_t> Helfer = Unterstuetzer(HeerA, Ziel);
    // G / (G + 32000) < 0.5 holds exactly when G < 32000; 20000 loses (0.38), while 32000 gives
    // 0.5 and wins.
    if (G / (G + 32000.0) < 0.5) {
      MdZeile(sp, std::string(" Euer Heer verliert gegen die arglistig ") +
                      "pfeilverschießenden Elben. Eure Verluste sind hoch!");
      MdZeile(sp, " Beim Rückzug findet Ihr einen Ring.");
      // The ring goes into product slot 16: one after a defeat, three after a victory, plus one
      // for each helper's existing controller.
      spi[sp].PV[16] = Saturate<int32_t>(spi[sp].PV[16] + 1LL);
      MdZeile(sp, " Es fallen " + Marschverlust(HeerA, Angreifer(HeerA) / 2) + ".");
      A.Erfahrung = Erfahrener(A.Erfahrung, 7);
      A.Moral = static_cast<uint8_t>(A.Moral / 2);
      // Each supporting army loses a third, gains 5 experience and has its morale halved.
      for (const int16_t i : Helfer) {
        FeldTyp& I = feld[i];
        const int32_t k = I.Kontrolleur;
        const std::string Tote = Marschverlust(i, Angreifer(i) / 3);
        MdZeile(k, std::string(" Euer Heer gerät in einen ") + "Hinterhalt, der von versprengten Elben gelegt " +
                       "wurde.");
        MdZeile(k, " Es fallen " + Tote + ".");
        I.Erfahrung = Erfahrener(I.Erfahrung, 5);
        I.Moral = static_cast<uint8_t>(I.Moral / 2);
      }
    } else {
      MdZeile(sp, " Euer Heer schlägt die Elben vernichtend.");
      MdZeile(sp, std::string(" Als Ihr den Elben erschlagen wollt, der die ") +
                      "verborgenen Truppen des Guten angeführt hat, erfahrt " +
                      "Ihr, daß es sich um einen König der Elben handelt.");
      MdZeile(sp, std::string(" Er gibt Euch drei Ringe, um sich sein Leben zu ") + "erkaufen (natürlich vergebens).");
      spi[sp].PV[16] = Saturate<int32_t>(spi[sp].PV[16] + 3LL);
      // The switch and its explanation are given only once.
      if (!LiesSpSch(sp, ErnteStecken)) {
        Explanation(sp, "Erntestecken", "");
        SetzeSpSch(sp, ErnteStecken);
      }
      MdZeile(sp, " Es fallen " + Marschverlust(HeerA, Angreifer(HeerA) / 4) + " in dem heroischen Kampf gegen die Elben.");
      A.Erfahrung = Erfahrener(A.Erfahrung, 10);
      // A victory sets morale to the maximum, 99, for the main army and every helper.
      A.Moral = 99;
      for (const int16_t i : Helfer) {
        FeldTyp& I = feld[i];
        const int32_t k = I.Kontrolleur;
        const std::string Tote = Marschverlust(i, Angreifer(i) / 5);
        MdZeile(k, " ");
        MdZeile(k, " Euer Heer aus " + Fbn(i, Dativ) + " kämpft zusammen " + "mit dem aus " + Fbn(HeerA, Dativ) +
                       " siegreich " + "gegen verräterische Elben.");
        MdZeile(k, " Es fallen " + Tote + ".");
        I.Erfahrung = Erfahrener(I.Erfahrung, 7);
        I.Moral = 99;
        MdZeile(k, std::string(" Das Heer erhält als Beute ") + "einen Ring, den es Euch mehr oder weniger " +
                       "freiwillig überläßt.");
        if (Existenz(k)) spi[k].PV[16] = Saturate<int32_t>(spi[k].PV[16] + 1LL);
      }
    }
  }
  MdZeile(sp, " .RC *");
}

}  // namespace gub
