/*
 * Handles the tribe orders on tax, bounties, moving home, passage, support by sub-chiefs, warnings
 * and defenders. FUProc runs every FU line and then every FA line. For each sub-chief engaged, it
 * marks the chief in a per-tribe vector, sets the chief's FUSch and writes the payer's home field
 * into the supported field's Unterstuetzter. FUSch keeps a chief already engaged by FU out of FA,
 * and the vector then removes the HB lines of engaged tribes. VTProc clears every field's
 * defenders, applies the HB lines, and gives every other field all its troops unless it has an
 * Unterstuetzter. Amounts above the tribe's gold are cut to it, with a line to the tribe.
 */
#include "turn/economy/regelbef.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/befliste.h"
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

// A stock or count as a cut takes it: a negative record value is none.
int64_t Held(int64_t v) { return std::max<int64_t>(0, v); }

// The loss of a stock: Trunc(stock × Anteil), never negative.
int64_t Verlust(int64_t Bestand, double Anteil) {
  // Example: stock 1234 with share 0.05 gives 61 (61.7 truncated). A share above 1 can take more
  // than the stock, so callers keep the share at most 1 or cap the result.
  return static_cast<int64_t>(std::trunc(static_cast<double>(Held(Bestand)) * Anteil));
}

void Unterhaeuptlinganfordern(int32_t sp, std::string c, std::vector<bool>& Unterst) {
  SpielerTyp& tribe = spi[sp];
  const int64_t Ziel = NextNumber(c);
  if (!CheckOrderField(sp, "FU", Ziel)) return;
  int64_t E = 0;
  if (!NextOrderAmount(sp, "FU", c, E)) return;
  const int32_t Z = static_cast<int32_t>(Ziel);
  // The tribe living on the target field is the one asked, and the soldiers on that field set the
  // price.
  const int32_t V = feld[Z].Spielernr;
  if (V == 0) {
    MdZeile(sp, " FU: In " + Fbn(Z, Dativ) + " wohnt kein Stamm.");
    return;
  }
  if (!CheckOrderTribe(sp, "FU", V)) return;
  const bool Praesenz = LiesAllSch(Praesenzspiel);
  // The request is refused for a human-run tribe, a tribe whose overlord is not the payer, a tribe
  // whose FUAusnutzer is the payer, and for a human payer in a presence game.
  if (LiesSpSch(V, Menschschalter) || spi[V].Oberherr != sp || spi[V].FUAusnutzer == sp ||
      (Praesenz && LiesSpSch(sp, Menschschalter))) {
    MdZeile(sp, " FU: Von " + Sbn(V, Dativ) + " könnt Ihr keine Unterstützung anfordern.");
    if (Praesenz)
      MdZeile(sp, std::string(" Denkt daran: In einer Präsenzpartie ") +
                      "(verflucht sei der GM) gibt es keinen FU-Befehl!");
    return;
  }
  if (tribe.Gold < E) {
    MdZeile(sp, " FU " + Strg(Z) + " " + StrInt(E) + ": Ihr habt nur " + Strg(tribe.Gold) +
                    " G für " + Sbn(V, Akkusativ) + ".");
    E = Held(tribe.Gold);
  }
  tribe.Gold = Narrow<int32_t>(tribe.Gold - E, "FU: Gold");
  // The sub-chief gets twice the sum paid even when that is too little for support. Example: 40
  // soldiers need 200 G; paying 150 costs 150, gives the sub-chief 300 and brings no support.
  IncGold(V, Saturate<int32_t>(2 * E));
  if (E < 5 * static_cast<int64_t>(feld[Z].Soldaten)) {
    MdZeile(sp, " Ihr zahlt " + Sbn(V, Dativ) + " für eine Unterstützung nicht genug.");
    return;
  }
  MdZeile(sp, " Euer Unterhäuptling " + Sbn(V, Nominativ) + " wird Euch unterstützen.");
  // Unterst lets FUProc remove the sub-chief's HB lines, FUSch keeps it out of later FA
  // candidates, and Unterstuetzter stores the payer's home field for VTProc.
  Unterst[V] = true;
  SetzeSpSch(V, FUSch);
  feld[Z].Unterstuetzter = tribe.Feldnr;
}

