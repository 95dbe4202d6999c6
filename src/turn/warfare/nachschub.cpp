/*
 * Prices and charges the supplies of each march step, and kills marching soldiers on hard terrain.
 * Nachschubkosten reads the price from Nachschubbetrag before it raises the shared counter
 * Nachschubzaehler. So the first paid step uses exponent 0, and each later step uses the next
 * power of 2 and of 3. Steps into the tribe's own castle or horde skip both. Bewegungsverlust
 * counts deaths by dice and hands them to Verlustverteilung. It tells them through Vonspruch,
 * which picks a phrase with KonkretesVon and inflects it with SingularUndPlural.
 */
#include "turn/warfare/nachschub.h"

#include <algorithm>
#include <span>
#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/warfare/staerke.h"
#include "ui/bastool.h"
#include "ui/listtool.h"

namespace gub {

// The exponent n of Nachschubbetrag. Nachschubkosten raises it with saturation, and lake event 3
// lowers it.
int16_t Nachschubzaehler = 0;

namespace {

constexpr int64_t kGrenze = 2147483647;

// trunc(0.2 m b^n) in 64 bits, held at the bound: 0.2 m b^n = m b^n / 5.
int64_t Anteil(int64_t m, int64_t b, int32_t n) {
  if (m <= 0) return 0;
  int64_t p = m;
  for (int32_t i = 0; i < n; ++i) {
    // Checked before each multiply: once p exceeds 5 × kGrenze / b, p / 5 after the next factor
    // would pass the bound. So the bound is returned, and 64 bits never overflow even for a large
    // n.
    if (p > kGrenze * 5 / b) return kGrenze;
    p *= b;
  }
  // Example: m = 40, b = 2, n = 2 gives p = 160 and returns 32.
  return std::min(p / 5, kGrenze);
}

// The terrain's phrase list and count; none for other terrain.
bool Phrasen(int32_t Terrain, TextListe& Liste, int32_t& Zahl) {
  switch (Terrain) {
    case Wald: Liste = VonListeWald; Zahl = VonZahlWald; return true;
    case Gebirge: Liste = VonListeGebirge; Zahl = VonZahlGebirge; return true;
    case Sumpf: Liste = VonListeSumpf; Zahl = VonZahlSumpf; return true;
    default: return false;
  }
}

// The loss sentence of d dead (Sol soldiers, Soe mercenaries) in Aufenthalt.
void Vonspruch(int32_t sp, int32_t Terrain, int32_t Aufenthalt, int32_t Sol, int32_t Soe) {
  const int32_t d = Sol + Soe;
  TextListe Liste = nullptr;
  int32_t Zahl = 0;
  // The result is not needed here: for other terrain Zahl stays 0 and the fixed sentence follows.
  Phrasen(Terrain, Liste, Zahl);
  if (Zahl <= 0) {
    MdZeile(sp, " Der Einzug in " + Fbn(Aufenthalt, Akkusativ) + " kostet Euer Heer " + Strg(d) + " Gubs.");
    return;
  }
  const double r = Random();
  // For a draw r below 1, i runs from 1 to Zahl. An i past the list's real length gets
  // KonkretesVon's fixed phrase.
  const int32_t i = Trunc(r * Zahl) + 1;
  MdZeile(sp, " " + Verluststring(Sol, Soe) + (d == 1 ? " wird " : " werden ") + "von " +
                  SingularUndPlural(d, KonkretesVon(Terrain, i)) + ".");
}

}  // namespace

void MdDetail(int32_t sp, std::string_view Text) {
  if (Ausfuehrlich(sp)) MdZeile(sp, Text);
}

int32_t Nachschubbetrag(int32_t f) {
  const FeldTyp& F = feld[f];
  const int64_t a = Angreifer(f);
  // Five marchers ride per wagon, and a negative Wagen counts as none. Example: 100 marchers, 8
  // wagons, n = 2: c = 40, w = 60, price 32 + 108 = 140.
  const int64_t c = std::min<int64_t>(a, 5 * static_cast<int64_t>(std::max(0, F.Wagen)));
  const int64_t w = a - c;
  return static_cast<int32_t>(
      std::min(kGrenze, Anteil(c, 2, Nachschubzaehler) + Anteil(w, 3, Nachschubzaehler)));
}

bool Nachschubkosten(int32_t sp, int32_t f, int32_t Quelle, int32_t Ziel) {
  const FeldTyp& Z = feld[Ziel];
  if (Z.Kontrolleur == sp && Z.Burgklasse >= 1) {
    MdDetail(sp, " Eure Burg in " + Fbn(Ziel, Dativ) + " erspart Euch die Nachschubkosten.");
    return true;
  }
  const std::string Ort = Fbn(Ziel, Dativ) + " (" + TerrainName[std::clamp<int32_t>(Z.Terrainart, 0, 6)] + ")";
  if (Z.Gubhortbesitzer == sp) {
    MdDetail(sp, " Euer Gubhort in " + Ort + " erspart Euch die Nachschubkosten.");
    return true;
  }
  const int32_t p = Nachschubbetrag(f);
  // The counter rises even when the payment below fails.
  Nachschubzaehler = Saturate<int16_t>(Nachschubzaehler + 1);
  // Exactly enough gold still pays and leaves 0.
  if (spi[sp].Gold < p) {
    MdZeile(sp, " Ihr könnt den Nachschub nach " + Ort + " nicht mehr bezahlen.");
    feld[f].Bewegungsziel = Narrow<int16_t>(Quelle, "Bewegungsziel");
    return false;
  }
  MdDetail(sp, " Für den Nachschub nach " + Ort + " zahlt Ihr " + Strg(p) + " G.");
  spi[sp].Gold -= p;
  return true;
}

void Bewegungsverlust(int32_t t, int32_t f, int32_t Aufenthalt) {
  int32_t Grenze = 0;
  if (t == Wald) Grenze = 2;
  if (t == Gebirge) Grenze = 5;
  // An army already standing in swamp loses nobody entering swamp; other terrain brings no losses
  // at all.
  if (t == Sumpf && feld[f].Terrainart != Sumpf) Grenze = 7;
  if (Grenze == 0) return;
  // One draw per marching man, in blocks.
  static std::vector<int32_t> Wuerfe(65536);
  int64_t Rest = Angreifer(f);
  int64_t d = 0;
  while (Rest > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<int64_t>(Rest, static_cast<int64_t>(Wuerfe.size())));
    RandomFill(100, std::span<int32_t>(Wuerfe.data(), n));
    for (std::size_t i = 0; i < n; ++i) d += Wuerfe[i] < Grenze;
    Rest -= static_cast<int64_t>(n);
  }
  if (d <= 0) return;
  int32_t Sol = 0;
  int32_t Soe = 0;
  const int32_t sp = feld[f].Kontrolleur;
  // Mode 1 takes the deaths from the marching part only, giving mercenaries a larger share, and
  // lowers the field's counts.
  Verlustverteilung(f, 1, static_cast<int32_t>(d), Sol, Soe);
  if (Ausfuehrlich(sp)) Vonspruch(sp, t, Aufenthalt, Sol, Soe);
}

