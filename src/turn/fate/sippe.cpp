/*
 * Checks the clans once a year, using the tribe table spi and the field table feld. Sippenpruefung
 * first removes members that no longer exist or are not human-led. It then fills one SippTyp per
 * clan number with the member count, the envy sum and the fields held by free members, and counts
 * the habitable fields where no tribe lives. A member victory or a land victory dissolves every
 * clan through Aufloesen and ends the check; otherwise Tabelle averages, sorts and prints the
 * table.
 */
#include "turn/fate/sippe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/extrt.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "platform/runtime.h"
#include "turn/fate/neid.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Until Tabelle sorts the array, entry c-1 holds clan c; Nr keeps the clan number after sorting.
struct SippTyp {
  int32_t Mitglieder = 0;
  int32_t Landstrich = 0;  // fields controlled by free members
  int64_t Gollum = 0;      // sum, later average, of the members' envy points
  int32_t Nr = 0;
};

// The clan of tribe t, 0 for none or a number outside 1..SippenOg.
int32_t SippeVon(int32_t t) {
  const int32_t c = spi[t].Clan;
  // Clamping to MaxSippenOg keeps c-1 inside the fixed array.
  return c >= 1 && c <= std::min<int32_t>(Kfg.SippenOg, MaxSippenOg) ? c : 0;
}

void Aufloesen() {
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) spi[t].Clan = 0;
}

void Tabelle(std::array<SippTyp, MaxSippenOg>& Sipp, int32_t Sippenzahl, int32_t KontrollFelder) {
  for (SippTyp& s : Sipp)
    if (s.Mitglieder > 0) s.Gollum /= s.Mitglieder;
  Tauschsortierung(std::span<SippTyp>(Sipp), [](const SippTyp& i, const SippTyp& t) { return t.Gollum > i.Gollum; });
  const int32_t w = MindestDruckbreite();
  // The name column takes what the print width leaves after the other 36 columns. Names are cut
  // one character shorter so a blank always follows them.
  const auto Namensbreite = static_cast<uint8_t>(std::max(0, w - 36));
  const auto Namenslaenge = static_cast<std::size_t>(std::max(0, w - 37));
  MdZeile(AllCode, " ");
  MdZeile(AllCode, " .pa " + Strg(Sippenzahl + 2));
  MdZeile(AllCode, " " + Fettein + UnterEin + "Die Clan-Gollumtabelle" + UnterAus + ":" + Fettaus);
  MdZeile(AllCode, " Pl. Gollum   Nr. " + EndBlanks("Name", Namensbreite) + "Mitgl. Landstriche");
  int32_t Platz = 1;
  for (const SippTyp& s : Sipp) {
    if (s.Mitglieder <= 0) continue;
    const std::string Anteil =
        StrichStrg(s.Landstrich) + "/" + RealStrg(s.Landstrich * 100.0 / std::max(1, KontrollFelder), 2) + "%";
    MdZeile(AllCode, " " + EndBlanks(Strg(Platz), 4) + EndBlanks(StrInt(s.Gollum), 9) + EndBlanks(Strg(s.Nr), 4) +
                         EndBlanks(Cut(Sibn(s.Nr, Nominativ, false), Namenslaenge), Namensbreite) +
                         EndBlanks(StrichStrg(s.Mitglieder), 7) + EndBlanks(Anteil, 11));
    ++Platz;
  }
}

}  // namespace

void Sippenpruefung() {
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    const int32_t c = SippeVon(t);
    // Only clan members that exist and are human-led keep their clan.
    if (c == 0 || (Existenz(t) && LiesSpSch(t, Menschschalter))) continue;
    MdZeile(AllCode, " " + FullSbn(t, Nominativ) + " ist ab sofort kein Mitglied des Clans " +
                         Sibn(c, Nominativ, true) + " mehr.");
    spi[t].Clan = 0;
  }
  std::array<SippTyp, MaxSippenOg> Sipp{};
  for (int32_t c = 1; c <= MaxSippenOg; ++c) Sipp[static_cast<std::size_t>(c - 1)].Nr = c;
  int32_t Sippenzahl = 0;
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    const int32_t c = SippeVon(t);
    if (c == 0) continue;
    SippTyp& s = Sipp[static_cast<std::size_t>(c - 1)];
    // Sippenzahl counts the clans that have at least one member.
    if (s.Mitglieder == 0) ++Sippenzahl;
    s.Mitglieder += 1;
    s.Gollum += spi[t].Gollumpunktzahl;
  }
  int32_t KontrollFelder = 0;
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    const FeldTyp& F = feld[f];
    if (F.Spielernr != 0) continue;
    const int32_t h = F.Kontrolleur;
    // A field where no tribe lives counts for the clan of a free controlling member whether it is
    // habitable or not. Only habitable fields count toward KontrollFelder.
    if (IsTribeNumber(h) && SippeVon(h) > 0 && spi[h].Oberherr <= 0)
      Sipp[static_cast<std::size_t>(SippeVon(h) - 1)].Landstrich += 1;
    if (Bewohnbar(F.Terrainart)) ++KontrollFelder;
  }
  if (Sippenzahl == 0) return;
  const int32_t E = Echtspielerzahl();
  for (const SippTyp& s : Sipp) {
    // The products are 64-bit. A clan wins with three quarters of the real players, e.g. 6 of 8,
    // since 24 >= 24. Only the first such clan in number order is taken.
    if (4 * int64_t{s.Mitglieder} < 3 * int64_t{E}) continue;
    MdZeile(AllCode, " " + Fettein + "Die Clans werden aufgelöst, denn dem Clan " + Sibn(s.Nr, Nominativ, true) +
                         " gehören " + Strg(s.Mitglieder) + " von " + Strg(E) + " Echtspielern an." + Fettaus);
    for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
      const int32_t c = SippeVon(t);
      // Tribes without a clan survive; only members of the other clans die.
      if (!Existenz(t) || c == 0 || c == s.Nr) continue;
      MdZeile(t, " Ihr gehört leider nicht zum siegreichen Clan und scheidet daher aus.");
      BringeSpielerUm(0, t, "CLANTOD");
    }
    Aufloesen();
    return;
  }
  // Three quarters rounded down, at least 1. Example: 10 fields give 7.
  const int32_t Grenze = std::max(1, 3 * KontrollFelder / 4);
  for (const SippTyp& s : Sipp) {
    if (s.Mitglieder <= 0 || s.Landstrich < Grenze) continue;
    MdZeile(AllCode, " " + Fettein + "Die Clans werden aufgelöst, denn der Clan " + Sibn(s.Nr, Nominativ, true) +
                         " kontrolliert " + Strg(s.Landstrich) + " von " + Strg(KontrollFelder) +
                         " Landstrichen." + Fettaus);
    Aufloesen();
    return;
  }
  Tabelle(Sipp, Sippenzahl, KontrollFelder);
}

}  // namespace gub
