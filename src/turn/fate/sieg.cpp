/*
 * Runs the yearly victory tests against the shared tribe table spi and the field table feld, and
 * keeps the first winner found in an Ergebnis whose Grund completes the crowning text. Siegtest
 * calls the rank test, then the power test (not in a presence game), then the castle, faith and
 * last-survivor tests, each only while no winner is set. Tribes that came close get report lines
 * on the way. A winner is crowned by Hochkoenigskrone, and the game switch SpielIstZuende is set.
 */
#include "turn/fate/sieg.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The crown: each line filled with blanks to its width.
struct Kronenzeile {
  const char* Text;
  // The width that EndBlanks pads this crown line to.
  uint8_t Breite;
};
constexpr Kronenzeile Krone[] = {
    {" ╔═════════════════════════════════╗", 50}, {" ║      █    █    █    █    █      ║", 49},
    {" ║       █   ██  ███  ██   █       ║", 50}, {" ║        █████████████████        ║", 50},
    {" ║         ████ ██ ██ ████         ║", 50}, {" ║           ███████████           ║", 50},
    {" ║          █████████████          ║", 50}, {" ╚═════════════════════════════════╝", 50},
};

// No other existing tribe of t's clan stands in its way.
bool Clantest(int32_t t) { return Sippenspielerzahl(spi[t].Clan) <= 1; }

// Sieger stays 0 until a test finds a winner, and Siegtest checks it to decide whether the next
// test runs. Setze overwrites any earlier winner, so a loop that calls it for several tribes
// leaves the last one.
struct Ergebnis {
  int32_t Sieger = 0;
  std::string Grund;
  void Setze(int32_t t, const std::string& Wort, const std::string& Rest) {
    Sieger = t;
    // Grund starts with Pronomen's form of Wort for tribe t. It is later put after "daß" in the
    // crowning text.
    Grund = Pronomen(t, Wort) + Rest;
  }
};

// Tests 1 and 2: the favourite (the first tribe of the highest rank) and
// the rank sum of all ranked tribes (a computer-led tribe's rank less 1).
void Rangsieg(Ergebnis& e, bool Praesenz) {
  int32_t Favorit = 0;
  int64_t Rangsumme = 0;
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    if (!Existenz(t) || spi[t].Rang < Haeuptling) continue;
    // The strict comparison keeps the first tribe among those sharing the highest rank.
    if (Favorit == 0 || spi[t].Rang > spi[Favorit].Rang) Favorit = t;
    // A tribe that is not human-led counts one rank less. Example: human ranks 6 and 2 plus a
    // computer-led rank 3 give 6 + 2 + 2 = 10.
    Rangsumme += LiesSpSch(t, Menschschalter) ? spi[t].Rang : spi[t].Rang - 1;
  }
  if (Favorit == 0) return;
  const int32_t r = spi[Favorit].Rang;
  if (!Praesenz) {
    // The others' sum must stay below the favourite's rank. With the sum 10 and a favourite of
    // rank 6, the others have 4 < 6; this wins if 6 reaches Koenig and the clan test passes.
    if (Rangsumme - r < r && r >= Koenig && Clantest(Favorit)) {
      e.Setze(Favorit, "sein", " Rang höher als die Ränge aller anderen Stammesführer ist");
      return;
    }
    // Without a rank win, every existing human-led king is told either its shortfall (the sum less
    // its own rank) or that its clan blocked it.
    for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
      if (!Existenz(t) || !LiesSpSch(t, Menschschalter) || spi[t].Rang < Koenig) continue;
      if (Clantest(t))
        MdZeile(t, " Bei der Prüfung Davovas, ob Ihr durch RANGSIEG die Hochkönigskrone errungen habt, ergab "
                   "sich, daß Euer Rang kleiner als " +
                       StrInt(Rangsumme - spi[t].Rang) +
                       ", der Rangsumme der übrigen Stammesführer im Fahlen Reich, ist.");
      else
        MdZeile(t, " Bei der Prüfung Davovas, ob Ihr einen RANGSIEG errungen habt, störten Eure übrigen "
                   "Clanangehörigen.");
    }
  }
  // The sole-free-tribe test also runs in presence games and after a failed rank test. It needs
  // the favourite's rank to make up the whole sum.
  if (r != Rangsumme || !Clantest(Favorit)) return;
  int32_t w = Favorit;
  // The crown goes to the last existing human-led tribe without an overlord, in tribe order, or to
  // the favourite when there is none.
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t)
    if (Existenz(t) && LiesSpSch(t, Menschschalter) && spi[t].Oberherr <= 0) w = t;
  e.Setze(w, "er", " den einzigen freien Stamm führt");
}

// Test 3: more than half of the other tribes as vassals.
void Machtsieg(Ergebnis& e) {
  // Count[h] is the number of existing tribes whose overlord is h; index 0 is unused.
  std::vector<int32_t> Count(static_cast<std::size_t>(Kfg.SpielerOg) + 1, 0);
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    const int32_t h = spi[t].Oberherr;
    if (Existenz(t) && IsTribeNumber(h)) Count[static_cast<std::size_t>(h)] += 1;
  }
  // A tribe needs more vassals than this. With 7 tribes, (7-1)/2 = 3, so 4 are needed.
  const int32_t NoetigeUH = (Spielerzahl() - 1) / 2;
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    const int32_t n = Count[static_cast<std::size_t>(t)];
    // The first tribe in number order that qualifies wins, and tribes after it get no report line.
    if (n > NoetigeUH && spi[t].Rang >= Koenig && Existenz(t) && Clantest(t)) {
      e.Setze(t, "er", std::string(" mehr als die Hälfte aller Stammesführer ") + "unterworfen hat");
      return;
    }
    // Kings with more than half the needed count are told about the test. With 3 needed, that is n
    // of at least 2, since 3/2 = 1.
    if (spi[t].Rang < Koenig || n <= NoetigeUH / 2 || !Existenz(t)) continue;
    MdZeile(t, " Davova hat dieses Jahr wieder sorgfältig geprüft, ob ein Stammesführer durch einen MACHTSIEG "
               "die Hochkönigskrone errungen haben könnte.");
    if (!Clantest(t))
      MdZeile(t, " Leider störten Eure Clangenossen Eure Siegbestrebungen.");
    else
      MdZeile(t, " Ihr hättet mindestens " + Strg(NoetigeUH + 1) + " Unterhäuptlinge gebraucht, hattet aber nur " +
                     Strg(n) + ".");
  }
}

