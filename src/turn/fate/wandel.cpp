/*
 * Applies five spell effects chosen by Wandelwirkung from a Zauberkontext, plus the order TS.
 * Kills go through Spruchmord or Schlangentod, which write the report lines, record the death
 * through BringeSpielerUm or Totenkreuz and raise the killer's Gunstbeweise. Revolution fills a
 * free tribe slot with shares of the victim's stocks taken by Warenabgabe and Drittel. All effects
 * work on the global arrays spi and feld, and their checks come before any change, so a refusal
 * leaves both untouched.
 */
#include "turn/fate/wandel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/vasall.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

const char* const kBitGubBegeistert = " Der Nachfolger, ein Bit-Gub, ist begeistert von Euch.";
const char* const kDavovaDankbar =
    " Auch Davova Darizorovudada ist Euch dankbar, daß Ihr seine Qual der Wahl ein wenig "
    "mindert.";

// The overlord of sp; 0 for none or a number that is no tribe.
int32_t Herr(int32_t sp) {
  const int32_t L = spi[sp].Oberherr;
  // Values of zero or less are rejected before IsTribeNumber is asked.
  return L > 0 && IsTribeNumber(L) ? L : 0;
}

// A kill by spell: the caster's lines (Tat first), the victim's bold line
// Ende, the chief's death, every friend of the victim's memory becomes the
// killer, the killer earns a favour.
void Spruchmord(const Zauberkontext& z, const std::string& Tat, const std::string& Ende,
                const std::string& Ursache) {
  // The caster's three lines come first, then the victim's two lines, before BringeSpielerUm
  // records the death under the cause Ursache.
  MdZeile(z.sp, Tat);
  MdZeile(z.sp, kBitGubBegeistert);
  MdZeile(z.sp, kDavovaDankbar);
  MdZeile(z.Zsp, " .pa 5");
  MdZeile(z.Zsp, " " + Fettein + Ende + Fettaus);
  BringeSpielerUm(z.sp, z.Zsp, Ursache);
  // Every entry of the victim's Liebesliste now names the killer.
  for (int16_t& l : spi[z.Zsp].Liebesliste) l = static_cast<int16_t>(z.sp);
  // Each spell kill raises the killer's Gunstbeweise by one, saturating.
  AddSaturated(spi[z.sp].Gunstbeweise, 1);
}

void Audienz(const Zauberkontext& z) {
  SpielerTyp& V = spi[z.Zsp];
  // A tribe with an overlord keeps its rank, and the caster gets no line.
  if (V.Oberherr > 0) return;
  int32_t r = 1;
  while (r < Hochkoenig && Ranggr[r + 1] <= V.UnterhZahl) ++r;
  // An unchanged rank is only reported to the caster; nothing is set or announced.
  if (r == V.Rang) {
    MdZeile(z.sp, " " + Sbn(z.Zsp, Nominativ) + " behält " + Genus(z.Zsp, "seinen", "ihren") +
                      " alten Rang.");
    return;
  }
  V.Rang = static_cast<uint8_t>(r);
  const std::string titel = RangName(z.Zsp, r);
  // The target receives an explanation keyed Audienzrang that carries the new title.
  Explanation(z.Zsp, "Audienzrang", Underscore(titel));
  MdZeile(z.sp, " Auf Euren Vorschlag hat Davova Darizorovudada " + Sbn(z.Zsp, Akkusativ) +
                    " zu einer Audienz herzitiert. Bei dieser Gelegenheit wurde der Rang neu auf \"" +
                    titel + "\" festgesetzt.");
  MdZeile(AllCode, " In einer Audienz hat Davova Darizorovudada den Rang von " + Fettein +
                       Sbn(z.Zsp, Dativ) + Fettaus + " neu auf \"" + Fettein + titel + Fettaus +
                       "\" festgesetzt.");
}

void Gift(const Zauberkontext& z) {
  const std::string opfer = Sbn(z.Zsp, Nominativ);
  // Only the caster's own vassals can be poisoned; voluntary followers and invulnerable tribes are
  // then excluded in that order, and the latter case tells both sides.
  if (Herr(z.Zsp) != z.sp) {
    MdZeile(z.sp, " " + opfer + " ist nicht Euer Unterhäuptling.");
    return;
  }
  if (LiesSpSch(z.Zsp, FreiwUHSchalter)) {
    MdZeile(z.sp, " " + opfer + " ist ein freiwilliger Gefolgsmann - den könnt Ihr nicht verGIFTen!");
    return;
  }
  if (LiesSpSch(z.Zsp, Unverletzlich)) {
    MdZeile(z.sp, " Euer GIFT-Spruch scheitert an der Sphäre der Unverletzlichkeit, die " + opfer +
                      " um sich errichtet hat.");
    MdZeile(z.Zsp, " Ein GIFT-Spruch scheitert an der Sphäre der Unverletzlichkeit.");
    return;
  }
  Spruchmord(z, " Ihr vergiftet " + Sbn(z.Zsp, Akkusativ) + ".",
             "Ihr werdet von " + Sbn(z.sp, Dativ) + " verGIFTet und scheidet aus.", "GIFT");
}