bool MoeglicherFUKandidat(int32_t a, int32_t b) {
  // Tribe a can be hired by b through FA when it exists, is b's sub-chief but not b, is not
  // engaged yet, is not human-run, and its FUAusnutzer is not b.
  return Existenz(a) && spi[a].Oberherr == b && a != b && !LiesSpSch(a, FUSch) &&
         !LiesSpSch(a, Menschschalter) && spi[a].FUAusnutzer != b;
}

void FAOrder(int32_t sp, std::string c, std::vector<bool>& Unterst) {
  SpielerTyp& tribe = spi[sp];
  if (!LiesSpSch(sp, FASch)) {
    KeinensolchenBefehl(sp, "FA");
    return;
  }
  int64_t E = 0;
  if (!NextOrderAmount(sp, "FA", c, E)) return;
  if (tribe.Gold < E) {
    MdZeile(sp, " FA: Ihr habt nur " + Strg(tribe.Gold) + " Goldohren.");
    E = Held(tribe.Gold);
  }
  std::vector<int32_t> Kandidaten;
  int64_t Noetig = 0;
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    if (!MoeglicherFUKandidat(i, sp)) continue;
    Kandidaten.push_back(i);
    // The price is 5 G per soldier on each candidate's home field.
    Noetig += 5 * static_cast<int64_t>(feld[spi[i].Feldnr].Soldaten);
  }
  // The price is also zero when the candidates have no soldiers at home, and that refuses the
  // order too.
  if (Noetig == 0) {
    MdZeile(sp, std::string(" FA: Ihr habt keine Unterhäuptlinge, die gegen ") +
                    "Geld bereit wären, Euch zu unterstützen.");
    return;
  }
  // All or none: below the full price nobody is hired and nothing is paid.
  if (Noetig > E) {
    MdZeile(sp, std::string(" FA: Niemand reagiert auf Euren ") + "Ruf nach Beistand. Ihr hättet " +
                    StrInt(Noetig) + " Goldohren " + "gebraucht.");
    return;
  }
  MdZeile(sp, std::string(" FA: Alle Unterhäuptlinge, die Euch überhaupt ") +
                  "gegen Gold unterstützen wollen, tun es dieses Jahr auch.");
  // The whole amount E is paid, not just Noetig, and each candidate gets 10 per home soldier
  // whatever E is. Example: candidates with 30 and 10 soldiers cost 200; E 250 takes 250 and pays
  // them 300 and 100.
  tribe.Gold = Narrow<int32_t>(tribe.Gold - E, "FA: Gold");
  for (const int32_t i : Kandidaten) {
    FeldTyp& home = feld[spi[i].Feldnr];
    IncGold(i, Saturate<int32_t>(10 * static_cast<int64_t>(home.Soldaten)));
    Unterst[i] = true;
    SetzeSpSch(i, FUSch);
    home.Unterstuetzter = tribe.Feldnr;
  }
}

}  // namespace

void STProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  // The rate is the line's number, held by MinMax between 0 and 99.
  tribe.Steuersatz = static_cast<uint8_t>(MinMax(0, 99, StringWert(c)));
  MdZeile(sp, " Der Steuersatz wird auf " + Strg(tribe.Steuersatz) + "% festgelegt.");
}

void KGProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  const int64_t F = NextNumber(c);
  if (!CheckOrderField(sp, "KG", F)) return;
  int64_t B = 0;
  if (!NextOrderAmount(sp, "KG", c, B)) return;
  const int32_t V = feld[F].Spielernr;
  if (V == 0) {
    MdZeile(sp, " KG " + StrInt(F) + ": In " + Fbn(static_cast<int32_t>(F), Dativ) +
                    " wohnt kein Stamm.");
    return;
  }
  if (!CheckOrderTribe(sp, "KG", V)) return;
  if (tribe.Gold < B) {
    MdZeile(sp, " Ihr habt nur " + Strg(tribe.Gold) + " G für ein " + "Kopfgeld auf " +
                    Sbn(V, Akkusativ) + ".");
    B = Held(tribe.Gold);
  }
  tribe.Gold = Narrow<int32_t>(tribe.Gold - B, "KG: Gold");
  spi[V].Kopfgeld = Saturate<int32_t>(spi[V].Kopfgeld + B);
  // Only a single order of at least 1000 G is announced to everyone; smaller orders raise the
  // bounty without a public line.
  if (B >= 1000) {
    MdZeile(AllCode, " ");
    MdZeile(AllCode, " " + Fettein + "WANTED!" + Fettaus + " Das Kopfgeld für " + Sbn(V, Nominativ) +
                         " ist auf " + Strg(spi[V].Kopfgeld) + " G erhöht worden.");
    CryExistenz(-V);
  }
}

void EXProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  const int64_t N = NextNumber(c);
  if (!CheckOrderField(sp, "EX", N)) return;
  const int32_t Neu = static_cast<int32_t>(N);
  const int32_t Alt = tribe.Feldnr;
  FeldTyp& neu = feld[Neu];
  if (Neu == Alt) {
    MdZeile(sp, " EX: Ihr wohnt bereits in " + Fbn(Neu, Dativ) + ".");
    return;
  }
  if (neu.Spielernr != 0 && neu.Spielernr != sp) {
    MdZeile(sp, " EX: In " + Fbn(Neu, Dativ) + " wohnt schon ein anderer Stamm.");
    return;
  }
  // Both refusal reasons are tested, so the tribe gets a line for each before the order stops.
  bool refused = false;
  if (neu.Kontrolleur != sp || neu.Burgklasse < 1) {
    MdZeile(sp, " EX: Ihr habt in " + Fbn(Neu, Dativ) + " keine eigene Burg.");
    refused = true;
  }
  if (LiesSpSch(sp, Laehmung)) {
    Explanation(sp, "Gelähmter Umzug", "");
    refused = true;
  }
  if (refused) return;
  tribe.Feldnr = static_cast<int16_t>(Neu);
  neu.Spielernr = sp;
  // The old home field is left with no resident tribe.
  feld[Alt].Spielernr = 0;
  MdZeile(sp, " Euer Stamm zieht von " + Fbn(Alt, Dativ) + " nach " + Fbn(Neu, Dativ) + " um.");
  tribe.Umzuege = Saturate<int16_t>(tribe.Umzuege + 1);
  // U counts this move as well, so the first move has U 1.
  const double U = tribe.Umzuege;
  if (tribe.Umzuege == 1)
    MdZeile(sp, std::string(" Das war ganz schön anstrengend, und Ihr habt ") +
                    "viel dabei verloren. Solltet Ihr nochmal umziehen, " +
                    "müßt Ihr mit noch höheren Verlusten rechnen.");
  const double rBauern = Random();
  // Peasants lose a share of 0.05 + 0.1·U·r, at most half of them. Example: U 1, r 0.5 and 2000
  // peasants give a share of 0.1 and a loss of 200.
  const int64_t bauern =
      std::min(Held(tribe.Bauern) / 2, Verlust(tribe.Bauern, 0.05 + 0.1 * U * rBauern));
  tribe.Bauern = Narrow<int32_t>(tribe.Bauern - bauern, "EX: Bauern");
  MdZeile(sp, " Ihr verliert dabei " + StrInt(bauern) + " Bauern.");
  const double rSklaven = Random();
  // Slaves lose a share of at least 0.3. For a large U the share can pass 1, and the min then
  // keeps the loss at all the slaves.
  const int64_t sklaven =
      std::min(Held(tribe.Sklaven), Verlust(tribe.Sklaven, 0.3 + 0.1 * U * rSklaven));
  tribe.Sklaven = Narrow<int32_t>(tribe.Sklaven - sklaven, "EX: Sklaven");
  if (sklaven > 0) MdZeile(sp, " Außerdem verlieren dabei " + StrInt(sklaven) + " Sklaven ihr Leben.");
  MdZeile(sp, std::string(" Auch in Euren Produktvorräten wurde ") + "ein wenig gewildert...");
  for (int i = 1; i <= Prodzahl; ++i) {
    const double r = Random();
    // Each product stock loses 0.1·r plus 0.1·U; the U part stops growing at 0.5, from the fifth
    // move on.
    const int64_t loss = Verlust(tribe.PV[i], 0.1 * r + std::min(0.5, 0.1 * U));
    tribe.PV[i] = Narrow<int32_t>(tribe.PV[i] - loss, "EX: PV");
  }
  const double rSchweine = Random();
  const int64_t schweine = Verlust(tribe.Schweine, std::min(1.0, 0.1 * U + 0.2 * rSchweine));
  tribe.Schweine = Narrow<int32_t>(tribe.Schweine - schweine, "EX: Schweine");
  if (schweine > 0) MdZeile(sp, " Nicht alle Schweine haben den Umzug überlebt.");
  const double rBazare = Random();
  // The bazaar loss does not depend on U.
  const int64_t bazare = Verlust(tribe.Bazare, 0.4 + 0.2 * rBazare);
  tribe.Bazare = Narrow<int16_t>(tribe.Bazare - bazare, "EX: Bazare");
  if (bazare > 0)
    MdZeile(sp, std::string(" Eure Kaufleute haben nicht alle Bazare ") + "mitnehmen können.");
  const double rKaufleute = Random();
  const int64_t kaufleute = Verlust(tribe.Kaufleute, std::min(1.0, 0.05 * U + 0.07 * rKaufleute));
  tribe.Kaufleute = Narrow<int32_t>(tribe.Kaufleute - kaufleute, "EX: Kaufleute");
  if (kaufleute > 0)
    MdZeile(sp, std::string(" Einige Kaufleute haben sich auf den Weg gemacht, ") +
                    "um ihr Glück woanders zu suchen.");
  // WI falls by 10·U + 20, at most 100: 30 on the first move.
  SenkeWI(sp, static_cast<int32_t>(std::min(100.0, 10 * U + 20)));
  const double rGlaube = Random();
  const int64_t glaube = Verlust(tribe.Glaube, std::min(1.0, 0.05 * U + 0.1 * rGlaube));
  // Since the share is capped at 1, the loss never exceeds Glaube and the 8-bit value does not
  // wrap.
  tribe.Glaube = static_cast<uint8_t>(tribe.Glaube - glaube);
  if (glaube > 0)
    MdZeile(sp, std::string(" Bei Zelvorn habt Ihr mit Eurem feigen Exodus ") +
                    "auch nicht gerade Überzeugungsarbeit geleistet.");
  // Only a tribe with more than one magician and more than 5 soldiers in all loses a magician and
  // part of its MN.
  if (tribe.Magier > 1 && Soldatensumme(sp) > 5) {
    tribe.Magier -= 1;
    const double rMN = Random();
    const int64_t mn = Verlust(tribe.MN, std::min(1.0, 0.05 * U + 0.05 * rMN));
    tribe.MN = Narrow<int16_t>(tribe.MN - mn, "EX: MN");
    FullExplanation(sp, "Magier stacheln", static_cast<int32_t>(mn), "");
  }
  if (LiesSpSch(sp, KenntSchlangengruben) && LiesFeldSch(Neu, SchlangengrubenSch))
    MdZeile(sp, std::string(" GR-Befehle können nicht auf Euren ") + "Stammeslandstrich angewendet werden.");
  // Snake pits on the new home are cleared, and GR cannot rebuild them there.
  if (neu.Schlangengrube > 0) {
    MdZeile(sp, std::string(" Durch den Umzug werden die Nattern, die so ") + "sorgsam in " +
                    Fbn(Neu, Dativ) + " gezüchtet wurden, " +
                    "aufgeschreckt und verscheiden vor Aufregung.");
    neu.Schlangengrube = 0;
  }
  MdZeile(AllCode, " " + Fettein + "Umzug: " + Fettaus + Sbn(sp, Nominativ) + " zieht von " +
                       Fbn(Alt, Dativ) + " nach " + Fbn(Neu, Dativ) + " um.");
  CryExistenz(-sp);
}