// Test 4: the one free tribe with the highest home castle above class 6.
void Burgsieg(Ergebnis& e) {
  // k is the best castle class seen so far. It starts at 6, so only class 7 and above can win.
  int32_t k = 6, Kandidat = 0;
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    if (!Existenz(t)) continue;
    const int32_t c = feld[spi[t].Feldnr].Burgklasse;
    // Only a free tribe can become the candidate. Any existing tribe, free or not, that matches
    // the current best class cancels it, and a later higher free castle brings one back. Example:
    // classes 7, 7, 8 in tribe order; the second 7 cancels the first, and the 8 wins.
    if (c > k && spi[t].Oberherr <= 0) {
      k = c;
      Kandidat = t;
    } else if (c == k) {
      Kandidat = 0;
    }
  }
  if (Kandidat > 0) {
    if (Clantest(Kandidat))
      e.Setze(Kandidat, "er", std::string(" seine Burg zu einer wahren ") + "Zwingfeste ausgebaut hat");
    else
      MdZeile(Kandidat, " Euren BURGSIEG verhinderten die übrigen Clanangehörigen.");
  } else if (k >= 7) {
    MdZeile(AllCode, " Es gibt mehrere würdige Herrscher für die Hochkönigskrone, aber die Entscheidung zwischen "
                     "diesen ist zu schwer.");
  }
}

// Test 5: the year's most faithful tribe, a king with a castle of class 5.
void Glaubenssieg(Ergebnis& e) {
  // A value of 0 or below means there was no most faithful tribe this year.
  const int32_t t = all.LetzterGlaeubigster;
  if (t <= 0 || !Existenz(t) || spi[t].Rang < Koenig || feld[spi[t].Feldnr].Burgklasse < 5) return;
  if (Clantest(t))
    e.Setze(t, "er", " treu an Zelvorn glaubt");
  else
    MdZeile(t, " Den an sich möglichen GLAUBENSSIEG verhinderten Eure lästigen Clanbrüder.");
}

}  // namespace

void Siegtest() {
  const bool Praesenz = LiesAllSch(Praesenzspiel);
  Ergebnis e;
  Rangsieg(e, Praesenz);
  // Each later test runs only while no winner is set.
  if (e.Sieger == 0 && !Praesenz) Machtsieg(e);
  if (e.Sieger == 0) Burgsieg(e);
  if (e.Sieger == 0) Glaubenssieg(e);
  // With one tribe left, the last Setze in this loop names it.
  if (e.Sieger == 0 && Spielerzahl() == 1)
    for (int32_t t = 1; t <= Kfg.SpielerOg; ++t)
      if (Existenz(t)) e.Setze(t, "er", " überhaupt noch vorhanden ist");
  if (e.Sieger == 0) return;
  Hochkoenigskrone(e.Sieger, e.Grund);
  SetzeAllSch(SpielIstZuende);
}

void Hochkoenigskrone(int32_t Gewinner, const std::string& Sieggrund) {
  const int32_t w = Gewinner;
  MdZeile(AllCode, " .pa 19");
  MdZeile(AllCode, std::string(50, ' '));
  MdZeile(AllCode, EndBlanks(" ======= !!!  HOCHKÖNIGSKRÖNUNG  !!! ======", 48));
  // Each crown line is padded with blanks to its own Breite.
  for (const Kronenzeile& z : Krone) MdZeile(AllCode, EndBlanks(z.Text, z.Breite));
  MdZeile(AllCode, " Davova Darizorovudada hat " + Genus(w, "einen würdigen Nachfolger", "eine würdige Nachfolgerin") +
                       " Kuons des Schrecklichen gefunden: " + Sbn(w, Akkusativ) + ".");
  MdZeile(AllCode, " " + Pronomen(w, "Seine") + " überlegenen diplomatischen Künste, die Fähigkeit, " +
                       Pronomen(w, "seinen") +
                       " Stamm nach vorne zu bringen und nicht zuletzt das begnadete Feldherrentalent begründeten " +
                       Pronomen(w, "seinen") + " Sieg.");
  MdZeile(AllCode, " Davova Darizorovudada schätzt an " + Pronomen(w, "ihm") + " besonders, daß " + Sieggrund + ".");
  MdZeile(AllCode, " Mögen die übrigen Fürsten ihrem Rang in der Neidtabelle dieses Jahres gemäß hinter " +
                       Pronomen(w, "ihn") + " treten und " + Pronomen(w, "ihm") +
                       " helfen, Zelvorns Priestern die Schatztruhe zu füllen und die Bäuche zu mästen.");
  MdZeile(AllCode, " ");
  MdZeile(GMCode, " Das Spiel ist beendet.");
  // The winner's rank is the only state changed here; Siegtest ends the game after this call.
  spi[w].Rang = Hochkoenig;
}

}  // namespace gub