void ZelvornsHammer(const Zauberkontext& z) {
  const int32_t L = Herr(z.sp);
  if (L == 0) {
    MdZeile(z.sp, " ZELVORNS HAMMER: Ihr habt keinen Oberherrn.");
    return;
  }
  SpielerTyp& t = spi[z.sp];
  SpielerTyp& H = spi[L];
  const int32_t r1 = Random(20);
  // The overlord's loss grows with the caster's MN and with the overlord's own faith: MN 50, faith
  // 80 and r1 = 10 give 4000 / 110 = 36 points.
  int32_t n = z.spmn * H.Glaube / (100 + r1);
  if (n > 0) {
    H.Glaube = static_cast<uint8_t>(H.Glaube - n);
    MdZeile(L, " ZELVORNS HAMMER trifft Euch! Euer Glaubensniveau sinkt um " + Strg(n) + " Punkte.");
    // The caster enters the overlord's hit list only when faith was actually lost.
    HitlisteErgaenzen(L, z.sp);
  }
  const int32_t r2 = Random(20);
  // The caster gains a share of its distance to 99: MN 50, faith 40 and r2 = 0 give 2950 / 100 =
  // 29, raising faith to 69.
  n = z.spmn * (99 - t.Glaube) / (100 + r2);
  if (n > 0) {
    t.Glaube = static_cast<uint8_t>(t.Glaube + n);
    MdZeile(z.sp, " ZELVORNS HAMMER steigert Euer Glaubensniveau um " + Strg(n) + " Punkte.");
  }
  // The caster goes free whatever the faith changes were, and the overlord's vassal count drops by
  // one, saturating.
  AddSaturated(H.UnterhZahl, -1);
  MdZeile(z.sp, " Ihr werdet frei.");
  MdZeile(L, " " + Sbn(z.sp, Nominativ) + " wird frei.");
  MdZeile(AllCode, " " + Genus(z.sp, "Der", "Die") + " von " + Sbn(L, Dativ) + " unterworfene " +
                       RangName(z.sp, 0) + " " + Sbn(z.sp, Nominativ) + " wird durch " + Fettein +
                       "ZELVORNS HAMMER" + Fettaus + " frei.");
  CryExistenz(-z.sp);
  // Overlord, Abfallkand and rank are cleared last, after the announcement has named the overlord.
  t.Oberherr = 0;
  t.Abfallkand = 0;
  t.Rang = 0;
}

// The goods a revolution takes: a third of every stock, listed to the victim.
void Warenabgabe(SpielerTyp& V, SpielerTyp& N, int32_t Opfer) {
  std::string liste;
  bool erste = true;
  for (int p = 1; p <= Prodzahl; ++p) {
    // Each stock gives a third, rounded down; N.PV[p] is written even when that third is 0.
    const int32_t w = V.PV[p] / 3;
    N.PV[p] = w;
    if (w <= 0) continue;
    V.PV[p] -= w;
    // The heading line comes only before the first item given, so a victim without goods reads
    // just the filler line below.
    if (erste) MdZeile(Opfer, " Ihr gebt ab:");
    erste = false;
    const std::string posten = Strg(w) + " e " + ProdName[p];
    // Items are joined with commas; when the next item would push a non-empty line past 230
    // characters, the line so far is written with a trailing comma and a new one begun.
    if (!liste.empty() && liste.size() + posten.size() > 230) {
      MdZeile(Opfer, " " + liste + ",");
      liste.clear();
    }
    liste += (liste.empty() ? "" : ", ") + posten;
  }
  if (liste.empty())
    MdZeile(Opfer, " einige Löffel und sonstigen Kleinkram.");
  else
    MdZeile(Opfer, " " + liste + ".");
}

// A third of a count goes over when it is above Schwelle.
int32_t Drittel(int32_t& Bestand, int32_t Schwelle, bool& abgegeben) {
  // abgegeben reports whether the stock was cut: Bestand 40 with Schwelle 10 yields 13 and leaves
  // 27.
  const int32_t w = Bestand / 3;
  abgegeben = w > Schwelle;
  if (abgegeben) Bestand -= w;
  return w;
}

