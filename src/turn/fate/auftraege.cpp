/*
 * Hands out Davova's missions. Auftraegeverteilen picks one qualifying tribe and one free kind,
 * and Vergeben then searches for that kind's targets. It searches either fields in a random order
 * (Feldsuche) or up to ten random tribe numbers (Stammesziehung). A mission is stored as a row
 * through Auftraganfuegen: holder, kind, turn number and two values, for example a target tribe or
 * field. Melden stores the row and then writes the framed announcement. Feldsuche and
 * Auftraegeverteilen both fill the shared random order RndZahl through Zufall.
 */
#include "turn/fate/auftraege.h"

#include <functional>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The first field of a fresh random order (Zufall) that meets Passt; 0 none.
int32_t Feldsuche(const std::function<bool(int32_t)>& Passt) {
  // This refills the shared RndZahl, so any random order the caller drew before is lost.
  Zufall(Kfg.FeldOg);
  for (int32_t n = 1; n <= Kfg.FeldOg; ++n)
    if (Passt(RndZahl[n])) return RndZahl[n];
  return 0;
}

// The first of up to ten drawn tribe numbers that meets Passt; 0 none.
int32_t Stammesziehung(const std::function<bool(int32_t)>& Passt) {
  // Tribes are drawn with repetition, and a tribe may come up twice. After ten misses the result
  // is 0, even if some tribe would qualify.
  for (int n = 1; n <= 10; ++n) {
    const int32_t t = Random(Kfg.SpielerOg) + 1;
    if (Passt(t)) return t;
  }
  return 0;
}

// The home tribe of field f; 0 for none or a number that is no tribe.
int32_t Heimstamm(int32_t f) {
  const int32_t t = feld[f].Spielernr;
  // Field owners that are not tribe numbers count as no home tribe, so callers only ever index spi
  // with a valid tribe.
  return IsTribeNumber(t) ? t : 0;
}

// Target t stands in another clan than holder h, or h has none.
bool Sippenregel(int32_t h, int32_t t) { return spi[t].Clan != spi[h].Clan || spi[h].Clan == 0; }

// Each text becomes its own message line, in the order given.
void Zeilen(int32_t h, std::initializer_list<std::string> Texte) {
  for (const std::string& z : Texte) MdZeile(h, z);
}

// Stores the row, then the announcement between heading and end.
void Melden(int32_t h, int32_t k, int32_t e4, int32_t e5, const std::function<void()>& Text) {
  // The row is stored before any text is written. Its fields are holder, kind, this turn, e4, e5
  // and 0.
  Auftraganfuegen(h, k, all.Zugnr, e4, e5, 0);
  Schreibsondertitel(h);
  Text();
  Schreibsonderende(h);
}

// Kinds 4, 5 and 7: the home field of another tribe t, found by a field
// search; the row names t, Text(t) is the announcement.
void Heimatauftrag(int32_t h, int32_t k, const std::function<void(int32_t)>& Text) {
  // The field must be the home of some tribe other than the holder.
  const int32_t f = Feldsuche([h](int32_t f) {
    const int32_t t = Heimstamm(f);
    return t > 0 && t != h;
  });
  if (f == 0) return;
  const int32_t t = Heimstamm(f);
  // Text is captured by reference. This holds only because Melden calls it at once and does not
  // keep it.
  Melden(h, k, t, 0, [&Text, t] { Text(t); });
}

