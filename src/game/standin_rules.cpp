/*
 * Formats tribe names with their home field, works out bazaar costs from a sum over bazaar
 * numbers, and writes a keyword explanation both to the console and to the tribe's message lines.
 */
#include "game/standin_rules.h"

#include <algorithm>

#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "ui/bastool.h"

namespace gub {

std::string FullSbn(int32_t sp, int32_t Fall) {
  std::string s = Sbn(sp, Fall);
  if (Existenz(sp)) s += " aus " + Fbn(spi[sp].Feldnr, 3);
  return s;
}

std::string FullSbnMitNr(int32_t sp, int32_t Fall) {
  std::string s = Sbn(sp, Fall) + " (" + Strg(sp) + ")";
  if (Existenz(sp)) s += " aus " + Fbn(spi[sp].Feldnr, 3);
  return s;
}

void BerechneBazarKosten(int32_t AltBazare, int32_t NeuBazare, int32_t& Goldkosten,
                         int32_t& Kauflkosten, int32_t& Holzkosten) {
  const long long I = static_cast<long long>(AltBazare) + NeuBazare;
  // D = I(I-1)/2 - Alt(Alt-1)/2 is the sum of Alt .. I-1: Alt 2, Neu 3 gives I 5 and D 10 - 1 = 9,
  // so wood and merchants 39, gold 780; the products are taken in 64 bits before Narrow checks the
  // 32-bit range.
  const long long D =
      I * (I - 1) / 2 - static_cast<long long>(AltBazare) * std::max(0, AltBazare - 1) / 2;
  Holzkosten = Narrow<int32_t>(10LL * NeuBazare + D, "Holzkosten");
  Kauflkosten = Narrow<int32_t>(10LL * NeuBazare + D, "Kauflkosten");
  Goldkosten = Narrow<int32_t>(200LL * NeuBazare + 20 * D, "Goldkosten");
}

void Explanation(int32_t sp, const std::string& Begriff, const std::string& Parameter) {
  std::string line = "  >>> Erkläre " + Strg(sp) + ": " + Begriff;
  if (!Parameter.empty()) line += " | " + Parameter;
  platform::WriteLn(line);
  MdZeile(sp, " Erklärung von: " + Begriff);
}

}  // namespace gub