// Tribe slot Neuer (cleared first) becomes a computer tribe on field Land,
// with a share of Opfer's people, goods and levels.
void Revolution(int32_t Opfer, int32_t Neuer, int32_t Land) {
  SpielerTyp& V = spi[Opfer];
  const int32_t H = V.Feldnr;
  MdZeile(Opfer, " Eine REVOLUTION bricht bei Euch aus. Abtrünnige gründen in " + Fbn(Land, Dativ) +
                     " einen neuen Stamm.");
  MdZeile(AllCode, " Durch eine Revolution in " + Fbn(H, Dativ) + " entsteht in " + Fbn(Land, Dativ) +
                       " ein neuer Bitgub-Stamm.");
  // The slot is reset to a default SpielerTyp before any value is copied in, so nothing of its
  // former tribe remains.
  spi[Neuer] = SpielerTyp{};
  SpielerTyp& N = spi[Neuer];
  N.Spielernr = static_cast<int16_t>(Neuer);
  N.Feldnr = static_cast<int16_t>(Land);
  Nameneintragen(N.Spielername, ZufallsName(10, AllesGross), true,
                 "Name für Revolutionsbitgub " + Strg(Neuer) + ":", AutoName);
  const int32_t gold = V.Gold / 3;
  // The new tribe gets a third of the victim's gold on top of 5000; the victim's line appears only
  // when that third is positive.
  IncGold(Neuer, gold + 5000);
  if (gold > 0) {
    V.Gold -= gold;
    MdZeile(Opfer, " Ihr verliert " + Strg(gold) + " @ an die Revoluzzer.");
  }
  Warenabgabe(V, N, Opfer);
  bool ab = false;
  N.Schweine = Drittel(V.Schweine, 10, ab);
  if (ab) MdZeile(Opfer, " Die Rebellen treiben " + Strg(N.Schweine) + " Schweine weg.");
  const int32_t bauern = Drittel(V.Bauern, 10, ab);
  // The new tribe's peasants are the defectors plus 300, held within int32.
  N.Bauern = Saturate<int32_t>(int64_t{bauern} + 300);
  if (ab) MdZeile(Opfer, " Von Euren Bauerngubs gehen " + Strg(bauern) + " zum Feind über.");
  N.Sklaven = Drittel(V.Sklaven, 10, ab);
  if (ab) MdZeile(Opfer, " " + Strg(N.Sklaven) + " Sklaven werden von dem neuen Stamm mitgenommen.");
  N.Wissenschaftler = Drittel(V.Wissenschaftler, 1, ab);
  N.WN = static_cast<int16_t>(V.WN / 3);
  if (ab) {
    V.WN = static_cast<int16_t>(V.WN - N.WN);
    MdZeile(Opfer, " Von Euren Wissenschaftlern nehmen " + Strg(N.Wissenschaftler) +
                       " die Gelegenheit, Neuland zu erforschen, wahr. Euer WN sinkt um " +
                       Strg(N.WN) + " Punkte.");
  }
  N.Kaufleute = Drittel(V.Kaufleute, 10, ab);
  if (ab) MdZeile(Opfer, " " + Strg(N.Kaufleute) + " Kaufleute versuchen es jetzt bei den Rebellen.");
  N.Magier = V.Magier / 3;
  N.MN = static_cast<int16_t>(V.MN * 2 / 3);
  if (N.Magier > 0 || N.MN > 0) {
    V.Magier -= N.Magier;
    if (N.MN > 0) V.MN = static_cast<int16_t>(V.MN - 1);
    MdZeile(Opfer, " Auch die Magie in Eurem Stamm bleibt nicht unbeeinflußt.");
  }
  N.Priester = V.Priester / 3;
  N.Glaube = static_cast<uint8_t>(V.Glaube / 3);
  if (N.Priester > 0 || N.Glaube > 0) {
    V.Priester -= N.Priester;
    V.Glaube = static_cast<uint8_t>(V.Glaube - N.Glaube);
    MdZeile(Opfer, " In dem Stammestempel wird es unruhig.");
  }
  MdZeile(Opfer, " Alle Eure Sprüche werden vernichtet.");
  // Every spell slot of the victim is emptied, whatever else the revolution took.
  for (int16_t& s : V.Spruch) s = 0;
  N.Steuersatz = V.Steuersatz;
  N.Wirtschaftsindex = V.Wirtschaftsindex;
  N.KWZaehler = V.KWZaehler;
  N.WNSchalter = V.WNSchalter;
  for (uint8_t& p : N.Preisprofil) p = static_cast<uint8_t>(40 * Random() + 80);
  N.Bazare = static_cast<int16_t>(V.Bazare / 2);
  N.Gollumpunktzahl = V.Gollumpunktzahl / 2;
  // The new tribe's hit list is filled entirely with the victim.
  for (int16_t& h : N.Hitliste) h = static_cast<int16_t>(Opfer);
  FeldTyp& F = feld[Land];
  F.Spielernr = static_cast<int16_t>(Neuer);
  F.Kontrolleur = static_cast<int16_t>(Neuer);
  // The new home gets at least castle class 1 and at least a fifth of the new peasants as
  // soldiers: 1000 peasants give 200. Higher values already on the field stay.
  F.Burgklasse = std::max<int16_t>(1, F.Burgklasse);
  F.Soldaten = std::max(F.Soldaten, N.Bauern / 5);
  F.Moral = 99;
  // Experience, armour and weapons are copied from the victim's home only when its Feldnr is a
  // field number.
  if (IsFieldNumber(H)) {
    F.Erfahrung = feld[H].Erfahrung;
    F.Ruestung = feld[H].Ruestung;
    F.Waffen = feld[H].Waffen;
  }
  CryExistenz(Land);
}