// Seeks the targets of kind k for holder h and announces the mission;
// nothing when they cannot be found.
void Vergeben(int32_t h, int32_t k) {
  // The home field is used only by the lake mission, for its distance limit and its golem check.
  const int32_t heim = spi[h].Feldnr;
  switch (k) {
    // The kill mission writes its text first and stores the row afterwards. The target comes from
    // random draws, not from a field search.
    case AuftrBringeSpUm: {
      const int32_t t =
          Stammesziehung([h](int32_t t) { return t != h && Existenz(t) && Sippenregel(h, t); });
      if (t == 0) return;
      Schreibsondertitel(h);
      Zeilen(h, {" Davova Darizorovudada, der Euch schon so oft seine Gunst erwiesen hat, "
                 "verlangt von Euch, daß Ihr " +
                     FullSbn(t, Akkusativ) + " tötet.",
                 " Wie Ihr das macht, bleibt Euch überlassen. Nur tot muß " + Sbn(t, Nominativ) +
                     " sein, und zwar möglichst bald.",
                 " Eine reiche Belohnung verspricht Euch Davova für diesen kleinen Gefallen..."});
      Schreibsonderende(h);
      Auftraganfuegen(h, k, all.Zugnr, t, 0, 0);
      return;
    }
    case AuftrVertreibeBitgub: {
      const int32_t t = Stammesziehung(
          [h](int32_t t) { return t != h && !LiesSpSch(t, Menschschalter) && Existenz(t); });
      if (t == 0) return;
      Schreibsondertitel(h);
      Zeilen(h, {" Davova Darizorovudada meint, " + Sbn(t, Nominativ) + " hat schon zu lange in " +
                     Fbn(spi[t].Feldnr, Dativ) + " gelebt. Der Stamm sollte umziehen!",
                 " Wenn Ihr " + Sbn(t, Akkusativ) + " vertreibt, werdet Ihr reich belohnt!"});
      Schreibsonderende(h);
      Auftraganfuegen(h, k, all.Zugnr, t, 0, 0);
      return;
    }
    case AuftrHoleDavovasKeule: {
      // The club mission only stores the home tribe of the found field as its target. Its text is
      // a fixed explanation.
      const int32_t f = Feldsuche([h](int32_t f) {
        const int32_t t = Heimstamm(f);
        return t > 0 && t != h && Sippenregel(h, t);
      });
      if (f == 0) return;
      Melden(h, k, Heimstamm(f), 0, [h] { Explanation(h, "Auftrag Penetrator Caputis", ""); });
      return;
    }
    case AuftrSendeDracheZuSp:
      Heimatauftrag(h, k, [h](int32_t t) {
        Zeilen(h, {" Davova Darizorovudada, der Erzpriester des Hohen Tempels, würde es gerne "
                   "sehen, wenn Ihr den Drachen mal bei " +
                       FullSbn(t, Dativ) + " vorbeischicken könntet.",
                   " Natürlich zum Stammeslandstrich, und ohne daß er gleich erschlagen wird!"});
      });
      return;
    case AuftrVerbreiteUnglaubenbeiSp:
      Heimatauftrag(h, k, [h](int32_t t) {
        Zeilen(h, {" Die Priester aller Tempel sind sich einig: Eigentlich sollte " +
                       FullSbn(t, Nominativ) + " schon längst der Ungläubigste sein.",
                   " Aber er spendet immer so nett... Sobald " + Sbn(t, Nominativ) +
                       " der Ungläubigste ist (vom nächsten Jahr an), werdet Ihr reich belohnt."});
      });
      return;
    case AuftrMachtAZumUHvonB: {
      // This takes two searches. B is a human-led home tribe other than the holder. A is a
      // different human-led tribe: it must not be B's overlord or B's vassal, and it must be in
      // another clan unless B has none. The row keeps B as e4 and A as e5.
      const int32_t fb = Feldsuche([h](int32_t f) {
        const int32_t b = Heimstamm(f);
        return b > 0 && b != h && LiesSpSch(b, Menschschalter);
      });
      if (fb == 0) return;
      const int32_t B = Heimstamm(fb);
      const int32_t fa = Feldsuche([h, B](int32_t f) {
        const int32_t a = Heimstamm(f);
        return a > 0 && a != h && a != B && spi[B].Oberherr != a && spi[a].Oberherr != B &&
               LiesSpSch(a, Menschschalter) && (spi[a].Clan != spi[B].Clan || spi[B].Clan == 0);
      });
      if (fa == 0) return;
      const int32_t A = Heimstamm(fa);
      Melden(h, k, B, A, [h, A, B] {
        Zeilen(h, {" Davova Darizorovudada hat mit " + FullSbn(B, Dativ) + " etwas besonderes vor.",
                   " Ihr werdet reich belohnt, wenn " + Sbn(B, Nominativ) + " Unterhäuptling von " +
                       FullSbn(A, Dativ) + " wird.",
                   " Wie Ihr das macht (und ob Ihr das selbst macht oder andere machen laßt), ist "
                   "Davova egal."});
      });
      return;
    }
    case AuftrSchicktSpKarawane:
      Heimatauftrag(h, k, [h](int32_t t) {
        MdZeile(h, " \"Schickt " + FullSbn(t, Dativ) +
                       " eine Karawane!\", meint Davova Darizorovudada im Vertrauen zu Euch.");
      });
      return;
    case AuftrErobertNebenburg: {
      // This looks for a side castle: a field that is nobody's home, has a castle class and is
      // controlled by another tribe outside the holder's clan. The row keeps the controller and
      // the field.
      const int32_t f = Feldsuche([h](int32_t f) {
        const FeldTyp& fe = feld[f];
        const int32_t c = fe.Kontrolleur;
        return fe.Spielernr == 0 && c > 0 && IsTribeNumber(c) && c != h && fe.Burgklasse > 0 &&
               Sippenregel(h, c);
      });
      if (f == 0) return;
      const int32_t c = feld[f].Kontrolleur;
      Melden(h, k, c, f, [h, c, f] {
        MdZeile(h, " Davova Darizorovudada möchte gerne, daß Ihr die Nebenburg in " +
                       Fbn(f, Dativ) + " von " + Sbn(c, Dativ) + " im Kampf erobert.");
      });
      return;
    }
    case AuftrZieheDurchSee: {
      // This looks for an unowned lake field at distance 5 or less from the holder's home. A golem
      // switch on the home field cancels the mission, even when such a lake exists.
      const int32_t f = Feldsuche([heim](int32_t f) {
        return feld[f].Spielernr == 0 && feld[f].Terrainart == See && Entfernung(f, heim) <= 5;
      });
      if (f == 0 || LiesFeldSch(heim, GolemSchalter)) return;
      Melden(h, k, 0, f, [h, f] {
        Zeilen(h, {" Davova Darizorovudada möchte gerne, daß Ihr das Geheimnis von " +
                       Fbn(f, Dativ) + " erkundet.",
                   " Zieht mit einem Heer durch dieses Seefeld und seid gewarnt: Nehmt genügend "
                   "Gubs mit, um die Probe zu bestehen."});
      });
      return;
    }
    case AuftrMacheRinge: {
      const int32_t v = all.Vulkanort;
      // This needs a valid volcano field and the B-product switch, and it is refused once ChSch is
      // set.
      if (v <= 0 || !IsFieldNumber(v) || !LiesSpSch(h, BProduktSch) || LiesSpSch(h, ChSch)) return;
      Melden(h, k, 0, v, [h, v] {
        Zeilen(h, {" Davova Darizorovudada gibt Euch den Auftrag, sieben Ringe der Macht "
                   "herzustellen.",
                   " Dazu müßt Ihr zunächst sieben Ringe schmieden und sie dann in den Vulkan, der "
                   "in " +
                       Fbn(v, Dativ) + " steht, werfen (exportieren)."});
        // The extra line about forging rings goes only to tribes that do not know the C products
        // yet.
        if (!LiesSpSch(h, CProduktSch))
          MdZeile(h,
                  " Wie Ihr Ringe schmiedet, müßt Ihr noch herausfinden. Ihr solltet dazu "
                  "genügend Expensium, Tinktur, Glibber und Diamanten produzieren; dann werdet "
                  "Ihr es zu gegebener Zeit erfahren.");
      });
      return;
    }
    case AuftrToeteElben: {
      // This looks for a forest field with no castle and no controller. The mission is skipped for
      // a holder with ErnteStecken.
      const int32_t f = Feldsuche([](int32_t f) {
        const FeldTyp& fe = feld[f];
        return fe.Burgklasse == 0 && fe.Kontrolleur == 0 && fe.Terrainart == Wald;
      });
      if (f == 0 || LiesSpSch(h, ErnteStecken)) return;
      Melden(h, k, 0, f, [h, f] { Explanation(h, "Elbenauftrag", Underscore(Fbn(f, Dativ))); });
      return;
    }
    case AuftrUnterwA: {
      // The target must not already be the holder's vassal, so the mission cannot be fulfilled as
      // soon as it is given.
      const int32_t f = Feldsuche([h](int32_t f) {
        const int32_t t = Heimstamm(f);
        return t > 0 && t != h && spi[t].Oberherr != h && Sippenregel(h, t);
      });
      if (f == 0) return;
      const int32_t t = Heimstamm(f);
      Melden(h, k, t, 0, [h, t] {
        Zeilen(h, {" Ein keuchender Bote überbringt Euch eine Eilsteintafel von Davova "
                   "Darizorovudada.",
                   " Darauf ist mit Drachenblut eingeätzt, daß Ihr " + FullSbn(t, Akkusativ) +
                       " unterwerfen sollt.",
                   " Euer Auftrag ist erfüllt, wenn " + Sbn(t, Nominativ) +
                       " am Ende des Jahres - nach den Empörungen - Euer Unterhäuptling ist."});
      });
      return;
    }
    case AuftrBlutzoll:
      Melden(h, k, 0, 0, [h] { Explanation(h, "Blutzollauftrag", Strg(Blutzollzahl)); });
      // The kill counter is reset after the row is stored, so the year-end check compares only the
      // kills made since the mission was given.
      spi[h].Blutzoll = 0;
      return;
    case AuftrBesiegeErzMagier: {
      // Both the holder and the target need the archmage switch. The target is the first existing
      // one in a fresh random order of the tribe slots.
      if (!LiesSpSch(h, ErzmagierSch)) return;
      Zufall(Kfg.SpielerOg);
      int32_t t = 0;
      for (int32_t n = 1; n <= Kfg.SpielerOg && t == 0; ++n) {
        const int32_t p = RndZahl[n];
        if (Existenz(p) && LiesSpSch(p, ErzmagierSch) && p != h) t = p;
      }
      if (t == 0) return;
      Melden(h, k, t, 0, [h, t] {
        Zeilen(h, {" Der Erzmagier von " + FullSbn(t, Dativ) +
                       " hat heimlich eine Fratze beim letzten Tempelgang gezogen.",
                   " Dafür verdient er eine Lektion, meint Davova.",
                   " Laßt Euren Erzmagier den Ungläubigen in einem Duell zurechtweisen!"});
      });
      return;
    }
    default:
      return;
  }
}

}  // namespace

