/*
 * Durchzug applies the rule of a castle field that an army enters on its march, chosen by the
 * field's Durchzugstatus: a greeting, an ambush fought through Kampf, a toll, a refund of the
 * supply price, or the garrison's sacrifice. The caller learns the outcome only through
 * Bewegungshalt and the army field's Bewegungsziel, which a stopping rule sets to the castle
 * field. Gold that a tribe receives here is capped so its stock stays within 32 bits.
 */
#include "turn/warfare/durchzug.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/warfare/kampf.h"
#include "turn/warfare/nachschub.h"
#include "turn/warfare/staerke.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The castle owner c's empty line ahead of its first passage income.
void KassiertLeerzeile(int32_t c) {
  // The tribe switch keeps this to one blank line for as long as the switch stays set.
  if (LiesSpSch(c, KassiertLeerzSch)) return;
  SetzeSpSch(c, KassiertLeerzSch);
  MdZeile(c, " ");
}

void Gruss(int32_t sp, int32_t Nachfeld) {
  MdZeile(sp, std::string(" Euer Heer grüßt freundlich die ") + "Soldaten der Burg Eures Clanbruders in " +
                  Fbn(Nachfeld, Dativ) + ".");
}

// The toll k is the army's marching strength Angreifer(f). An army that cannot pay stops at the
// castle field and pays nothing.
void Maut(int32_t sp, int32_t f, int32_t Nachfeld, bool& Bewegungshalt) {
  const int32_t c = feld[Nachfeld].Kontrolleur;
  const int32_t k = Angreifer(f);
  if (spi[sp].Gold < k) {
    MdZeile(sp, " Ihr könnt die Durchzugskosten (" + Strg(k) + " G) nicht bezahlen.");
    Bewegungshalt = true;
    feld[f].Bewegungsziel = static_cast<int16_t>(Nachfeld);
    return;
  }
  MdDetail(sp, " Für den Durchzug durch " + Fbn(Nachfeld, Akkusativ) + " zahlt Ihr " + Strg(k) + " G.");
  spi[sp].Gold -= k;
  // The marching tribe pays whenever it can. The castle owner is credited only when it is a tribe
  // and the toll is positive.
  if (!IsTribeNumber(c) || k <= 0) return;
  MdDetail(sp, " " + Sbn(c, Nominativ) + " freut sich über die Zusatzeinnahme.");
  if (Ausfuehrlich(c)) {
    KassiertLeerzeile(c);
    MdZeile(c, " Ihr kassiert " + Strg(k) + " Goldohren von einem Heer " + "aus " + Fbn(f, Dativ) +
                   ", das durch " + Fbn(Nachfeld, Akkusativ) + " zieht.");
  }
  // The credit is cut to what fits below the 32-bit maximum. A toll of 300 paid to an owner
  // holding 2147483600 adds only 47.
  IncGold(c, static_cast<int32_t>(std::min<int64_t>(k, 2147483647LL - spi[c].Gold)));
}

void Erstattung(int32_t sp, int32_t f, int32_t Nachfeld) {
  const int32_t c = feld[Nachfeld].Kontrolleur;
  if (!IsTribeNumber(c)) return;
  // The refund is the army's supply price, clipped to the owner's gold and never negative. A price
  // of 500 with 200 in the owner's treasury refunds 200, so the owner never goes below zero.
  const int32_t k = std::max(0, std::min(Nachschubbetrag(f), spi[c].Gold));
  MdZeile(sp, " Freundlicherweise erstattet Euch " + Sbn(c, Nominativ) + " " + Strg(k) + " G.");
  // Unlike the toll, the owner's report here does not depend on Ausfuehrlich.
  KassiertLeerzeile(c);
  MdZeile(c, " Ihr erstattet " + Sbn(sp, Dativ) + " die Kosten für den Durchzug eines Heeres aus " +
                 Fbn(f, Dativ) + ".");
  spi[c].Gold -= k;
  IncGold(sp, static_cast<int32_t>(std::min<int64_t>(k, 2147483647LL - spi[sp].Gold)));
}