std::string KonkretesVon(int32_t Terrain, int32_t i) {
  TextListe Liste = nullptr;
  int32_t Zahl = 0;
  // The index is checked against the list's actual line count, not the stored count.
  if (!Phrasen(Terrain, Liste, Zahl) || i < 1 || i > CountLines(Liste))
    return "einem namenlosen Zufallsereignis aus dem Heer entfernt";
  return PhraseEntry(Liste, i);
}

std::string SingularUndPlural(int32_t n, const std::string& Phrase) {
  std::string s;
  std::size_t a = 0;
  while (a < Phrase.size()) {
    if (Phrase[a] == ' ') {
      ++a;
      continue;
    }
    // find gives npos for the last word; min turns that into the end of the phrase.
    const std::size_t e = std::min(Phrase.find(' ', a), Phrase.size());
    std::string w = Phrase.substr(a, e - a);
    const std::size_t p = w.find('/');
    if (p != std::string::npos) w = n == 1 ? w.substr(0, p) : w.substr(p + 1);
    // Runs of blanks collapse, and a word that becomes empty (such as "x/" for n other than 1) is
    // dropped. Only the first "/" splits a word. Example: n = 3, "ein/zwei Wort" gives "zwei
    // Wort".
    if (!w.empty()) s += (s.empty() ? "" : " ") + w;
    a = e;
  }
  return s;
}

}  // namespace gub