// Writes two formatting directives and then the bold heading. Schreibsonderende closes the frame
// afterwards.
void Schreibsondertitel(int32_t sp) {
  MdZeile(sp, " .pa 10");
  MdZeile(sp, " .RC =");
  MdZeile(sp, " " + Fettein + "Sonderauftrag! Wichtig! Eilig! Dringend!" + Fettaus);
}

void Schreibsonderende(int32_t sp) { MdZeile(sp, " .RC ="); }

void Auftraegeverteilen() {
  // The random order is drawn before checking for a free row, so a call without a free row still
  // uses up a draw.
  Zufall(Kfg.SpielerOg);
  if (FreieAuftraege() <= 0) return;
  for (int32_t n = 1; n <= Kfg.SpielerOg; ++n) {
    const int32_t p = RndZahl[n];
    const SpielerTyp& t = spi[p];
    // A tribe qualifies with at least 2 favours, no mission yet, the human switch, and existence.
    if (t.Gunstbeweise < 2 || SpielerAuftrag(p) != 0 || !LiesSpSch(p, Menschschalter) ||
        !Existenz(p))
      continue;
    // Each tribe gets a single draw of kind 1..AuftragZahl. If that kind is already held, the loop
    // moves on to the next tribe.
    const int32_t k = Random(AuftragZahl) + 1;
    if (Auftragschonvergeben(k)) continue;
    // The loop ends after the first call to Vergeben, even if no targets were found. This also
    // matters because Vergeben's field searches overwrite RndZahl, which the loop is reading.
    Vergeben(p, k);
    return;
  }
}

void AZProc(int16_t sp, std::string) {
  // Without AZSch the order is treated as unknown, the same as a command that does not exist.
  if (!LiesSpSch(sp, AZSch)) {
    KeinensolchenBefehl(sp, "AZ");
    return;
  }
  const int16_t k = SpielerAuftrag(sp);
  if (k <= 0) {
    MdZeile(sp, " AZ: Ihr habt keinen Auftrag.");
    return;
  }
  // This frees the row of kind k, so the kind can be dealt again.
  Auftragloeschen(k, sp);
  Explanation(sp, "Auftrag zurückgeben", "");
}

}  // namespace gub
