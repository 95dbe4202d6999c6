/*
 * Sets up a fixture for the economy phases. SetUp installs an explanation file whose topics echo
 * their parameters, remembers the program directory that file set, and builds the world.
 * BuildWorld can run again per case of a table: it rebuilds the 6 × 6 world, puts the program
 * directory back, reopens the in-memory message file and restarts TakeLines. TakeLines hands out
 * only the message lines written since its last call. The static helpers change the built world:
 * they turn a tribe computer-led, add every world feature, add a tribe beyond the five, or run the
 * shipped syntax test on one order.
 */
#include "support/economy_world.h"

#include <utility>

#include "game/check.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "support/scratch_dir.h"
#include "turn/economy/jahresinit.h"

namespace gub::test {

namespace {

// One short line per keyword the economy phases explain: the number (&0)
// and the parameter words they pass.
const char* const kEconomyTopics =
    "@Keinen solchen Befehl\nKein Befehl &1\n"
    "@Orden\nOrden-Text\n"
    "@Ordensverleihung\nOrden: &1\n"
    "@Zauberspruch nicht vorhanden\nKein Spruch &1\n"
    "@Spruchrolle nicht vorhanden\nKeine Rolle &1\n"
    "@Ihr habt nicht\nNicht: &1 &2\n"
    "@Kein Stammeslandstrich\nKein Stammesland: &1 &2\n"
    "@GG erfolgreich\nGarotte gelungen\n"
    "@GG erlitten\nGarotte erlitten\n"
    "@Tempelplündern: Entsetzte Soldaten\nMoral &0\n"
    "@SU: Nicht genug Gold\nSU braucht &1 G\n"
    "@Schlachten: Zuwenig Schweine\nNur &0 Schweine\n"
    "@ZU-Fehler: Zu hoher Unterhalt\nHöchstens &1\n"
    "@ZU-Fehler: Zu niedriger Unterhalt\n&1 unter &2\n"
    "@ZU: Neuer Unterhalt\nSold &1\n"
    "@Unversorgte Soldaten flüchten\n&0 fliehen aus &1\n"
    "@Magierzuteilung\n&0 Magier für &1 G\n"
    "@Priesterzuteilung\n&0 Priester für &1 LE und &2 G\n"
    "@Abb Bauern: Normal\n&1 Bauern satt\n"
    "@Abb Bauern: Hunger\n&0 Bauern verhungern\n"
    "@Abb Bauern: Ruin\nRuin\n"
    "@Abb Bauern: Ruin an alle\n&1 wird &2\n"
    "@Abb: Sklaven\n&0 Sklaven satt\n"
    "@Kaufleute: Pflichtkauf der LEs\n&1 Kaufleute für &2 G\n"
    "@Abb: Kaufleute Mangelversorgung\n&0 LE für &1 G\n"
    "@Schlangengrube: Tribut\nGrube in &1 frißt &2 Sklaven\n"
    "@Schlangengrube: Zwangsbauern\nGrube in &1 frißt &0 Bauern\n"
    "@Nach den Abbuchungen\nNoch &1 LE und &2 G\n"
    "@Unerfülltes Angebot\nUnverkauft &0\n"
    "@Unerfüllte Nachfrage\nUngekauft &0\n"
    // Bribery, castles and recruiting
    "@BB: Wohnt kein Stamm\nNiemand in &1 &2\n"
    "@BB: Eigenbestechung\nEigen &1\n"
    "@BB: Bereits anders bestochen\nAnders &1\n"
    "@BB: Berater werden fies\nFies durch &1\n"
    "@BB: Vollzugsmeldung\nVollzug bei &1\n"
    "@Gelähmt\nGelähmt\n"
    "@Gelähmte entdecken BB\nEntdeckt BB\n"
    "@BB\nBefehl BB\n"
    "@Bestechungswarnung\nWarnung\n"
    "@Spielermitteilung: Enttrommeln\nTrommel still\n"
    // temples, harvest, submission
    "@TD - wenig Diamanten\nNur &0 Diamanten\n"
    "@Diamanten erfreuen Priester\n&0 Diamanten erfreuen\n"
    "@Tempelstrafe\nTempelstrafe\n"
    "@Minendiamanten\nDiamanten &1\n"
    "@Kurzminendiamanten\nKurz Diamanten &1\n"
    "@Minenring\nRing\n"
    "@Kurzminenring\nKurz Ring\n"
    "@Minenarkaneum\nArkaneum\n"
    "@Kurzminenarkaneum\nKurz Arkaneum\n"
    "@Unterwerfen nur unter Ruhmhafte\nZu wenig Ruhm: &1\n"
    "@Gelähmter Umzug\nGelähmt\n"
    "@Magier stacheln\nMN -&0\n"
    // magic and science levels
    "@VM weg\nVM verwirkt\n"
    // the island Vodarevu
    "@Wassermysterium\nMysterium\n"
    "@Schwuhschändung\nSchändung\n"
    "@Druufelbatz\nBatz\n"
    "@Pellinbrief\nBrief\n"
    "@Napfkuchen\nKuchen\n"
    "@VodarevuBrennt\nBrand\n"
    "@XR-Befehl\nXR\n"
    // exports, caravans, production sites, secondary products
    "@Ringe im Vulkan: Basistext\nRinge in &1\n"
    "@CH-Befehl\nCH frei\n"
    "@CH-Verzückung\nVerzückt über &1\n"
    "@Ringe im Vulkan: Geschmeide\nGeschmeide &1\n"
    "@RP3\nSalz geliefert\n"
    "@Eigenkarawane\nEigen &1\n"
    "@KW: Zuwenig Gold für Wachen\nWachen &1\n"
    "@KW: Zuviel Warengold\nZuviel &1 &2 &3 &4\n"
    "@BoostKW: Zuviel Warengold\nBoost zuviel &1 &2 &3 &4\n"
    "@Selbstüberfallene Karawane\nSelbst\n"
    "@Hinterhalt: Vollzug\nBeute &1 von &2\n"
    "@VP: Bevölkerungskrise\nKrise &1\n"
    "@Labyrinth gebaut\nLabyrinth\n"
    "@Ring Allwissend\nAllwissend\n"
    "@Ring Evermage\nEvermage\n"
    "@Ring Goldnatter\nGoldnatter\n"
    "@Ring Heinzelmann\nHeinzelmann &1 &2 &3\n"
    "@Ring Immerscharf\nImmerscharf\n"
    "@Ring Erdenformer\nErdenformer\n";

}  // namespace

void EconomyTest::SetUp() {
  GameTest::SetUp();
  // The ExplanationFile points GubProgrammPfad at its scratch directory; programDir_ keeps that
  // path for BuildWorld.
  topics_ = std::make_unique<ExplanationFile>(kEconomyTopics);
  programDir_ = GubProgrammPfad;
  BuildWorld();
}

void EconomyTest::BuildWorld() {
  // 6 × 6 gives 36 fields and 5 tribes; the tribes go to kHome's fields 1, 8, 15, 22 and 36.
  MakeWorld(6, 6, 5);
  for (int f = 1; f <= Kfg.FeldOg; ++f) feld[f].Landname = "Land " + std::to_string(f);
  for (int sp = 1; sp <= 5; ++sp) PlaceTribe(sp, kHome[sp]);
  all.Zugnr = 10;
  RandomSeed = 20261215;
  // Restored on every rebuild, because a case may have changed the program directory.
  GubProgrammPfad = programDir_;
  MdImSpeicherOeffnen();
  // The message file is fresh, so the next TakeLines starts at its first line.
  taken_ = 0;
}

void EconomyTest::TearDown() {
  topics_.reset();
  GameTest::TearDown();
}

std::vector<std::string> EconomyTest::TakeLines() {
  const std::vector<std::string>& all = MdZeilen();
  std::vector<std::string> lines(all.begin() + static_cast<long>(taken_), all.end());
  taken_ = all.size();
  return lines;
}

void EconomyTest::MakeComputerLed(int sp) {
  LoescheSpSch(sp, Menschschalter);
  LoescheSpSch(sp, Druckschalter);
}

void EconomyTest::CompleteWorld() {
  // Fields 2 up to MystikOg() + 1 become mystic fields; fields 30 to 33 take the snake pit, gold
  // mine, gold exchange and Vodarevu, so the world needs at least 33 fields.
  for (int f = 2; f < 2 + MystikOg(); ++f) SetzeFeldSch(f, MystikfeldWa);
  SetzeFeldSch(30, SchlangengrubenSch);
  SetzeFeldSch(31, GoldminenSch);
  SetzeFeldSch(32, GoldboersenSch);
  SetzeAllSch(Goldboerseninitialisiert);
  SetzeAllSch(HeeresklassenEingefuehrt);
  SetzeAllSch(NeuesWNLevelFormat);
  all.VodarevuOrt = 33;
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp)
    for (int i = 1; i <= Prodzahl; ++i) spi[sp].Preisprofil[i] = 100;
  for (int i = 1; i <= Prodzahl; ++i) all.MarktFaktor[i] = 1.0;
}

