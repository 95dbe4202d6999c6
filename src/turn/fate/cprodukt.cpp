/*
 * Judges WZ guesses in the C-product riddle, where a guess is an order of four ingredient digits.
 * Each wrong guess gets the count of exact and misplaced ingredients, the brew described in words,
 * and a hint from Hinweis. Hinweis reveals one random position of the answer, and how much it
 * reveals depends on TipStaerke, which counts across all existing tribes.
 */
#include "turn/fate/cprodukt.h"

#include <algorithm>

#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The ingredient of digit d; an answer edited beyond the digits 1..6 shows
// the character itself.
std::string Z(char d) {
  // The digit is used directly as an index into ThaumZutat.
  if (d >= '1' && d <= '6') return ThaumZutat[d - '0'];
  return std::string(1, d);
}

// Position 1.. of the first d in a; 0 when there is none.
std::size_t Stelle(const std::string& a, char d) {
  const std::size_t p = a.find(d);
  return p == std::string::npos ? 0 : p + 1;
}

void Hinweis(int32_t sp, const std::string& r) {
  const int16_t staerke = TipStaerke();
  // One answer position from 1 to 4 is drawn. If the answer is shorter than that, the hint names
  // no ingredient.
  const int32_t k = Random(4) + 1;
  const std::string z =
      static_cast<std::size_t>(k) <= r.size() ? Z(r[static_cast<std::size_t>(k) - 1]) : "";
  switch (staerke) {
    case 1:
      MdZeile(sp, " Einer Eurer Wissenschaftler prahlt damit, daß er genau wüßte, daß " + z +
                      " in das Thaumaturat gehören muß.");
      break;
    case 2:
      // At strength 2 the hint says only whether the ingredient is in the first or the last two
      // positions.
      MdZeile(sp,
              std::string(" Ein begabter Wissenschaftler hat herausgefunden, daß als eine der ") +
                  (k <= 2 ? "ersten" : "letzten") + " beiden Zutaten " + z +
                  " in das Thaumaturat gehört.");
      break;
    case 3:
      MdZeile(sp, " Eurer Oberster Wissenschaftler hat herausgefunden, daß an die " + Strg(k) +
                      ". Stelle des Thaumaturates " + z + " gehört.");
      break;
    default:
      break;
  }
}

}  // namespace

int16_t TipStaerke() {
  int16_t i = 0;
  int16_t j = 0;
  for (int32_t p = 1; p <= Kfg.SpielerOg; ++p) {
    if (!Existenz(p)) continue;
    if (LiesSpSch(p, CProduktSch)) {
      ++i;
    } else if (LiesSpSch(p, KenntCRaetsel)) {
      ++j;
    }
  }
  // The threshold is half the real player count, capped at 3. With 5 real players it is 2. With
  // fewer than 2 real players it is 0, so the strength is always 3.
  const int16_t a = static_cast<int16_t>(std::min(3, Echtspielerzahl() / 2));
  if (i >= a) return 3;
  if (i > 0) return 2;
  if (j > 1) return 1;
  return 0;
}

void WZProc(int16_t sp, std::string c) {
  if (!LiesSpSch(sp, KenntCRaetsel) || LiesSpSch(sp, CProduktSch)) {
    MdZeile(sp, " WZ: Dafür ist jetzt nicht die Stunde.");
    return;
  }
  // At most 20 characters are kept, so a long input shows up trimmed in the refusal.
  const std::string g = LinkerTeil(c).substr(0, 20);
  if (g.size() != 4) {
    MdZeile(sp, " WZ " + g + ": Euer Versuch muß eine exakt vierstellige Zahl sein.");
    return;
  }
  if (!std::all_of(g.begin(), g.end(), [](char d) { return d >= '1' && d <= '6'; })) {
    MdZeile(sp, " WZ " + g + ": Euer Versuch darf nur Ziffern zwischen 1 und 6 enthalten.");
    return;
  }
  const std::string r = spi[sp].CRaetsel;
  bool markiert[5] = {false, false, false, false, false};
  int32_t genau = 0;
  int32_t beinahe = 0;
  // The first pass counts and marks exact positions. The second pass looks up each digit's first
  // position in the answer and counts it once if that position is unmarked. For answer 1234 and
  // guess 2134 this gives 2 exact and 2 misplaced. For guess 1111 it gives 1 exact and 0
  // misplaced.
  for (std::size_t i = 1; i <= 4; ++i) {
    if (Stelle(r, g[i - 1]) == i) {
      ++genau;
      markiert[i] = true;
    }
  }
  for (std::size_t i = 1; i <= 4; ++i) {
    const std::size_t h = Stelle(r, g[i - 1]);
    // The check h <= 4 ignores answer positions beyond four and keeps the index within markiert.
    if (h > 0 && h != i && h <= 4 && !markiert[h]) {
      ++beinahe;
      markiert[h] = true;
    }
  }
  // A right guess sets the switch and ends here, with no hint.
  if (genau == 4) {
    MdZeile(sp,
            " Herzlichen Glückwunsch - Ihr habt die richtige Reihenfolge für die Zutaten "
            "des Thaumaturates herausgefunden.");
    SetzeSpSch(sp, CRaetselGeloest);
    return;
  }
  MdZeile(sp,
          " WZ: Eure Wissenschaftler experimentieren eifrig nach Euren erleuchteten Angaben "
          "und berichten Euch: ");
  MdZeile(sp, " \"Wir taten zunächst etwas " + Z(g[0]) + " in den Kessel.");
  MdZeile(sp,
          " Dann fügten wir " + Z(g[1]) + " hinzu und anschließend unter Rühren " + Z(g[2]) + ".");
  MdZeile(sp, " Zum Schluß noch etwas " + Z(g[3]) +
                  ", und dann haben wir den Sud kräftig aufgekocht. Das Ergebnis:");
  MdZeile(sp, " " + Plural(genau, " Keine Zutat ist", "Eine Zutat ist", "# Zutaten sind") +
                  " Bestandteil des Thaumaturates genau an der von Euch angegebenen Stelle.");
  MdZeile(sp, " " +
                  Plural(beinahe, "Das Ganze schmeckt ziemlich scheußlich.",
                         "Eine der Zutaten ist zwar Bestandteil des Thaumaturates, aber nicht an "
                         "der von Euch angegebenen Stelle",
                         "# der Zutaten sind zwar Bestandteil des Thaumaturates, aber nicht an "
                         "der von Euch angegebenen Stelle") +
                  ".\"");
  Hinweis(sp, r);
}

}  // namespace gub
