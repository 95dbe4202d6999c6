/*
 * Builds the warfare test world on top of the economy world. It adds an in-memory explanation file
 * of the army phase's topics and puts every army in class 1. The supporter and campaign tables are
 * rebuilt with each world. The file is made once in SetUp and survives repeated BuildWorld calls,
 * and each of those calls points GubProgrammPfad at it and resets the cached explanations. The
 * helpers write a field's army or campaign directly, and HasLine and HasRun search message lines.
 */
#include "support/warfare_world.h"

#include <algorithm>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "turn/warfare/heer.h"
#include "turn/warfare/staerke.h"

namespace gub::test {

namespace {

// The keywords of the army phase, with their parameters.
const char* const kWarfareTopics =
    "@Orden\nOrden-Text\n"
    "@Ordensverleihung\nOrden: &1\n"
    "@Kriegstrommel\nTrommel-Text\n"
    "@Zombiemeister\nZombies &1\n"
    "@Unheilige Lanze abgenommen\nLanze genommen &1 &2\n"
    "@Gegner hat Lanze\nGegnerlanze\n"
    "@Eure Lanze wird aktiv\nLanze aktiv\n"
    "@Gegnerlanze ist läppisch\nGegnerlanze läppisch\n"
    "@Eure Lanze ist läppisch\nLanze läppisch\n"
    "@Druufelbatz erleiden\nBatz erlitten &1\n"
    "@Druufelbatz austeilen\nBatz ausgeteilt &1\n"
    "@Koloß hat Monster zerlegt\nKoloß zerlegt &1 &2\n"
    "@Euer Monster niedergekämpft\nMonster weg &1 &2\n"
    "@Unterstützermonster niedergekämpft\nHelfermonster weg &1 &2\n"
    "@Divozu Vurerid schützen\nVurerid\n"
    "@Bitgub ausgenutzt\nAusgenutzt &1\n"
    "@Bitgub fies ausgenutzt\nFies &1 &2\n"
    "@Ihr verliert Goldbörse\nBörse an &1\n"
    "@Ihr erhaltet Goldbörse\nBörse von &1\n"
    "@Magische Börse\nBörse erklärt\n"
    "@Keine Plünderungsgelegenheit\nKeine Plünderung\n"
    // the marches
    "@Zusatzschirm\nZusatzschirm\n"
    "@Goldbörsenfeld\nBörsenfeld\n"
    "@Anfang Brask und Edrin\nBrask seit &1\n"
    "@Lachend: Brask und Edrin\nBrask lacht &1\n"
    "@Helfend: Brask und Edrin\nBrask hilft\n"
    "@Moddergolem\nModdergolem &1\n"
    "@See: Verschreckte Soldaten\nSee 1 &1\n"
    "@See: Trance\nSee 2\n"
    "@See: Übel\nSee 3\n"
    "@See: Natter\nSee 4\n"
    "@See: Magier\nSee 5\n"
    "@See: Gutnymphe\nSee 6\n"
    "@See: Schlechtnymphe\nSee 7\n"
    "@See: Katapulte\nSee 8 &1\n"
    "@See: Ghidsch\nSee 9 &1 &2\n"
    "@See: Nixe\nSee 10 &1 &2\n"
    "@See: Stein der Weisen\nSee 11 &1\n"
    "@See: Wissenschaftler\nSee 12 &1\n"
    "@See: Flaschenpost\nSee 13\n"
    "@See: Starker Nöck\nSee 14\n"
    // sieges, expulsion, support and moloch
    "@Rute\nRute-Text\n"
    "@Killfaktor\nKillfaktor-Text\n"
    "@Kurzkillfaktor\nFaktor &1\n"
    "@A: Scheinfrosch und Razuve\nA-Frosch-Glocke &1\n"
    "@V: Scheinfrosch und Razuve\nV-Frosch-Glocke\n"
    "@A: Erfolgreicher Scheinfrosch\nA-Frosch &1\n"
    "@V: Erfolgreicher Scheinfrosch\nV-Frosch &1\n"
    "@Schirmwirkung\nSchirm &1\n"
    "@Plünderungsopfer-1\nGeplündert 1\n"
    "@Plünderungsopfer-2\nGeplündert 2\n"
    "@Plünderungsopfer-3\nGeplündert 3\n"
    "@Plünderungsopfer-4\nGeplündert 4\n"
    "@Erntestecken\nStecken\n"
    "@Zelvornischen Census austeilen\nCensus aus\n"
    "@Zelvornischen Census erleiden\nCensus erlitten\n"
    "@Mysterien vorstellen\nMysterien &1\n"
    "@Herbeiklappernder Eremit\nEremit &1\n"
    "@Mystische Einweihung\nEinweihung &1\n"
    "@Erfolgloser Mysterienbesuch\nErfolglos &1\n"
    "@Mystik-Formel\nFormel &1 &2\n"
    "@Schnapsmystik\nSchnaps &1\n"
    "@Eine andere magische Börse\nNoch eine Börse &1\n"
    "@Soldaten verstreuen sich\nVerstreut &1\n";

}  // namespace

void WarfareTest::SetUp() {
  EconomyTest::SetUp();
  // BuildWorld skips the explanation path while topics_ is null, so this call, made after the file
  // exists, is the one that points the explanations at it.
  topics_ = std::make_unique<ExplanationFile>(kWarfareTopics);
  BuildWorld();
}

void WarfareTest::TearDown() {
  // Clears any draws a test scripted, so the next test starts without leftover draws.
  ScriptRandom({});
  topics_.reset();
  // Warfare state goes first, then the economy fixture, the reverse of SetUp.
  ResetStaerke();
  EconomyTest::TearDown();
}

void WarfareTest::BuildWorld() {
  EconomyTest::BuildWorld();
  if (topics_) {
    // The text up to the last '/' is the file's directory: "dir/file" gives "dir".
    GubProgrammPfad = topics_->Path().substr(0, topics_->Path().rfind('/'));
    // Cached explanations are dropped, so the next lookup reads from the new path.
    ResetExplanations();
  }
  // Every field's army class is set before the tables below are built from the fields.
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) feld[f].HeerKlasse = 1;
  // Supporters are gathered first, then the campaign tables are built from this new world; Feldzug
  // later changes single fields.
  UnterstuetzerErfassen();
  Feldzugtabellen();
}

void WarfareTest::Heer(int32_t f, int32_t Soldaten, int32_t Soeldner, int32_t Verteidiger) {
  feld[f].Soldaten = Soldaten;
  feld[f].Soeldner = Soeldner;
  feld[f].Verteidiger = Verteidiger;
}

bool WarfareTest::HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// std::search finds the run only as consecutive lines; an empty run counts as found whenever lines
// is not empty.
bool WarfareTest::HasRun(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
  return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

void WarfareTest::Feldzug(int32_t f, int32_t Art, int32_t Ziel, int32_t Unterstuetzter) {
  // The values are cast to the record's widths: an 8-bit kind and a 16-bit target.
  feld[f].Feldzugart = static_cast<uint8_t>(Art);
  feld[f].Bewegungsziel = static_cast<int16_t>(Ziel);
  // The supporter goes through SetzeUnterstuetzter rather than a plain field write; 0 is the
  // default.
  SetzeUnterstuetzter(f, Unterstuetzter);
}

}  // namespace gub::test
