/*
 * Carries out the orders OH, HV, KR and CH of tribe sp. Each reads its numbers from the front of c
 * with NextNumber, checks fields with CheckOrderField and home tribes with CheckHomeTribe, and
 * reports every outcome with MdZeile. OH first takes gold and soldiers from the home field's army,
 * then lets Gubhortkampf settle the hideout on the target field. HV checks both fields through
 * EigeneBurg before pricing the move by Entfernung. KR and CH act on the tribe found at home on
 * the given field, working directly on the global arrays spi and feld.
 */
#include "turn/fate/verstecke.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "turn/economy/econtool.h"
#include "turn/fate/zaub.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Gold per soldier sent by OH: 7 soldiers cost 350 G, and 420 G pay for at most 8.
constexpr int32_t GoldproSoldat = 50;
// Gold per soldier and unit of distance in HV: 10 soldiers over a distance of 3.5 cost trunc(10 *
// 3.5 * 2) = 70 G.
constexpr int32_t Verlegungspreis = 2;

// The overlord of sp; 0 for none or a number that is no tribe.
int32_t Oberherr(int32_t sp) {
  const int32_t L = spi[sp].Oberherr;
  // A stored value that is no tribe number reads as no overlord, so CH treats such a tribe as free
  // and never uses the value as a tribe index.
  return IsTribeNumber(L) ? L : 0;
}

// The hideout on Ziel meets n soldiers of quality q sent by sp.
void Gubhortkampf(int32_t sp, int32_t Ziel, int32_t n, double q) {
  FeldTyp& F = feld[Ziel];
  const int32_t S = F.Gubhortstaerke;
  const double Q = F.Gubhortqualitaet;
  const int32_t W = F.Gubhortbesitzer;
  // A hideout of strength 0, or one whose owner is no tribe, is taken over outright: sp's soldiers
  // and quality replace whatever the field held.
  if (S == 0 || !IsTribeNumber(W)) {
    F.Gubhortstaerke = n;
    F.Gubhortqualitaet = q;
    F.Gubhortbesitzer = static_cast<int16_t>(sp);
    MdZeile(sp, " Ihr habt in " + Fbn(Ziel, Dativ) + " einen Gubhort eingerichtet.");
  } else if (W == sp) {
    // Quality becomes the strength-weighted mean: 10 at 0.5 joined by 30 at 0.9 gives (5 + 27) /
    // 40 = 0.8.
    F.Gubhortqualitaet = (S * Q + n * q) / (static_cast<double>(S) + n);
    AddSaturated(F.Gubhortstaerke, n);
    MdZeile(sp, " Euer Gubhort in " + Fbn(Ziel, Dativ) + " hat jetzt die Stärke " +
                    Strg(F.Gubhortstaerke) + ".");
  } else if (S * Q > n * q) {
    MdZeile(sp, " " + Plural(S, "", "Ein heldenhafter Gub", "# zerlumpte Gestalten") +
                    " aus einem Gubhort von " + Sbn(W, Dativ) + " " + Plural(S, "", "feiert", "feiern") +
                    " ein großes Fest: Höhepunkt ist die Marterung Eurer Soldaten.");
    MdZeile(W, " Euer Gubhort wurde von " + Strg(n) + " Soldaten von " + Sbn(sp, Dativ) +
                   " aufgestöbert.");
    MdZeile(W, " " + Plural(S, "", "Euer Gub vergnügt", "Eure Gubs vergnügen") +
                   " sich mit deren Marterung.");
    // All attackers are lost, and the defence shrinks by three quarters of their strength measured
    // in defender quality: S 100 at Q 1 against 20 at 0.5 loses trunc(7.5) = 7, leaving 93.
    F.Gubhortstaerke = S - Trunc(3 * n * q / Q / 4);
  } else {
    MdZeile(sp, " Eure Gubs räumen mit " +
                    Plural(S, "", "dem einen Gubhortsoldaten", "den # Gubhortsoldaten") +
                    " in dem Gubhort von " + Sbn(W, Dativ) + " auf.");
    MdZeile(W, " Euer Gubhort in " + Fbn(Ziel, Dativ) + " wurde von " + Strg(n) + " Soldaten von " +
                   Sbn(sp, Dativ) + " aufgestöbert und vernichtet.");
    // The winners keep n minus half the defence measured in their own quality: 40 at 1.0 beating
    // 20 at 1.0 leave 40 - 10 = 30, and the hideout changes owner.
    F.Gubhortstaerke = n - Trunc(Q / q * S / 2);
    F.Gubhortbesitzer = static_cast<int16_t>(sp);
  }
}

// V is a field of sp with a castle; otherwise the refusal line.
bool EigeneBurg(int32_t sp, const std::string& Kopf, int32_t V) {
  // The field must be controlled by sp, and castle class 1 or more counts as a castle.
  if (feld[V].Kontrolleur == sp && feld[V].Burgklasse >= 1) return true;
  MdZeile(sp, Kopf + ": Ihr habt in " + Fbn(V, Dativ) + " keine Burg.");
  return false;
}

}  // namespace