// v's and e's overlords tie them.
bool Oberherrnfreunde(int32_t v, int32_t e) {
  const int32_t ov = GelesenerStamm(v).Oberherr;
  const int32_t oe = GelesenerStamm(e).Oberherr;
  // True when both have the same overlord above 0, when e is v's overlord, or when v is e's
  // overlord.
  return (ov > 0 && ov == oe) || (e > 0 && ov == e) || (oe > 0 && oe == v);
}

}  // namespace

bool Clanfreunde(int32_t a, int32_t b) {
  // Clan 0 means no clan, so two clanless tribes are not friends.
  return IsTribeNumber(a) && IsTribeNumber(b) && spi[a].Clan > 0 && spi[a].Clan == spi[b].Clan;
}

void Durchzug(int32_t sp, int32_t f, int32_t Nachfeld, bool& Bewegungshalt) {
  const int32_t c = feld[Nachfeld].Kontrolleur;
  // A status outside 0..4 applies no rule but still reaches the strength check below.
  switch (feld[Nachfeld].Durchzugstatus) {
    case 0:
      MdDetail(sp, " In der Burg in " + Fbn(Nachfeld, Dativ) + " scheint sich nichts zu rühren.");
      break;
    case 1:
      if (Clanfreunde(c, sp)) {
        Gruss(sp, Nachfeld);
      } else {
        Ueberfall(Nachfeld, f);
      }
      break;
    case 2:
      Maut(sp, f, Nachfeld, Bewegungshalt);
      break;
    case 3:
      Erstattung(sp, f, Nachfeld);
      break;
    case 4:
      if (Clanfreunde(c, sp)) {
        Gruss(sp, Nachfeld);
      } else {
        Aufopferung(Nachfeld, f, Bewegungshalt);
      }
      break;
    default:
      break;
  }
  // After any rule, an army left without marching troops, for example after an ambush, stops at
  // the castle field.
  if (Angreifer(f) == 0) {
    Bewegungshalt = true;
    feld[f].Bewegungsziel = static_cast<int16_t>(Nachfeld);
  }
}

void Ueberfall(int32_t Burgfeld, int32_t Eindringling) {
  const int32_t v = feld[Burgfeld].Kontrolleur;
  const int32_t e = feld[Eindringling].Kontrolleur;
  if (Ausfuehrlich(v)) {
    MdZeile(v, " ");
    MdZeile(v, " Eure Truppen der Burg in " + Fbn(Burgfeld, Dativ) + " überfallen ein durchziehendes Heer aus " +
                   Fbn(Eindringling, Dativ) + ".");
  }
  if (Ausfuehrlich(e)) {
    MdZeile(e, " ");
    MdZeile(e, " Die Truppen der Burg in " + Fbn(Burgfeld, Dativ) + " überfallen Euer Heer.");
  }
  // The marching army fights as attacker against the garrison on the castle field. A positive
  // result means it repelled the ambush. The ambush never stops the march by itself.
  const double q = Kampf(Eindringling, Burgfeld, Burgfeld, 1);
  if (q <= 0) {
    MdDetail(e, " Ihr wart den Verteidigern der Burg unterlegen.");
    MdDetail(v, " Ihr habt den Feind geschlagen.");
  } else {
    MdDetail(e, " Ihr habt den Überfall zurückgeschlagen.");
    MdDetail(v, " Der Überfall wurde zurückgeschlagen.");
  }
}