void DZProc(int16_t sp, std::string c) {
  const int64_t F = NextNumber(c);
  if (!CheckOrderField(sp, "DZ", F)) return;
  const int64_t S = NextNumber(c);
  if (!CheckOrderNumber(sp, "DZ", S, 0, 255)) return;
  FeldTyp& field = feld[F];
  if (field.Kontrolleur == sp) {
    // The status is the line's number in 0..255, lowered to MaxDZ when above it.
    field.Durchzugstatus = static_cast<uint8_t>(std::min<int64_t>(S, MaxDZ));
    return;
  }
  MdZeile(sp, " DZ " + StrInt(F) + " " + StrInt(S) + ": Ihr kontrolliert " +
                  Fbn(static_cast<int32_t>(F), Dativ) + " nicht.");
}

void FUProc() {
  // Indexed by tribe number; entry 0 is unused.
  std::vector<bool> Unterst(static_cast<std::size_t>(Kfg.SpielerOg) + 1, false);
  // FU lines run first, so the FUSch they set keeps those sub-chiefs out of the FA candidates.
  EachOrder("FU", [&Unterst](int32_t sp, std::string c) { Unterhaeuptlinganfordern(sp, c, Unterst); });
  EachOrder("FA", [&Unterst](int32_t sp, std::string c) { FAOrder(sp, c, Unterst); });
  // An engaged sub-chief gives no army orders of its own this year.
  InitBrowseCmd(BrowseListe, BrowseListenZaehler);
  bool found = false;
  for (;;) {
    const std::string line = SuchBefehl("HB", found);
    if (!found) break;
    // StringWert of the HB line gives its tribe; lines of non-tribes and of tribes not engaged
    // stay.
    const int32_t sp = StringWert(line);
    if (!IsTribeNumber(sp) || !Unterst[static_cast<std::size_t>(sp)]) continue;
    // The counter is lowered together with the deletion, so it stays in step with the shorter
    // list.
    DeleteCmd(BrowseListenZaehler - 1);
    BrowseListenZaehler -= 1;
  }
}

void ACProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  const int64_t F = NextNumber(c);
  if (!CheckOrderField(sp, "AC", F)) return;
  const int32_t G = feld[F].Spielernr;
  // A value below 1, or a tribe that no longer exists, means there is nobody to warn against.
  if (G < 1 || !Existenz(G)) {
    MdZeile(sp, " In " + Fbn(static_cast<int32_t>(F), Dativ) +
                    " wohnt niemand, vor dem Ihr gewarnt sein könntet.");
    return;
  }
  // Each warning uses one of Warnungen, and a new target replaces the previous Warnungsziel.
  if (tribe.Warnungen > 0) {
    tribe.Warnungen -= 1;
    tribe.Warnungsziel = static_cast<int16_t>(G);
    MdZeile(sp, std::string(" Euer Stammesheer ist vor Belagerungsangriffen ") + "von " +
                    Sbn(G, Dativ) + " gewarnt.");
  } else {
    MdZeile(sp, " AC " + Strg(G) + ": Euer Stammesheer hört nicht mehr auf Euch.");
  }
}

void VTProc() {
  std::vector<bool> KeineBewegung(static_cast<std::size_t>(Kfg.FeldOg) + 1, true);
  // Every field starts with no defenders, so only this year's HB lines and the pass below set
  // them.
  for (int f = 1; f <= Kfg.FeldOg; ++f) feld[f].Verteidiger = 0;
  EachOrder("HB", [&KeineBewegung](int32_t sp, std::string c) {
    const int64_t F = NextNumber(c);
    if (!CheckOrderField(sp, "HB", F)) return;
    int64_t D = 0;
    if (!NextOrderAmount(sp, "HB", c, D)) return;
    const int32_t f = static_cast<int32_t>(F);
    FeldTyp& field = feld[f];
    if (field.Kontrolleur != sp) {
      MdZeile(sp, " Ihr kontrolliert " + Fbn(f, Akkusativ) +
                      " nicht und könnt daher dort keine Verteidiger abstellen.");
    } else if (field.Burgklasse == 0) {
      MdZeile(sp, " Verteidiger in " + Fbn(f, Dativ) + ": Dort steht keine Burg.");
    } else {
      const int64_t troops = static_cast<int64_t>(field.Soldaten) + field.Soeldner;
      // Defenders are the number asked, cut to the soldiers plus mercenaries; a later HB line on
      // the same field overwrites it.
      field.Verteidiger = Saturate<int32_t>(std::min(troops, D));
      KeineBewegung[static_cast<std::size_t>(f)] = false;
      if (field.Verteidiger > 0)
        MdZeile(sp, " Ihr stellt " + Strg(field.Verteidiger) + " Verteidiger in " + Fbn(f, Dativ) +
                        " ab.");
    }
  });
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& field = feld[f];
    // A field without an accepted HB line gets all its troops as defenders, except one with an
    // Unterstuetzter, which keeps 0. A refused HB line counts as no line.
    if (KeineBewegung[static_cast<std::size_t>(f)] && field.Unterstuetzter == 0)
      field.Verteidiger = Saturate<int32_t>(static_cast<int64_t>(field.Soldaten) + field.Soeldner);
  }
}

}  // namespace gub
