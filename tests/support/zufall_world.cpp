/*
 * Builds the random-event test world on the fate world. SetUp writes an explanation file from the
 * topic table before the fate fixture sets up. Every BuildWorld points the explanation path at
 * that file and forgets the tally. RunEvents runs a table of cases, scripting each case's draws
 * plus one sentinel, and afterwards checks that only the sentinel is left.
 */
#include "support/zufall_world.h"

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "game/tally.h"

namespace gub::test {

namespace {

// Keyword and number of parameters of every topic the random events and
// the routines they call explain.
const std::vector<Topic> kTopics = {
    {"Keinen solchen Befehl", 1}, {"Orden", 0}, {"Ordensverleihung", 1}, {"Killfaktor", 0},
    {"Kurzkillfaktor", 1}, {"Knipphals", 1}, {"Wieder Knipphals", 1},
    {"Pflugscharen zu Schwertern", 1}, {"Goldgeruch", 1}, {"Minister tauchen", 1},
    {"Riesennatter", 0}, {"Modellguillotinengub", 0}, {"Gierige Priester", 1},
    {"Zufallsglibber", 0}, {"Kaftanträgers Expensium", 0}, {"Haremsgubins Arkaneum", 0},
    {"Scheinwein", 0}, {"Fahrende Händler", 2}, {"Verlierende Reisende Riesen", 0},
    {"Roravoz beim Schweineaufblasen", 1}, {"Roravozs Training", 2}, {"Pagode", 2},
    {"Pagodenzusatz", 0}, {"Gnomische Katapulte", 1}, {"Illegale Schnapskarawane", 2},
    {"Experimentierende Konkubine", 1}, {"Schlangengruben-Rolle", 1},
    {"Divozu-Vurerid-Obelisk", 1}, {"Verweichlichte Bauerngubs", 4},
    {"Ausgesprochene Wohltat", 0}, {"Eisen zu Gold!", 0}, {"Radieschen", 0},
    {"Ins Natternblut gepinkelt", 1}, {"Natternlockspeise", 1}, {"Vampir", 2},
    {"Ökonomische Auguren", 0}, {"Zischende Nattern", 1},
};

}  // namespace

void ZufallTest::SetUp() {
  topics_ = std::make_unique<ExplanationFile>(TopicsText(kTopics, false));
  // The directory is taken before FateTest::SetUp, which has an explanation file of its own;
  // BuildWorld puts this directory back each time.
  topicDir_ = GubProgrammPfad;
  FateTest::SetUp();
}

void ZufallTest::TearDown() {
  // Teardown runs in the reverse order of SetUp.
  FateTest::TearDown();
  topics_.reset();
  ForgetTally();
}

void ZufallTest::BuildWorld() {
  FateTest::BuildWorld();
  // This runs after FateTest::BuildWorld, so this topic directory is the one in effect for the
  // case.
  GubProgrammPfad = topicDir_;
  ResetExplanations();
  ForgetTally();
}

void ZufallTest::RunEvents(const std::function<void()>& event, const std::vector<EventCase>& table) {
  for (const EventCase& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    if (c.prepare) c.prepare();
    std::vector<double> draws = c.draws;
    // Draws {0.3, 0.9} become {0.3, 0.9, 0.5}. An event taking two draws leaves 1; one taking
    // three leaves 0, and one taking one leaves 2. Each of the last two fails the check below.
    draws.push_back(0.5);  // a sentinel no event may take
    ScriptRandom(draws);
    event();
    EXPECT_EQ(TakeLines(), c.lines);
    // The literal is unsigned to match the count's type.
    EXPECT_EQ(ScriptedRandomLeft(), 1u) << "draws taken other than scripted";
    if (c.check) c.check();
  }
}

}  // namespace gub::test
