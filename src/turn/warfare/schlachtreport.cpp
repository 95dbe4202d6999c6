/*
 * Prints the year's sieges and raids as framed tables to every report. Schlachtreport prints each
 * non-empty list with DruckeReport and then empties both lists. DruckeReport writes the title
 * frame, then two entries per row separated by a double rule. It pads an odd last entry with blank
 * cells and closes the frame. All cell widths derive from Spaltentextbreite.
 */
#include "turn/warfare/schlachtreport.h"

#include <algorithm>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// A frame line: the left corner, four rules of W joined by the three
// crossings, the right corner.
void Rahmen(int32_t W, const char* Zeichen) {
  // The count passes as uint8_t; Spaltentextbreite keeps W between 5 and 16.
  const std::string s = CharStr('─', static_cast<uint8_t>(W));
  MdZeile(AllCode, std::string(" ") + Zeichen[0] + s + Zeichen[1] + s + Zeichen[2] + s + Zeichen[3] + s +
                       Zeichen[4]);
}

void Rahmenoberkante(int32_t W) { Rahmen(W, "┌┬╥┬┐"); }
void Rahmenzwischenstueck(int32_t W) { Rahmen(W, "├┼╫┼┤"); }
void Rahmenunterkante(int32_t W) { Rahmen(W, "└┴╨┴┘"); }

void Reporttitel(int32_t W) {
  Rahmenoberkante(W);
  const uint8_t w = static_cast<uint8_t>(W);
  MdZeile(AllCode, " │" + EndBlanks("Schlachtort", w) + "│" + EndBlanks("Angreifer", w) + "║" +
                       EndBlanks("Schlachtort", w) + "│" + EndBlanks("Angreifer", w) + "│");
  Rahmenzwischenstueck(W);
}

// A field's cell: its number in bold in three columns and its name cut to
// W - 4, W columns in all (the control words take no column).
std::string Zelle(int32_t f, int32_t W) {
  return EndBlanks(Fettein + LeadingBlanks(Strg(f), 3) + Fettaus + " " + Kurzname(FbnOhneNr(f, Nominativ), W - 4),
                   static_cast<uint8_t>(W + 6));
}

}  // namespace

int32_t Spaltentextbreite() {
  // Example: margins 10 and 75 give Min(70, 64) / 4 - 1 = 15.
  return std::max(5, Min(70, Kfg.RechterRand - Kfg.LinkerRand - 1) / 4 - 1);
}

void DruckeReport(const std::vector<Schlachteintrag>& Liste, const std::string& Reportname) {
  const int32_t W = Spaltentextbreite();
  MdZeile(AllCode, " ");
  // The value is the row count (half the entries, rounded up) plus 5.
  MdZeile(AllCode, " .pa " + Strg(TruncUp(static_cast<double>(Liste.size()) / 2) + 5));
  MdZeile(AllCode, " " + Fettein + "- " + Reportname + Fettaus + ": ");
  Reporttitel(W);
  std::string T;
  for (std::size_t k = 0; k < Liste.size(); ++k) {
    const int32_t z = Liste[k].Schlachtort;
    const int32_t q = Liste[k].Angreiferheer;
    CryExistenz(q);
    CryExistenz(z);
    T += Zelle(z, W) + "│" + Zelle(q, W);
    // An even index fills the left half of a row; an odd one completes the row and writes it.
    if (k % 2 == 0) {
      T += "║";
    } else {
      MdZeile(AllCode, " │" + T + "│");
      T.clear();
    }
  }
  // An odd count leaves a half row, whose right cells are blanks of width W.
  if (!T.empty()) {
    const std::string leer = CharStr(' ', static_cast<uint8_t>(W));
    MdZeile(AllCode, " │" + T + leer + "│" + leer + "│");
  }
  Rahmenunterkante(W);
}

void Schlachtreport() {
  if (!Belagerungsliste.empty()) DruckeReport(Belagerungsliste, "Belagerungen");
  if (!Raubzugliste.empty()) DruckeReport(Raubzugliste, "Raubzüge");
  // Both lists are cleared even when nothing was printed.
  Belagerungsliste.clear();
  Raubzugliste.clear();
}

}  // namespace gub
