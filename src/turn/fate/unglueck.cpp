/*
 * Runs the single events of each tribe and the world events. A Los bundles the tribe number, its
 * bad chance and references to its record and home field, and LosVon builds one. BedingtesEreignis
 * and Missgeschick check the number's range and the tribe's existence, then dispatch through
 * BedingteListe (37..45) or Pechliste (1..13). The plural forms run all entries in order. Each
 * handler tests its own chance and conditions, changes the records directly and reports through
 * MdZeile or Explanation. Weltereignisse scans the fields in random order, and global switches
 * stop further announcements once set.
 */
#include "turn/fate/unglueck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/rout1.h"
#include "game/tally.h"
#include "game/zaubslot.h"
#include "turn/economy/econtool.h"
#include "turn/fate/zaub.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The tribe of an event, its bad chance and its home field.
struct Los {
  int32_t p;
  // Read only by Pech; the events of their own chance are built with 0.
  double NegZw;
  // T and H refer into spi and feld, so handlers change the live records.
  SpielerTyp& T;
  FeldTyp& H;
};

// With NegZw 0 this is never true.
bool Pech(const Los& l) { return Random() < l.NegZw; }

// Returned as 64 bits so that products like 300·Zug() stay clear of 32-bit limits.
int64_t Zug() { return all.Zugnr; }

// x := x * W div 100, held within 32 bits.
void Mal(int32_t& x, int64_t W) { x = Saturate<int32_t>(x * W / 100); }

// ---- Events with chances of their own ----

void Schlangengrubenrolle(const Los& l) {
  int64_t t = 0;
  for (const int32_t f : Tally(l.p).Fields) t += feld[f].Schlangengrube;
  if (t <= 0) return;
  const double R = Random();
  // Chance (pit sum + magicians)/100, so 5 pits and 10 magicians give 15%. It also needs fewer
  // than 20 scrolls, more than one magician and a spell table.
  if (R >= (t + l.T.Magier) / 100.0 || Spruchrollenzahl(l.p) >= 20 || l.T.Magier <= 1 || Spellanzahl <= 0)
    return;
  const double Rk = Random();
  // Rk below 1 gives k in 1..Spellanzahl.
  const int32_t k = Trunc(Rk * Spellanzahl) + 1;
  Explanation(l.p, "Schlangengruben-Rolle", Underscore(Zaubi[k].Name.str()));
  AddARoll(l.p, Zaubi[k].Nummer);
}

void Preisprofil(const Los& l) {
  if (Random() >= 0.1) return;
  const int32_t k = Random(9) + 1;
  MdZeile(l.p, " Euer Preisprofil für " + ProdName[k] + " ändert sich.");
  // The profile is mirrored about 100: 130 becomes 70.
  l.T.Preisprofil[k] = Saturate<uint8_t>(200 - l.T.Preisprofil[k]);
}

void Obelisk(const Los& l) {
  // 50% chance, but only with the switch set and gold above VureridGold + 20000; clearing the
  // switch makes it happen once.
  if (Random() >= 0.5 || l.T.Gold <= int32_t{VureridGold} + 20000 || !LiesSpSch(l.p, VureridSch)) return;
  Explanation(l.p, "Divozu-Vurerid-Obelisk", Strg(VureridGold));
  l.T.Gold -= VureridGold;
  LoescheSpSch(l.p, VureridSch);
}

void Verweichlicht(const Los& l) {
  // Chance about WN/2 percent: with WN 60 it fires when Random(100) < 30.
  if (l.T.WN / 2 <= Random(100) || l.T.Bauern <= 1000) return;
  const int32_t r = Random(std::min(32767, l.T.Bauern / 16));
  const int32_t n = l.T.Bauern / 32 + r;
  l.T.Bauern -= n;
  int32_t a = n;
  const double R1 = Random();
  // The loss n is split into three parts, s1 (20–50%), s2 (30–70% of the rest) and a; only the
  // explanation shows them. With n = 1000 and both rolls at 0.5: s1 = 350, s2 = 325, a = 325.
  const int32_t s1 = Trunc(a * (R1 * 0.3 + 0.2));
  a -= s1;
  const double R2 = Random();
  const int32_t s2 = Trunc(a * (R2 * 0.4 + 0.3));
  a -= s2;
  Explanation(l.p, "Verweichlichte Bauerngubs",
              Strg(n) + " " + Strg(s1) + " " + Strg(s2) + " " + Strg(a));
}

void Sumpfpest(const Los& l) {
  // Needs more than 100·Zug() + 1000 peasants, a swamp home and a 10% roll.
  if (l.T.Bauern <= 100 * Zug() + 1000 || l.H.Terrainart != Sumpf || Random(100) >= 10) return;
  const int32_t r = Random(std::min(32767, l.T.Bauern / 10));
  const int32_t n = l.T.Bauern / 20 + r;
  MdZeile(l.p, " Die Sumpfpest rafft " + Strg(n) + " Eurer Bauerngubs hin.");
  l.T.Bauern -= n;
}

