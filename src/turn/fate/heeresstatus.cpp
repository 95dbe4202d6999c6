#include "turn/fate/heeresstatus.h"

#include <algorithm>
#include <cstdint>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "ui/bastool.h"

namespace gub {

namespace {

void Heeresaufstieg(int32_t f) {
  FeldTyp& F = feld[f];
  if (F.Soldaten > 0) {
    // The points are 16 bits: a quality beyond them (an edited record) adds at most that.
    const double q = std::clamp(Soldatenqualitaet(f), -32768.0, 32767.0);
    F.HeerPunkte = Saturate<int16_t>(static_cast<long long>(F.HeerPunkte) + Round(q));
  } else {
    F.HeerKlasse = Normalheer;
    F.HeerPunkte = 0;
  }
  const int32_t c = F.Kontrolleur;
  if (F.Soldaten <= 0 || c <= 0 || !IsTribeNumber(c)) return;
  if (F.HeerKlasse == Normalheer && F.HeerPunkte >= Veteranengrenze) {
    if (!LiesSpSch(c, KenntHeeresKlassen)) {
      MdZeile(c, " ");
      MdZeile(c, " .RC *");
      Explanation(c, "Veteranen", "");
      MdZeile(c, " .RC *");
      SetzeSpSch(c, KenntHeeresKlassen);
    }
    MdZeile(c, " ");
    MdZeile(c, " Das Heer in " + Fettein + Fbn(f, Dativ) + Fettaus + " wird zum Veteranenheer.");
    F.HeerKlasse = Veteranenheer;
  }
  if (F.HeerKlasse == Veteranenheer && F.HeerPunkte >= Elitegrenze) {
    MdZeile(c, " Das Heer in " + Fbn(f, Dativ) + " wird zum Eliteheer.");
    F.HeerKlasse = Eliteheer;
  }
}

// The demand of class j this year against last year, as a price factor.
double Nachfragefaktor(int32_t j, int32_t Zahl) {
  const int32_t Letzte = all.LetzteSoeldner[j];
  double r = 1.0;
  if (Letzte != 0 && Letzte >= 10LL * Zahl) r = static_cast<double>(all.AktSoeldner[j]) / Letzte;
  if (r > 1)
    r = 1 + (r - 1) / r;
  else
    r = 1 - (1 - r) / 3;
  return std::clamp(r, 0.7, 1.5);
}

void Soeldnerpreisefestlegen() {
  const int32_t Zahl = Spielerzahl();
  for (int32_t j = 1; j <= MaxHKlassen; ++j) {
    // Held so that each class can stay one above the class before within 16 bits.
    int32_t Preis = std::clamp(Round(all.Soeldnerpreis[j] * Nachfragefaktor(j, Zahl)), -32768,
                               INT16_MAX - MaxHKlassen + j);
    if (j > 1) Preis = std::max(Preis, all.Soeldnerpreis[j - 1] + 1);
    all.Soeldnerpreis[j] = static_cast<int16_t>(Preis);
    all.LetzteSoeldner[j] = all.AktSoeldner[j];
  }
  SetzeAllSch(MaessigeSoeldnerpreise);
}

}  // namespace

void HeeresStatuus() {
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) Heeresaufstieg(f);
  Soeldnerpreisefestlegen();
}

}  // namespace gub