void RevolutionZauber(const Zauberkontext& z) {
  // The target field must have a tribe as controller and be no tribe's home, judged both by the
  // controller's Feldnr and by the field's Spielernr.
  if (z.Stammziel || z.Zsp == 0 || feld[z.Ziel].Spielernr != 0) {
    MdZeile(z.sp,
            " REVOLUTION muß auf einen kontrollierten Landstrich, der kein Stammeslandstrich "
            "sein darf, ausgesprochen werden.");
    return;
  }
  // The lowest slot from 1 to SpielerOg that holds no existing tribe receives the new tribe; when
  // every slot is taken the spell is refused.
  for (int32_t n = 1; n <= Kfg.SpielerOg; ++n) {
    if (Existenz(n)) continue;
    Revolution(z.Zsp, n, z.Ziel);
    return;
  }
  MdZeile(z.sp,
          " REVOLUTION darf erst ausgesprochen werden, wenn es weniger Stämme als zu Beginn des "
          "Spieles gibt.");
}

void Todesstrahl(const Zauberkontext& z) {
  // TodesstrahlSch marks a tribe already hit. Any caster's second ray clears the mark and kills,
  // while a first ray only sets the mark.
  if (LiesSpSch(z.Zsp, TodesstrahlSch)) {
    LoescheSpSch(z.Zsp, TodesstrahlSch);
    Spruchmord(z, " Ihr bringt " + Sbn(z.Zsp, Akkusativ) + " durch einen TODESSTRAHL um.",
               "Ihr werdet von einem TODESSTRAHL von " + Sbn(z.sp, Dativ) +
                   " in Eure Bestandteile aufgelöst und scheidet aus.",
               "STRAHL");
    return;
  }
  SetzeSpSch(z.Zsp, TodesstrahlSch);
  MdZeile(z.sp,
          " Eure Magier nehmen alle ihre Kraft zusammen und erzeugen einen bleichen Strahl, der "
          "sich nach " +
              Fbn(z.Ziel, Dativ) + " bewegt.");
  MdZeile(z.sp,
          " Der Strahl schwächt die Urkraft des dortigen Stammes entscheidend. Ein weiterer "
          "Todesstrahl, und der Führer des Stammes wird sterben.");
  MdZeile(z.sp,
          " Ihr braucht den zweiten Todesstrahl nicht unbedingt im nächsten Jahr aussprechen. Und "
          "es müßt auch nicht unbedingt Ihr selbst sein, der den letzten Nagel in den "
          "Sargdeckel Eures Opfers treibt.");
  MdZeile(z.sp, " Allerdings gibt es für Euer Opfer eine Heilungsmöglichkeit...");
  MdZeile(z.Zsp,
          " Ihr werdet von einem TODESSTRAHL getroffen. Eure Lebenskraft ist dadurch so "
          "geschwächt, daß ein zweiter Todesstrahl Euer Ende bedeuten wird.");
  MdZeile(z.Zsp,
          " Um Euch zu heilen, müßt Ihr einen anderen Stammesführer (Bitgub oder Echtspieler) "
          "töten.");
}