void Magierexperimente(const Los& l) {
  // Needs MN of at least 10 and a roll below MN/2; losses of 10 or fewer are dropped.
  if (l.T.MN / 2 <= Random(100) || l.T.MN < 10) return;
  const int32_t n = Random(std::min(32767, l.T.Sklaven / 4));
  if (n <= 10) return;
  MdZeile(l.p, " Experimente Eurer Magier kosten " + Strg(n) + " Sklavengubs das Leben.");
  l.T.Sklaven -= n;
}

void Unruhen(const Los& l) {
  const int64_t S = Stammessoldaten(l.p);
  if (S >= l.T.Bauern / 10 || Random(100) >= 50) return;
  const double R = Random();
  // Peasants beyond five per soldier lose 15–20%: 10000 peasants and 500 soldiers give 7500, so
  // 1125..1500 die.
  const int32_t n = SaturatedTrunc(static_cast<double>(l.T.Bauern - 5 * S) * (R * 0.05 + 0.15));
  if (n <= 10) return;
  MdZeile(l.p, " Eure wenigen Soldaten können Eure Bauerngubs kaum bändigen. In den Unruhen sterben " +
                   Strg(n) + " Bauerngubs.");
  l.T.Bauern -= n;
}

void Schatulle(const Los& l) {
  // A tribe with Menschschalter gets the casket only with SchatullenSch; every other tribe always
  // gets it.
  if (LiesSpSch(l.p, Menschschalter) && !LiesSpSch(l.p, SchatullenSch)) return;
  const double R = Random();
  // Gold from 300·Zug()+3000 to 500·Zug()+3000: 6000..8000 in year 10.
  const int32_t g = SaturatedTrunc(R * 200 * Zug() + (300 * Zug() + 3000));
  const std::string vorname = ZufallsName(7, AnfangsBuchstabeGross);
  const std::string name = ZufallsName(10, AnfangsBuchstabeGross);
  MdZeile(l.p, " Aus einer geheimen Schatulle, über die der greise Weise " + vorname + " " + name +
                   " wacht, werden euch " + Strg(g) + " Goldohren zugeteilt.");
  IncGold(l.p, g);
}

void Wohltat(const Los& l) {
  if (!LiesSpSch(l.p, AusgesprocheneWohltat)) return;
  // The switch is cleared first, so the benefaction is granted once per setting.
  LoescheSpSch(l.p, AusgesprocheneWohltat);
  Explanation(l.p, "Ausgesprochene Wohltat", "");
  SpielerTyp& T = l.T;
  // Counts grow by W percent: a Wohltatgroesse of 50 multiplies them by 1.5.
  const int64_t W = int64_t{T.Wohltatgroesse} + 100;
  Mal(T.Bauern, W);
  Mal(T.PV[LECode], W);
  Mal(T.PV[NatternblutCode], W);
  if (T.MN <= 60) T.MN = 60;
  if (T.Glaube < 20) T.Glaube = 20;
  Mal(T.Kaufleute, W);
  Mal(T.Magier, W);
  // Gold is lifted to the average before it is multiplied.
  if (T.Gold < all.Durchschnittsgold) T.Gold = all.Durchschnittsgold;
  Mal(T.Gold, W);
  l.H.Moral = 99;
  Mal(l.H.Soldaten, W);
  for (const int z : {PluenderungZ, WirtschaftswunderZ, KaninchenZ, GoldeselZ, GlockenZ, SchirmZ})
    AddARoll(l.p, z);
}

// ---- Misfortunes ----

void Hungerstreik(const Los& l) {
  // Every misfortune draws Pech before testing its conditions, so a failed condition still uses up
  // a random number.
  if (!Pech(l) || l.T.Sklaven <= 20) return;
  const double R = Random();
  // 90 slaves give 30·R + 9 dead.
  const int32_t n = Trunc(R * l.T.Sklaven / 3 + l.T.Sklaven / 10);
  MdZeile(l.p, " Durch einen Hungerstreik Eurer Sklaven für rostfreie Fußketten sterben " + Strg(n) +
                   " Sklaven.");
  l.T.Sklaven -= n;
}

void Lachsalven(const Los& l) {
  if (!Pech(l) || l.H.Moral <= 50 || l.H.Soldaten <= 100) return;
  const double R = Random();
  // Morale becomes (R+1)·Moral/3: from 90 it drops to 30..59.
  const int32_t n = Trunc((R + 1) * (l.H.Moral / 3));
  MdZeile(l.p, " Roravoz, der Barbar, schaut Euren Soldaten beim Training zu. Seine donnernden "
               "Lachsalven verunsichern Eure Krieger kolossal.");
  MdZeile(l.p, " Die Moral in Eurem Stammesheer sinkt von " + Strg(l.H.Moral) + " auf " + Strg(n) +
                   " Punkte.");
  l.H.Moral = static_cast<uint8_t>(n);
}

