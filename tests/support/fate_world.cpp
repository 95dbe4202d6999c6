/*
 * Sets up a fixture for the fate and spell phases. SetUp installs the fate topics before the base
 * SetUp and keeps their directory, then loads random names; BuildWorld also reads the shipped
 * spell table. Cast builds a Zauberkontext for a target field and runs Zauberwirkung; Draws, With
 * and RunCasts script the random draws so each case takes known branches. TopicsText, GrinLine and
 * FrownLine build expected topic texts and message lines.
 */
#include "support/fate_world.h"

#include "game/dekl.h"
#include "game/namgen.h"
#include "game/rout1.h"
#include "game/texttab.h"
#include "platform/keyboard.h"

namespace gub::test {

namespace {

// One line per keyword the fate phases explain: the keyword and its
// parameters.
const char* const kFateTopics =
    "@Keinen solchen Befehl\nKein Befehl &1\n"
    "@Djihad\nDjihad-Text\n"
    "@Audienzrang\nRang &1\n"
    "@SG klappt nicht\nMißlungen bei &1 Prozent\n"
    "@DEDIZUZA HÖLLENZWANG\nDedizuza\n"
    "@Schweinepriester\nText 27\n"
    "@Gubhort-Ex\nText 37\n"
    "@Rosa Wolke\nText 45\n"
    "@Kugelblitz\nText 46\n"
    "@Todesstrahl\nText 81\n"
    "@Audienz\nText 28\n"
    "@Glocke\nText 74\n"
    "@Orden\nOrden-Text\n"
    "@Ordensverleihung\nOrden: &1\n"
    "@Killfaktor\nKillfaktor-Text\n"
    "@Kurzkillfaktor\nFaktor &1\n";

std::string DataDir() { return std::string(GUB_SOURCE_DIR) + "/data"; }

}  // namespace

void FateTest::SetUp() {
  topics_ = std::make_unique<ExplanationFile>(kFateTopics);
  // topicDir_ holds the scratch directory set by the ExplanationFile, so BuildWorld can return to
  // it after reading the spells.
  topicDir_ = GubProgrammPfad;
  HandlerCaseTest::SetUp();
  InitZufallsnamen(DataDir() + "/GUBNAMEN");
}

void FateTest::TearDown() {
  // Tears down in reverse: the scripted draws are cleared, then the name generator and the base
  // are reset. Dropping the topics file comes last and restores the program directory.
  ScriptRandom({});
  NamGenUnitInit();
  HandlerCaseTest::TearDown();
  topics_.reset();
}

void FateTest::BuildWorld() {
  HandlerCaseTest::BuildWorld();
  // GUBSPELL is read from the source data directory; failing to read it is a ProgramError.
  GubProgrammPfad = DataDir();
  bool ok = false;
  Spellseinlesen(ok);
  if (!ok) ThrowProgramError("FateTest: GUBSPELL not read");
  GubProgrammPfad = topicDir_;
  AutoName = true;
}

Zauberkontext FateTest::Context(int spell, int ziel, int spmn, int sp) {
  Zauberkontext z;
  z.Zauberdurchgang = 1;
  z.sp = sp;
  z.CastedSpell = spell;
  z.Ziel = ziel;
  z.spmn = spmn;
  z.Zsp = feld[ziel].Kontrolleur;
  z.KontrolliertesZiel = z.Zsp > 0;
  // The target counts as a home field only when its controller's Feldnr is the target; an
  // uncontrolled field has Zsp 0 and neither flag.
  z.Stammziel = z.Zsp > 0 && spi[z.Zsp].Feldnr == ziel;
  return z;
}

void FateTest::Cast(int spell, int ziel, int spmn, int sp) {
  Zauberwirkung(Context(spell, ziel, spmn, sp));
}

void FateTest::Draws(std::vector<double> draws, std::size_t zeros) {
  // Draws({0.3}, 50) scripts 0.3 followed by 50 zeros.
  draws.insert(draws.end(), zeros, 0.0);
  ScriptRandom(draws);
}

std::function<void()> FateTest::With(std::vector<double> draws, std::function<void()> more) {
  // The lambda holds its own copies of draws and more, so it can run after With returns.
  return [draws, more] {
    Draws(draws, 50);
    if (more) more();
  };
}

void FateTest::RunCasts(const std::vector<CastCase>& table) {
  for (const CastCase& c : table) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh world with 50 zero draws, which prepare may replace before the
    // cast; then the lines are compared and check runs.
    BuildWorld();
    Draws({}, 50);
    if (c.prepare) c.prepare();
    Cast(c.spell, c.ziel, c.spmn);
    EXPECT_EQ(TakeLines(), c.lines);
    if (c.check) c.check();
  }
}

std::string TopicsText(const std::vector<Topic>& topics, bool bracketed) {
  std::string text;
  for (const Topic& t : topics) {
    text += std::string("@") + t.keyword + "\n";
    // {"Rute", 1} bracketed gives "@Rute\n[Rute] &1\n", and unbracketed gives "@Rute\nRute &1\n".
    text += bracketed ? std::string("[") + t.keyword + "]" : std::string(t.keyword);
    for (int i = 1; i <= t.parameters; ++i) text += " &" + std::to_string(i);
    text += "\n";
  }
  return text;
}

// The tribe number, a blank and the Grins text; FrownLine does the same with Heul.
std::string GrinLine(int sp) { return std::to_string(sp) + " " + Grins; }
std::string FrownLine(int sp) { return std::to_string(sp) + " " + Heul; }

}  // namespace gub::test
