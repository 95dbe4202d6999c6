/*
 * Builds the test world for the feature unlocks, the riddle, the missions and the spies. SetUp
 * writes an explanation file from the keyword table before the base fixture starts. BuildWorld
 * points the program path at that file's directory. TearDown empties the scripted draws, then runs
 * the base teardown, and drops the file last. Expl formats the line that one of these explanations
 * writes.
 */
#include "schalter_welt.h"

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/fate_world.h"

namespace gub::test {

namespace {

// Keywords and how many parameter words each shows.
const std::vector<Topic> kThemen = {
    {"Keinen solchen Befehl", 1},
    {"Doppelextrabauern für Goldminen", 0},
    {"Knappe Zaubersprüche", 0},
    {"GG", 0},
    {"ZK", 0},
    {"ZF", 0},
    {"ZW2", 0},
    {"ZN", 0},
    {"ZW", 0},
    {"TD", 0},
    {"DS", 0},
    {"HK", 0},
    {"SU", 0},
    {"SU-Regelergänzung", 0},
    {"XL", 0},
    {"TS", 0},
    {"XP4", 0},
    {"VM", 0},
    {"Kohlrabi", 0},
    {"Kurz-Kohlrabi", 0},
    {"Magische Ringe", 0},
    {"Erzmagier", 4},
    {"D-Produkte", 0},
    {"D-Hinweis", 0},
    {"B-Produkte", 0},
    {"B-Hinweis", 0},
    {"C-Rätsel-1", 0},
    {"C-Rätsel-2", 1},
    {"C-Produkte", 0},
    {"C-Hinweis", 0},
    {"XR", 0},
    {"XR-Befehl", 0},
    {"Karren", 0},
    {"Labyrinth", 0},
    {"Boostkarawane", 0},
    {"Berater bestechen", 0},
    {"BB", 0},
    {"RP3-Auftrag", 4},
    {"TP wird teurer", 0},
    {"TP", 0},
    {"Goldminen in Stammeslandstrich", 0},
    {"EB2", 0},
    {"AV", 0},
    {"FA", 0},
    {"KA", 0},
    {"AZ", 0},
    {"Extrabauern für Goldminen", 0},
    {"Dauerspion", 0},
    {"Festung", 2},
    {"AL", 0},
    {"Müder Golem", 0},
    {"Sehr müder Golem", 0},
    {"Quicksee: Einleitung", 1},
    {"Quicksee", 0},
    {"Kurzquicksee", 0},
    {"Schlangengrube", 0},
    {"Goldmine", 0},
    {"Vodarevukontrolle abgegeben", 0},
    {"In Vodarevu gegenwärtig", 0},
    {"Vodarevu gefunden", 1},
    {"Vodarevu: lieblich", 0},
    {"Vodarevu: Schwuh", 0},
    {"Vodarevu: Pellin", 0},
    {"Vodarevu: Spechtel", 0},
    {"Vodarevu: verbrannt", 0},
    {"Vodarevu: IN Vorspann", 0},
    {"Vodarevu: IN Königin", 0},
    {"Vodarevu: IN Einbruch", 0},
    {"Vodarevu: IN Pellin sprechen", 0},
    {"Vodarevu: IN Abspann", 0},
    {"Vodarevu: Dreck ist Dreck", 0},
    {"Vodarevu: Ordenwärmer", 2},
    {"Auftrag Penetrator Caputis", 0},
    {"Elbenauftrag", 1},
    {"Blutzollauftrag", 1},
    {"Auftrag zurückgeben", 0},
    {"Ihr dachtet an Steintafel", 1},
    {"Zelvornischer Zensus", 0},
    {"Djihad", 0},
    {"Zombiemeister", 1},
};

}  // namespace

void SchalterWelt::SetUp() {
  // The file is created before the base SetUp runs. BuildWorld sets the program path only while
  // topics_ holds a file.
  topics_ = std::make_unique<ExplanationFile>(TopicsText(kThemen, true));
  HandlerCaseTest::SetUp();
}

void SchalterWelt::TearDown() {
  // Empties any draws a test scripted, so none of them carry into the base teardown.
  ScriptRandom({});
  HandlerCaseTest::TearDown();
  // The file is released only after the base teardown, so it outlives everything that teardown
  // does.
  topics_.reset();
}

void SchalterWelt::BuildWorld() {
  EconomyTest::BuildWorld();
  if (topics_) {
    const std::string path = topics_->Path();
    // Cuts the 12 characters of "/GUBEXPL.PHR" off the end of the file path, leaving its
    // directory: "/tmp/x/GUBEXPL.PHR" becomes "/tmp/x". This relies on Path ending in that name.
    GubProgrammPfad = path.substr(0, path.size() - std::string("/GUBEXPL.PHR").size());
  }
}

std::string Expl(int sp, const std::string& Begriff, const std::string& Parameter) {
  // Expl(2, "Erzmagier", "Abc 60 12 9") gives "2 [Erzmagier] Abc 60 12 9", and Expl(1, "ZK") gives
  // "1 [ZK]" with no trailing space.
  return std::to_string(sp) + " [" + Begriff + "]" + (Parameter.empty() ? "" : " " + Parameter);
}

}  // namespace gub::test