void Hexe(const Los& l) {
  if (!Pech(l) || l.T.Schweine <= 200) return;
  const double R = Random();
  // A quarter to half of the pigs go.
  const int32_t n = Trunc(l.T.Schweine * (R + 1) / 4);
  l.T.Schweine -= n;
  MdZeile(l.p, " Eine vorbeibesende Hexe hat Mitleid mit Euren Schweinen und schenkt " + Strg(n) +
                   " von ihnen die Freiheit.");
}

void EisenZuGold(const Los& l) {
  if (!Pech(l) || l.T.PV[EisenCode] < 500 || l.T.Magier <= 2) return;
  Explanation(l.p, "Eisen zu Gold!", "");
  // Iron turns into gold one for one.
  IncGold(l.p, l.T.PV[EisenCode]);
  l.T.PV[EisenCode] = 0;
}

void Radieschen(const Los& l) {
  if (!Pech(l) || l.T.Magier <= 5 || !LiesSpSch(l.p, KenntKohlrabi)) return;
  Explanation(l.p, "Radieschen", "");
  l.T.Magier -= 1;
}

void Schatzmeister(const Los& l) {
  if (!Pech(l) || l.T.Gold <= 10000 || l.T.Bauern <= 500) return;
  const double R = Random();
  // At most half the gold: 3000·R + 300·Zug(). One peasant leaves with it.
  const int32_t n = static_cast<int32_t>(std::min<int64_t>(Trunc(3000 * R) + 300 * Zug(), l.T.Gold / 2));
  MdZeile(l.p, " Der Verwalter Eures Staatsschatzes hat Euch bei der diesjährigen Abrechnung über "
               "den Leisten gezogen. Ihr verliert " +
                   Strg(n) + " Goldohren an den Übeltäter, der das Weite gesucht hat.");
  l.T.Gold -= n;
  l.T.Bauern -= 1;
}

void Natternblutgepinkelt(const Los& l) {
  if (!Pech(l) || l.T.PV[NatternblutCode] < 24 || l.T.Magier <= 4) return;
  const int32_t n = l.T.PV[NatternblutCode] / 2;
  Explanation(l.p, "Ins Natternblut gepinkelt", Strg(n));
  l.T.PV[NatternblutCode] -= n;
}

// A stock of LE below 0 (an edited record) counts as none.
void Riesensnack(const Los& l) {
  if (!Pech(l)) return;
  const double R = Random();
  // 5–10% of the LE.
  const int32_t n = Trunc(std::max(0, l.T.PV[LECode]) * (R * 0.05 + 0.05));
  MdZeile(l.p, " Ein Rudel Reisender Riesen kommt auf einen kleinen Snack vorbei (-" + Strg(n) + " LE).");
  l.T.PV[LECode] -= n;
}

void Natternlockspeise(const Los& l) {
  if (!Pech(l) || l.T.Magier < 10 || l.T.Schweine < 100) return;
  const double R = Random();
  const int32_t n = Trunc(R * l.T.Schweine / 3 + l.T.Schweine * 0.05);
  Explanation(l.p, "Natternlockspeise", Strg(n));
  l.T.Magier -= 1;
  l.T.Schweine -= n;
}

void Wissenschaftler(const Los& l) {
  // Needs more Schnaps than Zug() + 20, which covers the loss of R·20 + Zug().
  if (!Pech(l) || l.T.Wissenschaftler <= 10 || l.T.PV[SchnapsCode] <= Zug() + 20) return;
  const double R = Random();
  const int32_t n = SaturatedTrunc(R * 20 + Zug());
  MdZeile(l.p, " Ein verrückter Wissenschaftler sprengt sich samt Labor und dem dazu mißbrauchten "
               "Schnaps in die Luft (ein Wissenschaftler und " +
                   Strg(n) + " e Schnaps weniger).");
  l.T.PV[SchnapsCode] -= n;
  l.T.Wissenschaftler -= 1;
}

void Barbar(const Los& l) {
  if (!Pech(l) || l.T.Kaufleute <= 200) return;
  // Can exceed the merchants held; AddSaturated only keeps the value within 32 bits.
  const int64_t n = Random(10) + 2 * Zug();
  MdZeile(l.p, " Roravoz, der Barbar, fühlt sich von Euren Kaufleuten betrogen. Er klärt seine "
               "Zweifel auf seine Weise (-" +
                   StrInt(n) + " Kaufleute).");
  AddSaturated(l.T.Kaufleute, -n);
}

