/*
 * Builds a fresh game of computer-led tribes by running the new-game steps in order: tables reset,
 * default configuration, fixed seed 7, variables, and the spell table. Next it sets the map size
 * and tribe count and lets PrepareHeap size the tables from them, then initialises the fields, the
 * tribes and the game record before Zufallsauswahl places the tribes.
 */
#include "support/computer_game.h"

#include "app/eing.h"
#include "app/huell.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/prvar.h"
#include "game/rout1.h"
#include "game/texttab.h"
#include "platform/crt.h"
#include "ui/bastool.h"
#include "world/welt.h"

namespace gub::test {

void MakeComputerGame(int Breit, int Hoch, int Staemme) {
  ResetGameTables();
  StandardKfgSetzen();
  RandomSeed = 7;
  InitVar();
  bool ok = false;
  Spellseinlesen(ok);
  Kfg.Breit = static_cast<int16_t>(Breit);
  Kfg.Hoch = static_cast<int16_t>(Hoch);
  // The field count must be Breit * Hoch (4 × 10 gives 40) before PrepareHeap sizes the field
  // table from it.
  Kfg.FeldOg = static_cast<int16_t>(Breit * Hoch);
  Kfg.SpielerOg = static_cast<int16_t>(Staemme);
  Kfg.SippenOg = 4;
  Kfg.AuftragOg = 10;
  PrepareHeap(Kfg.FeldOg, Kfg.SpielerOg, ok);
  Felderinitialisierung();
  Spielerinitialisierung();
  Allinitialisierung();
  all.Spielnr = 7;
  all.Spielname = "Computerspiel";
  // The order file name is set before the random choice so the game record is complete at its
  // start values.
  all.Aktuellebefehlsdatei = OnlyFileName(GibBefNamen(NaechsteBefdatei, false));
  Zufallsauswahl();
  platform::ClrScr();
  FeldImSpeicher = true;
}

}  // namespace gub::test