// The clay serpent's kill of Z's chief.
void Schlangentod(int32_t sp, int32_t Z) {
  MdZeile(sp, " Ihr seid leider nicht dabei, aber das Ende von " + Sbn(Z, Dativ) +
                  " soll grauenvoll gewesen sein; so berichten Euch Augenzeugen.");
  MdZeile(sp, " Davova Darizorovudada schickt Euch einen Eilboten mit einer Glückwunschsteintafel.");
  for (const char* l :
       {" Euch ist nicht wohl.", " Euch ist ziemlich unwohl.", " Euch ist sogar sehr, sehr schlecht.",
        " Man könnte geradezu von Bauchschmerzen reden.",
        " Ihr verscheidet, nachdem Ihr Euch noch zum Entzücken Eurer Hofschranzen krampfhaft "
        "gewunden habt.",
        " Euer Stamm wird von einem Bit-Gub übernommen."})
    MdZeile(Z, l);
  Totenkreuz(Z);
  // The successor's random name is 10 + Random(5) letters long.
  const int32_t laenge = 10 + Random(5);
  Nameneintragen(spi[Z].Spielername, ZufallsName(static_cast<uint8_t>(laenge), AllesGross), true,
                 "Name für TS-Nachfolge-Bitgub " + Strg(Z) + ":", AutoName);
  MdZeile(AllCode, " Der Stamm wird vom Bitgub " + Sbn(Z, Nominativ) + " übernommen.");
  // The tribe stays in play under its new name: Getoetetschalter is set, Menschschalter cleared,
  // and the killer gains one Gunstbeweis.
  CryExistenz(-Z);
  Mordkontrolle(sp, Z);
  spi[Z].Getoetetschalter = 1;
  LoescheSpSch(Z, Menschschalter);
  AddSaturated(spi[sp].Gunstbeweise, 1);
}

}  // namespace

bool Wandelwirkung(const Zauberkontext& z) {
  // A return of true means the spell belongs here, even when a check refused it; ZelvornsHammer
  // and REVOLUTION check their own targets.
  switch (z.CastedSpell) {
    case AudienzZ:
      if (AufEinenStammGesprochen(z, "AUDIENZ")) Audienz(z);
      return true;
    case GiftZ:
      if (AufEinenStammGesprochen(z, "GIFT")) Gift(z);
      return true;
    case ZelvornsHammerZ: ZelvornsHammer(z); return true;
    case RevolutionZ: RevolutionZauber(z); return true;
    case TodesstrahlZ:
      if (AufEinenStammGesprochen(z, "TODESSTRAHL")) Todesstrahl(z);
      return true;
    default: return false;
  }
}

void TSProc(int16_t sp, std::string c) {
  if (!LiesSpSch(sp, TSSchalter)) {
    MdZeile(sp, " TS: Ihr habt keine Tönerne Schlange.");
    return;
  }
  const int64_t n = NextNumber(c);
  // An invalid field gets a line of its own after CheckOrderField's.
  if (!CheckOrderField(sp, "TS", n)) {
    MdZeile(sp, " TS: Kein gültiger Landstrich angegeben.");
    return;
  }
  const int32_t f = static_cast<int32_t>(n);
  int32_t Z = 0;
  if (!CheckHomeTribe(sp, "TS", f, Z)) return;
  if (Z == 0 || !Existenz(Z)) {
    MdZeile(sp, " TS: In " + Fbn(f, Dativ) + " wohnt kein Stamm.");
    return;
  }
  // Unlike CH, TS acts only on the caster's own vassals.
  if (Herr(Z) != sp) {
    MdZeile(sp, " TS: " + Sbn(Z, Nominativ) + " ist kein Unterhäuptling von Euch.");
    return;
  }
  MdZeile(sp, " Ihr setzt die Tönerne Schlange gegen " + Sbn(Z, Akkusativ) + " ein.");
  if (LiesSpSch(Z, Unverletzlich)) {
    MdZeile(sp, " Aber anstatt daß er sich gehorsam in Schmerzen windet, tut er so, als wäre nichts "
                "gewesen.");
    MdZeile(sp, " Die Tönerne Schlange zerschellt an der Sphäre der Unverletzlichkeit, die " +
                    Sbn(Z, Nominativ) + " um sich errichtet hat.");
    MdZeile(Z, " Eine Tönerne Schlange zerschellt an der Sphäre der Unverletzlichkeit.");
  } else {
    Schlangentod(sp, Z);
  }
  // Once a vassal was attacked, the serpent is spent and Eroberungszaehler reset, whether or not
  // the sphere stopped the attack; earlier refusals keep the serpent.
  LoescheSpSch(sp, TSSchalter);
  spi[sp].Eroberungszaehler = 0;
}

}  // namespace gub