void Vampir(const Los& l) {
  if (!Pech(l) || l.T.PV[NatternblutCode] < 20 || l.T.Bauern < 700) return;
  const int32_t v = l.T.PV[NatternblutCode] / 10;
  const double R = Random();
  const int32_t b = SaturatedTrunc(R * Zug() + (Zug() + 5));
  Explanation(l.p, "Vampir", Strg(v) + " " + Strg(b));
  l.T.PV[NatternblutCode] -= v;
  AddSaturated(l.T.Bauern, -int64_t{b});
}

void Auguren(const Los& l) {
  if (!Pech(l) || l.T.Wirtschaftsindex <= 50 || l.T.Kaufleute <= 150) return;
  const double R = Random();
  const int32_t n = Trunc(R * 30 + 10);
  Explanation(l.p, "Ökonomische Auguren", "");
  // Drops 10..39 points, clamped to 0..99.
  l.T.Wirtschaftsindex = static_cast<uint8_t>(std::clamp(l.T.Wirtschaftsindex - n, 0, 99));
}

using Ereignis = void (*)(const Los&);

// The events of their own chances, index Nr - 37.
constexpr std::array<Ereignis, 9> BedingteListe = {
    Schlangengrubenrolle, Preisprofil, Obelisk,  Verweichlicht, Sumpfpest,
    Magierexperimente,    Unruhen,     Schatulle, Wohltat};

// The misfortunes, index Nr - 1.
constexpr std::array<Ereignis, 13> Pechliste = {
    Hungerstreik, Lachsalven,        Hexe,   EisenZuGold,     Radieschen,
    Schatzmeister, Natternblutgepinkelt, Riesensnack, Natternlockspeise, Wissenschaftler,
    Barbar,       Vampir,            Auguren};

// The home field is found through the tribe's Feldnr.
Los LosVon(int32_t p, double NegZw) { return Los{p, NegZw, spi[p], feld[spi[p].Feldnr]}; }

}  // namespace

int32_t Stammessoldaten(int32_t p) {
  int64_t S = 0;
  // Summed in 64 bits, then held within 32.
  for (const int32_t f : Tally(p).Fields) S += feld[f].Soldaten;
  return Saturate<int32_t>(S);
}

void BedingtesEreignis(int32_t Nr, int32_t p) {
  // An out-of-range number or a tribe that does not exist does nothing.
  if (Nr < 37 || Nr >= 37 + static_cast<int32_t>(BedingteListe.size()) || !Existenz(p)) return;
  BedingteListe[static_cast<std::size_t>(Nr - 37)](LosVon(p, 0));
}

void BedingteEreignisse(int32_t p) {
  for (int32_t Nr = 37; Nr < 37 + static_cast<int32_t>(BedingteListe.size()); ++Nr)
    BedingtesEreignis(Nr, p);
}

void Missgeschick(int32_t Nr, int32_t p, double NegZw) {
  // As above, for 1..13; the bad chance is passed to the handler.
  if (Nr < 1 || Nr > static_cast<int32_t>(Pechliste.size()) || !Existenz(p)) return;
  Pechliste[static_cast<std::size_t>(Nr - 1)](LosVon(p, NegZw));
}

void Missgeschicke(int32_t p, double NegZw) {
  for (int32_t Nr = 1; Nr <= static_cast<int32_t>(Pechliste.size()); ++Nr) Missgeschick(Nr, p, NegZw);
}

void Weltereignisse() {
  // The random order decides which qualifying field is announced.
  Zufall(Kfg.FeldOg);
  for (int32_t i = 1; i <= Kfg.FeldOg; ++i) {
    const int32_t f = RndZahl[i];
    const FeldTyp& F = feld[f];
    // Chance GoldMine/20, so a mine of 5 catches the eye 25% of the time. The field switch stops
    // repeats for that field, and the all switch blocks every other mine while it stays set.
    if (F.GoldMine > 0 && Random() < F.GoldMine / 20.0 && !LiesFeldSch(f, GoldmineEntdecktSch) &&
        !LiesAllSch(GoldminenMeldungSch)) {
      MdZeile(AllCode, " In " + Fbn(f, Dativ) + " sieht man das Gold aus jeder Felsspalte quellen.");
      SetzeFeldSch(f, GoldmineEntdecktSch);
      SetzeAllSch(GoldminenMeldungSch);
    }
    // The same rule for snake pits, announced through an explanation.
    if (F.Schlangengrube > 0 && Random() < F.Schlangengrube / 20.0 &&
        !LiesFeldSch(f, SchlangengrubeEntdecktSch) && !LiesAllSch(SchlangengrubenMeldungSch)) {
      Explanation(AllCode, "Zischende Nattern", Underscore(Fbn(f, Dativ)));
      SetzeFeldSch(f, SchlangengrubeEntdecktSch);
      SetzeAllSch(SchlangengrubenMeldungSch);
    }
  }
}

}  // namespace gub
