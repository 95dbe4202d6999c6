#include "reports/stammdat.h"

#include <string>

#include "game/dekl.h"
#include "game/vokabel.h"
#include "reports/print.h"

namespace gub {

namespace {

int OptionaleSpalten(int32_t sp) {
  int n = LiesSpSch(sp, KenntSchlangengruben) ? 1 : 0;
  if (LiesSpSch(sp, KenntGoldminen) || LiesSpSch(sp, KenntWahreGoldminen)) ++n;
  return n;
}

// A box line of the land-strip table from its pieces.
std::string Rahmenzeile(int32_t sp, bool K, const char* anfang, const char* karren, const char* mitte,
                        const char* spalte, const char* ende) {
  std::string z = anfang;
  if (K) z += karren;
  z += mitte;
  for (int i = OptionaleSpalten(sp); i > 0; --i) z += spalte;
  return z + ende;
}

}  // namespace

void LandstrichTitel(int32_t sp, bool K, bool Schmal) {
  std::string kopf = "│Nr │B│D│Soldat│Mo Er Rs Wa │HSF  │Kata Brnd";
  if (K) kopf += "│Karr";
  kopf += "││";
  for (int p : {1, 2, 3, 4, 5, 8, 9}) kopf += ProdStKuerzel[p] + "│";
  if (LiesSpSch(sp, KenntSchlangengruben)) kopf += "SG│";
  if (LiesSpSch(sp, KenntGoldminen) || LiesSpSch(sp, KenntWahreGoldminen)) kopf += "GM│";
  if (!Schmal) {
    Stringdruck(Fettein + ZapGrafik(kopf) + Fettaus);
    return;
  }
  Schmaldruck(Rahmenzeile(sp, K, "┌───┬─┬─┬──────┬────────────┬─────┬─────────", "┬────",
                          "┬┬──┬──┬──┬──┬──┬──┬", "──┬", "──┐"));
  Schmaldruck(kopf);
  Schmaldruck(Rahmenzeile(sp, K, "├───┼─┼─┼──────┼────────────┼─────┼─────────", "┼────",
                          "┼┼──┼──┼──┼──┼──┼──┼", "──┼", "──┤"));
}

void LandStrichAbschluss(int32_t sp, bool K, bool Schmal) {
  if (!Schmal) return;
  Schmaldruck(Rahmenzeile(sp, K, "└───┴─┴─┴──────┴────────────┴─────┴─────────", "┴────",
                          "┴┴──┴──┴──┴──┴──┴──┴", "──┴", "──┘"));
}

}  // namespace gub
