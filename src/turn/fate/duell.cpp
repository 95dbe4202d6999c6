/*
 * Runs the archmage duels for the year. ErzmagierDuell passes every ED order to EDBefehl, which
 * hires a new archmage or stores at most one duel per attacker (paying the attack blood at once).
 * It also stores each tribe's defence blood. The defence blood is then split evenly among the
 * duels against that tribe. The duels are sorted and fought in Kampf, which draws the totals and
 * hands the result to DuellAuszahlen. DuellAuszahlen moves the booty, raises experience and may
 * pay the reward of mission 14. Every step after the orders are read works on the same two
 * vectors.
 */
#include "turn/fate/duell.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/zaubslot.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "turn/fate/neid.h"
#include "ui/bastool.h"

namespace gub {

namespace {

constexpr int32_t Nattpraemie = 10;  // snake blood instead of scrolls
constexpr int16_t Rollengrenze = 19;  // the reward's scrolls only below this many

struct DuellTyp {
  // Slot sp - 1 of the attacking tribe; Angreifer 0 means the slot holds no duel.
  int32_t Angreifer = 0;  // 0: no duel
  int32_t Verteidiger = 0;
  // Attack blood, already taken from the attacker's stock.
  int32_t AngrNatt = 0;
  // Defence blood share, filled in after all orders are read.
  int32_t VertNatt = 0;
};

struct VNattTyp {
  // Only recorded here; it is taken from the stock in Kampf.
  int32_t Blut = 0;    // set aside for defence
  // Divisor for Blut; only read for tribes that are attacked, so it is then at least 1.
  int32_t Duelle = 0;  // duels in which the tribe defends
};

// The stock of snake blood, a debt counting as none.
int32_t Vorrat(const SpielerTyp& S) { return std::max(0, S.PV[NatternblutCode]); }

void NeuerErzmagier(int32_t sp) {
  ErzmagierTyp& E = spi[sp].Erzmagier;
  // A new archmage always starts with fresh dice values and no experience.
  E.Angriff = static_cast<uint8_t>(Dice("4W3+6"));
  E.Verteidigung = static_cast<uint8_t>(Dice("4W4+2"));
  E.AngrErf = 0;
  E.VertErf = 0;
  E.Name = ZufallsName(10, AnfangsBuchstabeGross);
  MdZeile(sp, " Ihr habt einen neuen Erzmagier bekommen: Er heißt " + E.Name.str() +
                  " und hat einen Angriffswert von " + Strg(E.Angriff) +
                  " und einen Verteidigungswert von " + Strg(E.Verteidigung) + ".");
}

// One ED order of tribe sp: a new archmage, a duel registered or refused,
// the defence blood set aside.
void EDBefehl(int32_t sp, std::string c, std::vector<DuellTyp>& Duell,
              std::vector<VNattTyp>& VNattbereit) {
  const int64_t Ziel = NextNumber(c);
  int64_t ANatt = std::max<int64_t>(0, NextNumber(c));
  int64_t VNatt = std::max<int64_t>(0, NextNumber(c));
  if (!LiesSpSch(sp, ErzmagierSch)) {
    KeinensolchenBefehl(sp, "ED");
    return;
  }
  if (!CheckOrderField(sp, "ED", Ziel)) return;
  SpielerTyp& S = spi[sp];
  MdZeile(sp, " ");
  // An ED on the tribe's own home field only replaces the archmage; the defence blood below is
  // still recorded.
  if (Ziel == S.Feldnr) {
    NeuerErzmagier(sp);
  } else {
    const int32_t V = feld[Ziel].Kontrolleur;
    if (Existenz(V) && V != sp) {
      if (!LiesSpSch(V, ErzmagierSch)) {
        MdZeile(sp, " ED: " + Sbn(V, Nominativ) + " hat keinen Erzmagier.");
      } else if (LiesSpSch(sp, NeBisInIdemErzmagier) &&
                 (spi[V].LetzterDuellant == sp || S.LetzterDuellant == V)) {
        MdZeile(sp, " ED: Ihr habt Euren Erzmagier sich erst letztes Jahr gegen den Erzmagier von " +
                        Sbn(V, Dativ) + " duellieren lassen.");
      } else {
        if (ANatt > Vorrat(S)) {
          ANatt = Vorrat(S);
          MdZeile(sp, " ED: Ihr habt nur " + StrInt(ANatt) + " Natternblut zum Angreifen.");
        }
        // Stores the duel in the attacker's own slot, so each tribe attacks at most once per year.
        Duell[static_cast<std::size_t>(sp - 1)] = {sp, V, static_cast<int32_t>(ANatt), 0};
        S.PV[NatternblutCode] -= static_cast<int32_t>(ANatt);
      }
    } else if (V == sp) {
      MdZeile(sp, " ED: Ihr könnt Euch nicht selbst angreifen.");
    } else if (V == 0) {
      MdZeile(sp, " ED: Der Erzmagier hat in dem von Euch angegebenen Landstrich keinen Gegner gefunden.");
    }
  }
  if (VNatt > Vorrat(S)) {
    VNatt = Vorrat(S);
    MdZeile(sp, " ED: Ihr habt nur " + StrInt(VNatt) + " e Natternblut zum Verteidigen.");
  }
  // Only the tribe's last ED order sets its defence blood.
  VNattbereit[static_cast<std::size_t>(sp - 1)].Blut = static_cast<int32_t>(VNatt);
}

std::string Punkte(int64_t n) { return Plural(Saturate<int32_t>(n), "0 Punkten", "einem Punkt", "# Punkten"); }

void Kampf(const DuellTyp& d) {
  const int32_t A = d.Angreifer, D = d.Verteidiger;
  SpielerTyp& a = spi[A];
  SpielerTyp& v = spi[D];
  // The defender's share is cut to its current stock, which its own attack payments and earlier
  // duels may have lowered.
  const int32_t vn = std::max(0, std::min(d.VertNatt, v.PV[NatternblutCode]));
  v.PV[NatternblutCode] -= vn;
  int32_t x = 0, y = 0;
  int64_t angriff = 0, abwehr = 0;
  // Both draws are repeated on a tie, so the defender usually cannot win by a draw.
  for (;;) {
    x = Random(a.Erzmagier.Angriff) + 1;
    angriff = int64_t{x} + d.AngrNatt + a.Erzmagier.AngrErf;
    y = Random(v.Erzmagier.Verteidigung) + 1;
    abwehr = int64_t{y} + vn + v.Erzmagier.VertErf;
    // Two fixed ranges would tie for ever: the defender holds, as in battle.
    if (angriff != abwehr || (a.Erzmagier.Angriff <= 1 && v.Erzmagier.Verteidigung <= 1)) break;
  }
  const std::string titel = " " + Fettein + "Duell Eures Erzmagiers:" + Fettaus;
  MdZeile(A, " ");
  MdZeile(A, titel);
  MdZeile(A, " Euer Erzmagier konzentriert sich und greift den Gegner, Erzmagier " + v.Erzmagier.Name.str() +
                 " von " + Sbn(D, Dativ) + ", magisch mit " + Punkte(angriff) + " (" + Strg(x) + " + " +
                 Strg(d.AngrNatt) + " Natternblut + " + Strg(a.Erzmagier.AngrErf) + " Erf.) an.");
  MdZeile(A, " Der Gegner schlägt mit " + Punkte(abwehr) + " zurück.");
  MdZeile(D, " ");
  MdZeile(D, titel);
  MdZeile(D, " Euer Erzmagier wird mit " + Punkte(angriff) + " von dem Erzmagier " + a.Erzmagier.Name.str() +
                 " von " + Sbn(A, Dativ) + " angegriffen.");
  MdZeile(D, " Er wehrt sich mit " + Punkte(abwehr) + " (" + Strg(y) + " + " + Strg(vn) + " Natternblut + " +
                 Strg(v.Erzmagier.VertErf) + " Erf.).");
  // Only the attacker records its opponent, and the fresh switch marks it as this year's.
  a.LetzterDuellant = static_cast<int16_t>(D);
  SetzeSpSch(A, LetzterDuellantIstFrisch);
  // A tie reaches here only in the fixed-range case, and then the defender wins.
  if (angriff > abwehr)
    DuellAuszahlen(A, D, A, D);
  else
    DuellAuszahlen(D, A, A, D);
}

// Mission 14 of W against the archmage it just beat.
void Auftragsbelohnung(int32_t W) {
  MdZeile(W, " .RC -");
  MdZeile(W, " \"So ist's recht\", läßt Euch Davova übermitteln.");
  bool Rolle = false;
  // Scrolls are added in this order until the tribe holds 19. A tribe already at 19 gets 10 snake
  // blood instead.
  for (int32_t z : {ForscherSchreckZ, WirtschaftswunderZ, ZelvornsHammerZ, RuestungZ, HintertuerZ}) {
    if (Spruchrollenzahl(W) >= Rollengrenze) break;
    AddARoll(W, z);
    Rolle = true;
  }
  if (Rolle) {
    MdZeile(W, " Ihr erhaltet ein Kästchen mit kryprisch beschriebenem Pergament aus der Schatzkammer des Erztempels.");
  } else {
    MdZeile(W, " Ihr erhaltet ein Fläschchen mit 10 e Natternblut aus der Schatzkammer des Erztempels.");
    spi[W].PV[NatternblutCode] = Saturate<int32_t>(int64_t{spi[W].PV[NatternblutCode]} + Nattpraemie);
  }
  MdZeile(W, " .RC -");
  Auftragloeschen(AuftrBesiegeErzMagier, W);
}

}  // namespace

void DuellAuszahlen(int32_t Sieger, int32_t Verlierer, int32_t Angreifer, int32_t Verteidiger) {
  SpielerTyp& w = spi[Sieger];
  SpielerTyp& l = spi[Verlierer];
  std::string Beute;
  // Each piece of booty moves only if the loser has it: blood above 0, magicians above 1 (the last
  // stays), and an MN point only while the winner is below 99.
  if (l.PV[NatternblutCode] > 0) {
    l.PV[NatternblutCode] -= 1;
    w.PV[NatternblutCode] = Saturate<int32_t>(int64_t{w.PV[NatternblutCode]} + 1);
    Beute = AufzaehlStr(Beute, "eine Einheit Natternblut");
  }
  if (l.Magier > 1) {
    l.Magier -= 1;
    w.Magier = Saturate<int32_t>(int64_t{w.Magier} + 1);
    Beute = AufzaehlStr(Beute, "einen Magier");
  }
  if (l.MN > 0 && w.MN < 99) {
    l.MN -= 1;
    w.MN += 1;
    Beute = AufzaehlStr(Beute, "einen MN-Punkt");
  }
  if (!Beute.empty()) {
    MdZeile(Sieger, " Der Sieg Eures Erzmagiers bringt Euch " + Beute + ".");
    MdZeile(Verlierer, " Ihr verliert " + Beute + " an den Sieger.");
  } else {
    MdZeile(Sieger, " Leider hat Euer Erzmagier nichts mitbringen können, weil der Gegner völlig ausgeblutet ist.");
  }
  // Experience goes to the attacker's attack and the defender's defence whoever wins, so both
  // sides grow.
  ErzmagierTyp& ea = spi[Angreifer].Erzmagier;
  ea.AngrErf = Saturate<int16_t>(int64_t{ea.AngrErf} + 1);
  ErzmagierTyp& ev = spi[Verteidiger].Erzmagier;
  ev.VertErf = Saturate<int16_t>(int64_t{ev.VertErf} + 1);
  if (SpielerAuftrag(Sieger) == AuftrBesiegeErzMagier && AuftrPar(AuftrBesiegeErzMagier, 4) == Verlierer)
    Auftragsbelohnung(Sieger);
}

void ErzmagierDuell() {
  const std::size_t n = static_cast<std::size_t>(Kfg.SpielerOg);
  std::vector<DuellTyp> Duell(n);
  std::vector<VNattTyp> VNattbereit(n);
  EachOrder("ED", [&Duell, &VNattbereit](int32_t sp, std::string c) { EDBefehl(sp, c, Duell, VNattbereit); });
  // Counts the duels against each defender, to split its blood.
  for (const DuellTyp& d : Duell)
    if (d.Angreifer != 0) VNattbereit[static_cast<std::size_t>(d.Verteidiger - 1)].Duelle += 1;
  for (DuellTyp& d : Duell) {
    if (d.Angreifer == 0) continue;
    const VNattTyp& b = VNattbereit[static_cast<std::size_t>(d.Verteidiger - 1)];
    // Integer division: 10 blood over 3 duels gives 3 to each duel, and the remainder stays
    // unused.
    d.VertNatt = b.Blut / b.Duelle;
  }
  // Sorts empty slots to the back, then by falling attack experience, with equal experience
  // decided by a coin flip.
  Tauschsortierung(std::span<DuellTyp>(Duell), [](const DuellTyp& i, const DuellTyp& k) {
    if (i.Angreifer == 0) return k.Angreifer != 0;
    if (k.Angreifer == 0) return false;
    const int16_t ei = spi[i.Angreifer].Erzmagier.AngrErf, ek = spi[k.Angreifer].Erzmagier.AngrErf;
    if (ek != ei) return ek > ei;
    return Random() < 0.5;
  });
  for (const DuellTyp& d : Duell) {
    // The first empty slot ends the list; this relies on the sort above.
    if (d.Angreifer == 0) break;
    Kampf(d);
  }
}

}  // namespace gub