void OHProc(int16_t sp, std::string c) {
  // The field number comes first, then the count; an invalid field ends the order before the count
  // is read.
  const int64_t z = NextNumber(c);
  if (!CheckOrderField(sp, "OH", z)) return;
  const int32_t Ziel = static_cast<int32_t>(z);
  // Holding the count to the int16 range keeps n * GoldproSoldat within int32.
  int32_t n = std::clamp<int64_t>(NextNumber(c), INT16_MIN, INT16_MAX);
  SpielerTyp& T = spi[sp];
  FeldTyp& H = feld[T.Feldnr];
  int32_t g = n * GoldproSoldat;
  // When gold runs short, the count falls to what the gold buys instead of refusing: 420 G gives n
  // = 8 and g = 400.
  if (T.Gold < g) {
    MdZeile(sp, " OH: Ihr habt nicht die erforderlichen " + Strg(g) + " G für die von Euch nach " +
                    Fbn(Ziel, Dativ) + " zu schickenden Soldaten.");
    n = T.Gold / GoldproSoldat;
    g = n * GoldproSoldat;
  }
  // At most a third of the home field's soldiers can go; comparing as double lets 10 soldiers
  // allow 3.
  if (n > H.Soldaten / 3.0) {
    n = Trunc(H.Soldaten / 3.0);
    MdZeile(sp, " OH " + Strg(Ziel) + ": Ihr könnt höchstens " + Strg(n) +
                    " Soldaten dazu \"überreden\", in den geplanten Gubhort zu ziehen.");
    g = n * GoldproSoldat;
  }
  // A count of zero or less, including one left after the cuts above, ends the order without any
  // cost.
  if (n <= 0) return;
  // Soldiers and gold leave before the fight, so they are spent whatever Gubhortkampf decides.
  H.Soldaten -= n;
  T.Gold -= g;
  MdZeile(sp, " Für einen Gubhort in " + Fbn(Ziel, Dativ) + " setzt Ihr " + Strg(g) + " G und " +
                  Plural(n, "", "einen Stammesheersoldaten", "# Stammesheersoldaten") + " ein.");
  Gubhortkampf(sp, Ziel, n, Soldatenqualitaet(T.Feldnr));
}

void HVProc(int16_t sp, std::string c) {
  // All three numbers are read before any check, so every refusal line can quote the order in
  // full.
  const int64_t v = NextNumber(c);
  const int64_t w = NextNumber(c);
  int64_t n = NextNumber(c);
  if (!CheckOrderField(sp, "HV", v) || !CheckOrderField(sp, "HV", w)) return;
  const int32_t V = static_cast<int32_t>(v);
  const int32_t N = static_cast<int32_t>(w);
  // A refusal names the order with the count of the moment.
  const auto Kopf = [&] { return " HV " + Strg(V) + " " + Strg(N) + " " + StrInt(n); };
  // The short-circuit checks N only when V passes, so at most one castle refusal is written.
  if (!EigeneBurg(sp, Kopf(), V) || !EigeneBurg(sp, Kopf(), N)) return;
  const int32_t S = feld[V].Soldaten;
  // Asking for more soldiers than V holds moves all of them, with a notice naming the real count.
  if (S < n) {
    MdZeile(sp, Kopf() + ": Ihr habt nur " + Plural(S, "", "einen Soldaten", "# Soldaten") + " in " +
                    Fbn(V, Dativ) + " stehen.");
    n = S;
  }
  if (n <= 0) return;
  // The price is computed in double and truncated: 10 soldiers over distance 3.5 cost 70 G.
  const int64_t p = static_cast<int64_t>(std::trunc(n * Entfernung(V, N) * Verlegungspreis));
  SpielerTyp& T = spi[sp];
  // Unlike OH, too little gold refuses the whole move instead of shrinking it.
  if (T.Gold < p) {
    MdZeile(sp, Kopf() + ": Ihr habt statt der erforderlichen " + StrInt(p) + " G nur " + Strg(T.Gold) +
                    " für die Verlegung.");
    return;
  }
  // On the same field nothing moves (mixing an army with itself would only
  // round its values down).
  if (V != N) SoldatenVerlegen(V, N, static_cast<int32_t>(n));
  // The price is charged when V equals N too; its amount then rests on what Entfernung gives for a
  // single field.
  T.Gold = static_cast<int32_t>(T.Gold - p);
  MdZeile(sp, " Ihr habt " + StrInt(n) + " Soldaten von " + Fbn(V, Dativ) + " nach " + Fbn(N, Dativ) +
                  " für " + StrInt(p) + " G verlegt.");
}