void EconomyTest::AddTribe(int sp, int f) {
  // Only a larger sp grows the table. The existing records are copied in order, and the vector is
  // padded with default SpielerTyp records up to sp entries.
  if (sp > Kfg.SpielerOg) {
    std::vector<SpielerTyp> records;
    for (int i = 1; i <= Kfg.SpielerOg; ++i) records.push_back(spi[i]);
    records.resize(static_cast<std::size_t>(sp));
    spi.Adopt(std::move(records));
    Kfg.SpielerOg = sp;
  }
  PlaceTribe(sp, f);
}

int16_t EconomyTest::ShippedSyntax(const std::string& order) {
  ScratchDir dir;
  // The block header for tribe 1 of game 11, turn 5, followed by the single order line.
  dir.Put("ORDERS", "#BEF 5 11 1\n" + order + "\n");
  const std::string programDir = GubProgrammPfad;
  // FileTesting reads the shipped syntax files from the source data directory; the previous path
  // is restored afterwards. The code stays -1 if FileTesting does not set it, and the line number
  // is not returned.
  GubProgrammPfad = std::string(GUB_SOURCE_DIR) + "/data";
  int16_t code = -1;
  int32_t line = -1;
  FileTesting(dir.Path("ORDERS"), code, line);
  GubProgrammPfad = programDir;
  return code;
}

}  // namespace gub::test
