/*
 * Gives each console test its own temporary program and game directories, with the shipped data
 * files copied in and the game directory current. SetUp resets the game tables, print variables,
 * tool and name generator state, then saves and switches the program and working directories.
 * TearDown switches them back and resets the same state again, so no test sees another's globals.
 */
#include "support/console_fixture.h"

#include <filesystem>

#include "game/dekl.h"
#include "game/namgen.h"
#include "game/prvar.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/game_world.h"
#include "ui/stztool.h"

namespace gub::test {

void ConsoleTest::SetUp() {
  TempDirTest::SetUp();
  namespace fs = std::filesystem;
  fs::create_directory(Path("prog"));
  fs::create_directory(Path("spiel"));
  // Only regular files are copied; subdirectories of the data folder are skipped.
  for (const auto& e : fs::directory_iterator(std::string(GUB_SOURCE_DIR) + "/data")) {
    if (e.is_regular_file()) fs::copy_file(e.path(), fs::path(Path("prog")) / e.path().filename());
  }
  ResetGameTables();
  ResetPrVar();
  StzToolUnitInit();
  NamGenUnitInit();
  StandardKfgSetzen();
  GubProgrammPfad = Path("prog");
  Kfg.PfadSpielD = Path("spiel");
  // The old directories are saved before being changed so TearDown can put them back.
  oldProgramDir_ = platform::ProgramDirectory();
  platform::SetProgramDirectory(Path("prog"));
  oldDir_ = platform::GetDir();
  platform::ChDir(Path("spiel"));
}

void ConsoleTest::SmallWorld() {
  MakeSmallWorld();
  // StandardKfgSetzen resets the configuration, so the 4 × 4 = 16 fields, the 3 tribes and both
  // paths are set again after it.
  StandardKfgSetzen();
  Kfg.Breit = 4;
  Kfg.Hoch = 4;
  Kfg.FeldOg = 16;
  Kfg.SpielerOg = 3;
  GubProgrammPfad = Path("prog");
  Kfg.PfadSpielD = Path("spiel");
}

void ConsoleTest::TearDown() {
  // Restores in the reverse order of SetUp, and resets the command line to the bare "gub".
  platform::ChDir(oldDir_);
  platform::SetProgramDirectory(oldProgramDir_);
  platform::SetCommandLine({"gub"});
  ResetGameTables();
  ResetPrVar();
  StzToolUnitInit();
  NamGenUnitInit();
  TempDirTest::TearDown();
}

}  // namespace gub::test