void KRProc(int16_t sp, std::string c) {
  const int64_t z = NextNumber(c);
  // The crown is tested before the field is checked, and PV[KroneCode] is not lowered anywhere
  // below.
  if (spi[sp].PV[KroneCode] <= 0) {
    MdZeile(sp, " KR " + StrInt(z) + ": Ihr habt keine Krone des Todes.");
    return;
  }
  if (!CheckOrderField(sp, "KR", z)) return;
  const int32_t Ziel = static_cast<int32_t>(z);
  int32_t Z = 0;
  // CheckHomeTribe reports its own refusals and otherwise stores the home tribe of Ziel in Z.
  if (!CheckHomeTribe(sp, "KR", Ziel, Z)) return;
  if (Z == 0 || !Existenz(Z)) {
    MdZeile(sp, " In " + Fbn(Ziel, Dativ) + " wohnt niemand, den Ihr töten könntet.");
    return;
  }
  if (Z == sp) {
    MdZeile(sp, " KR " + Strg(Ziel) + ": Die Krone des Todes richtet sich nicht gegen ihren Träger.");
    return;
  }
  MdZeile(sp, " Ihr poliert die Krone des Todes sorgfältig (hauch, hauch) und setzt sie Euch auf. "
              "Dann ruft Ihr laut aus: \"Stirb, " +
                  Genus(Z, "Schurke", "Spinatwachtel") + " in " + Fbn(Ziel, Dativ) + "!\"");
  MdZeile(sp, " Da bleibt " + Sbn(Z, Dativ) + " natürlich keine andere Wahl: " + Genus(Z, "er", "sie") +
                  " stellt schnell die Lebensfunktionen ein.");
  MdZeile(Z, " " + Fettein + "Wie Donnerhall ertönt in Eurem Schädel die Stimme " +
                 Genus(sp, "eines Eurer ärgsten Feinde", "einer Eurer ärgsten Feindinnen") + ": STIRB!" +
                 Fettaus);
  MdZeile(Z, " Das ist ein Wort! Und flugs verscheidet Ihr, weil " + Sbn(sp, Nominativ) +
                 " das nicht einfach so dahingesagt hat, sondern die Macht der Krone des Todes mit " +
                 Genus(sp, "ihm", "ihr") + " war.");
  MdZeile(AllCode, " " + Sbn(sp, Nominativ) + " spricht ein Wort der Macht - und schon ist " +
                       Sbn(Z, Nominativ) + " nicht mehr.");
  // Mordkontrolle and the overlord and vassal notices run before Ausrotten; afterwards the link
  // between Z and its home field is cleared on both sides.
  Mordkontrolle(sp, Z);
  OHundUHbenachrichtigen(Z);
  Ausrotten(sp, Z, true);
  spi[Z].Feldnr = 0;
  feld[Ziel].Spielernr = 0;
  spi[Z].Getoetetschalter = 8;
}

void CHProc(int16_t sp, std::string c) {
  // Without ChSch, or with DiesesJahrKeinChSch set, the order gets the advisor scene and c is
  // never read.
  if (!LiesSpSch(sp, ChSch) || LiesSpSch(sp, DiesesJahrKeinChSch)) {
    MdZeile(sp, " CH: So einen Befehl mag es ja vielleicht geben, aber fragt Euch mal ganz ehrlich: "
                "Kennt Ihr ihn wirklich?");
    MdZeile(sp, " (Auftritt Eures Beraters)");
    MdZeile(sp, " \"Nein, Majestät.\"");
    MdZeile(sp, " (Finaler Abgang Eures Beraters)");
    return;
  }
  const int64_t f = NextNumber(c);
  if (!CheckOrderField(sp, "CH", f)) return;
  const int32_t F = static_cast<int32_t>(f);
  int32_t Z = 0;
  if (!CheckHomeTribe(sp, "CH", F, Z)) return;
  if (Z == 0 || !Existenz(Z)) {
    MdZeile(sp, " CH " + Strg(F) + ": In " + Fbn(F, Dativ) + " wohnt kein Stamm.");
    return;
  }
  if (Z == sp) {
    MdZeile(sp, " CH: Ihr könnt Euch nicht selbst unterwerfen.");
    return;
  }
  // A vassal cannot take vassals, so sp must be free before the target's overlord is looked up.
  if (Oberherr(sp) != 0) {
    MdZeile(sp, " CH: Ihr seid selbst Unterhäuptling.");
    return;
  }
  const int32_t L = Oberherr(Z);
  if (L == 0) {
    MdZeile(sp, " CH " + Strg(F) + ": " + Sbn(Z, Nominativ) + " ist kein Unterhäuptling.");
    return;
  }
  if (L == sp) {
    MdZeile(sp, " CH " + Strg(F) + ": " + Sbn(Z, Nominativ) + " ist Euer eigener Unterhäuptling.");
    return;
  }
  // The old overlord L is told before MacheUnterhaeuptling puts Z under sp.
  MdZeile(L, " " + Sbn(sp, Nominativ) + " nimmt Euch einen Unterhäuptling.");
  MacheUnterhaeuptling(Z, sp);
}

}  // namespace gub