void Aufopferung(int32_t Burgfeld, int32_t Eindringling, bool& Bewegungshalt) {
  const int32_t v = feld[Burgfeld].Kontrolleur;
  const int32_t e = feld[Eindringling].Kontrolleur;
  const std::string Burg = Fbn(Burgfeld, Dativ);
  const std::string Heer = Fbn(Eindringling, Dativ);
  // A garrison of 0 or 1 cannot sacrifice itself, so neither side loses men and the march goes on.
  if (feld[Burgfeld].Verteidiger < 2) {
    MdZeile(v, " ");
    MdZeile(v, " Kamikaze-Angriff Eures Heeres in " + Burg + ": Ihr könnt das Heer aus " + Heer +
                   " mangels Leute nicht aufhalten.");
    MdZeile(e, " In " + Burg + " liegt eine gespannte " + "Atmosphäre in der Luft.");
    return;
  }
  if (Oberherrnfreunde(v, e)) {
    MdDetail(v, std::string(" Eure Burgbesatzung hält ") + "still, weil es gute Freunde aus " + Heer + " " +
                    "sind, die durch " + Fbn(Burgfeld, Akkusativ) + " trampeln.");
    MdDetail(e, " Freundlich grüßende Verteidiger in " + Burg + " geben Euren Soldaten aus " + Heer +
                    " beinahe das Gefühl, zuhause zu sein.");
    return;
  }
  // The +1 keeps the division defined for a marching strength of 0. A garrison strength of 400
  // against 799 gives Q = 0.5, which is a 50 percent chance to stop the army.
  const double Q = static_cast<double>(EinzelstaerkeOhneBurg(Burgfeld, 0)) /
                   (static_cast<double>(EinzelstaerkeOhneBurg(Eindringling, 1)) + 1);
  bool Aufgehalten = Q >= 1;
  if (!Aufgehalten) {
    const double r = Random();
    Aufgehalten = r < Q;
  }
  if (Aufgehalten) {
    MdZeile(e, std::string(" Ein verzweifelter Angriff der Burgbesatzung ") + "in " + Burg +
                   " hat Euer Heer aufgehalten.");
    MdZeile(e, " Ihr führt daher Euren Feldzug dort aus.");
    MdZeile(v, std::string(" Ihr haltet unter großen Opfern Eurer ") + "Burgbesatzung in " + Burg + " ein Heer " +
                   "aus " + Heer + " auf.");
    Bewegungshalt = true;
    feld[Eindringling].Bewegungsziel = static_cast<int16_t>(Burgfeld);
  } else {
    MdZeile(e, std::string(" Ihr habt Euch durch den Kamikaze-Angriff der ") + "Gubs in " + Burg +
                   " nicht aufhalten lassen.");
    MdZeile(v, " Ihr konntet trotz großer Opfer das Heer aus " + Heer + " nicht mit Eurer Burgwache in " + Burg +
                   " aufhalten.");
  }
  // Both sides lose men whether or not the army was stopped. For Q <= 1 the garrison keeps one
  // man. Above 1 it loses V*(2-Q)-1, at least 1: V = 100 with Q = 1.5 costs 49, and from Q = 3 on
  // the loss is 1.
  const int64_t V = feld[Burgfeld].Verteidiger;
  const int64_t Tote = Q <= 1 ? V - 1 : std::max<int64_t>(1, static_cast<int64_t>(std::trunc(V * (2 - Q) - 1)));
  int32_t Sol = 0;
  int32_t Soe = 0;
  Verlustverteilung(Burgfeld, 0, static_cast<int32_t>(Tote), Sol, Soe);
  MdZeile(v, " Ihr habt " + Verluststring(Sol, Soe) + " verloren.");
  const int64_t A = Angreifer(Eindringling);
  // The army loses Q/2 of its men, never more than it has. 800 men at Q = 0.5 lose 200, and any Q
  // >= 2 takes all of them.
  const int64_t Verlust = static_cast<int64_t>(std::min<double>(static_cast<double>(A), std::trunc(A * Q * 0.5)));
  Verlustverteilung(Eindringling, 1, static_cast<int32_t>(Verlust), Sol, Soe);
  MdZeile(e, " Ihr habt " + Verluststring(Sol, Soe) + " verloren.");
}

}  // namespace gub
