/*
 * Fills every table at its maximum size with values that change from index to index through small
 * modulo formulas, so a written and reread game can be checked record by record. Tribes are placed
 * after the fields are filled, so they overwrite the Spielernr and Kontrolleur of each home field.
 */
#include "support/largest_game.h"

#include <string>

#include "game/dekl.h"

namespace gub::test {

void MakeLargestGame() {
  ResetGameTables();
  Kfg.Breit = Maxbreit;
  Kfg.Hoch = Maxhoch;
  Kfg.FeldOg = Maxfeldog;
  Kfg.SpielerOg = MaxspielerOg;
  Kfg.SippenOg = MaxSippenOg;
  Kfg.AuftragOg = MaxAuftrag;
  bool ok = false;
  PrepareHeap(Kfg.FeldOg, Kfg.SpielerOg, ok);
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& x = feld[f];
    x.Landname = "Das weite Land|GWeiten Landes Nummer " + std::to_string(f);
    // f % Terrainzahl + 1 cycles through 1..Terrainzahl and never gives 0.
    x.Terrainart = static_cast<uint8_t>(f % Terrainzahl + 1);
    // f % 7 gives 1.0 to 2.5 in steps of 0.25; for example f = 10 gives 1.75.
    x.Gubhortqualitaet = 1.0 + (f % 7) * 0.25;
    x.Soldaten = 1000 + f;
    x.Moral = static_cast<uint8_t>(f % 100);
    for (int i = 1; i <= Grundprodzahl; ++i) x.Prodstaette[i] = static_cast<int16_t>(f % 40);
    x.Schalter.Bytes[0] = static_cast<uint8_t>(f);
  }
  for (int s = 1; s <= Kfg.SpielerOg; ++s) {
    SpielerTyp& x = spi[s];
    x.Spielernr = static_cast<int16_t>(s);
    // Tribe 3 lives on field 21; this requires 7 × SpielerOg to be no more than FeldOg.
    x.Feldnr = static_cast<int16_t>(s * 7);
    feld[x.Feldnr].Spielernr = x.Spielernr;
    feld[x.Feldnr].Kontrolleur = x.Spielernr;
    x.Spielername = "Häuptling Großmaul|GGroßmauls der " + std::to_string(s) + ".";
    x.Gold = 123456 + s;
    for (int i = 1; i <= Prodzahl; ++i) x.PV[i] = 1000 * i + s;
    for (int i = 1; i <= Prodzahl; ++i) x.Preisprofil[i] = static_cast<uint8_t>(80 + i);
    x.Bauern = 50000 + s;
    x.Erzmagier.Name = "Zauberer Nummer " + std::to_string(s);
    x.Schalter.Bytes[0] = 1;
  }
  // The first two values cycle with the slot number (a % 1024 and a % 14); the remaining values
  // are the same in every slot.
  for (int a = 1; a <= Kfg.AuftragOg; ++a) all.Auftrag[a] = {a % 1024, a % 14, 5, 7, 9, 0};
  for (int i = 1; i <= Prodzahl; ++i) {
    all.MarktFaktor[i] = 0.75 + i * 0.01;
    all.VerkVerh[i] = 1.0;
  }
  for (int c = 1; c <= Kfg.SippenOg; ++c) all.ClanName[c] = "Clan der Füchse " + std::to_string(c);
  FeldImSpeicher = true;
}

}  // namespace gub::test
