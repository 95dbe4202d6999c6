/*
 * Builds small game worlds for tests, with every field Ebene. MakeWorld resets the tables, sets
 * the sizes and has PrepareHeap make the records. PlaceTribe then writes a tribe and its home
 * field into those records, so it must come after MakeWorld. GameTest runs MakeSmallWorld in each
 * test's set-up, on top of a fresh screen and window stack.
 */
#include "support/game_world.h"

#include <string>

#include "game/dekl.h"
#include "ui/windows.h"

namespace gub::test {

void MakeWorld(int breit, int hoch, int tribes) {
  ResetGameTables();
  Kfg.Breit = Narrow<int16_t>(breit, "Breit");
  Kfg.Hoch = Narrow<int16_t>(hoch, "Hoch");
  // FeldOg is the count of fields, breit × hoch: 4 × 4 gives 16, so fields run 1..16.
  Kfg.FeldOg = Narrow<int16_t>(breit * hoch, "FeldOg");
  Kfg.SpielerOg = tribes;
  Kfg.AuftragOg = 16;
  bool ok = false;
  PrepareHeap(Kfg.FeldOg, tribes, ok);
  if (!ok) ThrowProgramError("MakeWorld: PrepareHeap refused");
  // Fields are numbered from 1, so the loop includes FeldOg itself.
  for (int f = 1; f <= Kfg.FeldOg; ++f) feld[f].Terrainart = Ebene;
  FeldImSpeicher = true;
}

void PlaceTribe(int sp, int f) {
  SpielerTyp& tribe = spi[sp];
  tribe.Spielernr = Narrow<int16_t>(sp, "sp");
  tribe.Feldnr = Narrow<int16_t>(f, "f");
  tribe.Spielername = "Stamm " + std::to_string(sp);
  feld[f].Spielernr = tribe.Spielernr;
  feld[f].Kontrolleur = tribe.Spielernr;
  feld[f].Landname = "Land " + std::to_string(f);
  SetzeSpSch(sp, Menschschalter);
}

void MakeSmallWorld() {
  MakeWorld(4, 4, 3);
  PlaceTribe(1, 1);
  PlaceTribe(2, 6);
  PlaceTribe(3, 16);
}

void GameTest::SetUp() {
  ScreenTest::SetUp();
  ResetWindows();
  MakeSmallWorld();
}

void GameTest::TearDown() {
  // Teardown runs in the reverse order of SetUp, so the game tables are back at their start values
  // before the screen fixture ends.
  ResetGameTables();
  ResetWindows();
  ScreenTest::TearDown();
}

}  // namespace gub::test
