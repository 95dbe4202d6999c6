// The demo game through two whole turns of the phase table, run twice from
// the same state with the same seed and clock: the message file and the
// saved state of each year come out byte for byte the same. The human-led
// tribes of the copy are equipped for the army, spell and fate orders that
// each block carries, so that every phase of the year has work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/proc.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/ldsav.h"
#include "game/md.h"
#include "game/prvar.h"
#include "game/rout1.h"
#include "game/texttab.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/game_world.h"
#include "support/scratch_dir.h"
#include "turn/economy/einlesen.h"
#include "ui/bastool.h"

namespace gub {
namespace {

class DemoTwoTurnsTest : public test::GameTest {
 protected:
  void TearDown() override {
    platform::SetTestTime(std::nullopt);
    GameTest::TearDown();
  }
};

struct Outcome {
  std::vector<std::string> messages;  // the message file of each year
  std::vector<std::string> states;    // the state file saved after each year
  std::vector<std::string> lines;     // the message lines of both years
  std::vector<std::string> headings;  // the headings of the phases as they ran
};

// The human-led tribes 1..4 of the demo, each with the home of the next one
// as the target of its orders against another tribe.
int Naechster(int sp) { return sp % 4 + 1; }

// What the orders need: the gates of the late orders, an archmage, the
// right to a holy war, three spells with the magic, magicians and snake
// blood to cast them and write a scroll, a second castle left of the home;
// tribe 2 serves tribe 1, so that the overlord list has a line.
void Ausstatten() {
  for (int sp = 1; sp <= 4; ++sp) {
    SpielerTyp& S = spi[sp];
    for (TribeSwitch s : {HKSchalter, ZFSchalter, ZKSchalter, ErzmagierSch, RuteZelvorns,
                          KenntExtraLargeSch, ExtraLargeSch})
      SetzeSpSch(sp, s);
    S.Erzmagier.Angriff = 5;
    S.Erzmagier.Verteidigung = 5;
    S.Erzmagier.Name = "Merlinus";
    S.Djihad = 1;
    S.MN = 60;
    S.Magier = 5;
    S.PV[NatternblutCode] = 20;
    S.Spruch[1] = 3;
    S.Spruch[2] = 4;
    S.Spruch[3] = 6;
    S.Gold = 20000;
    FeldTyp& Burg = feld[S.Feldnr - 1];
    Burg.Kontrolleur = static_cast<int16_t>(sp);
    Burg.Burgklasse = 1;
  }
  spi[2].Oberherr = 1;
  spi[1].UnterhZahl = 1;
}

// The demo's orders for year n: its own file with the headers' year changed,
// and behind each header a few orders of the later economy phases, an army's
// gold raid to the field below the home, and orders of the spell and fate
// phases, so that they run on the demo's tribes too.
std::string OrdersOfYear(const std::string& orders, int n) {
  std::string out;
  std::size_t pos = 0;
  while (pos < orders.size()) {
    std::size_t end = orders.find('\n', pos);
    if (end == std::string::npos) end = orders.size();
    std::string line = orders.substr(pos, end - pos);
    out += (line.rfind("#BEF 1 1 ", 0) == 0 ? "#BEF 1 " + std::to_string(n) + line.substr(8) : line) +
           "\n";
    if (line.rfind("#BEF 1 1 ", 0) == 0) {
      const int sp = StringWert(line.substr(9));
      const int h = spi[sp].Feldnr;
      const std::string home = std::to_string(h), left = std::to_string(h - 1),
                        below = std::to_string(h + Kfg.Breit),
                        target = std::to_string(spi[Naechster(sp)].Feldnr);
      for (const std::string& order : std::vector<std::string>{
               "LA", "KV 5", "RB 1", "PH 11 2 14 3", "MR", "TE 150", "TP " + home, "AN " + home,
               "PJ " + home, "HB " + home + " 10 0 1 " + below, "OH " + below + " 5",
               "HV " + home + " " + left + " 10", "KR " + target, "ZZ 3 0", "ZZ 4 0", "TF " + home,
               "TS " + target, "LU " + home + " 1", "DJ " + target, "DR " + home + " 100", "DT 100",
               "SG 6 1", "CH " + target, "WZ 1234", "ED " + target + " 2 2", "AZ", "EM 0",
               "HK " + target, "RU " + target, "SW " + target + " 1", "XL", "ZF", "ZK",
               "SP " + target + " 100"})
        out += order + "\n";
    }
    pos = end + 1;
  }
  return out;
}

// The headings of the army phase and of the magic and fate phases, in
// their order.
const std::vector<std::string> kSpaetePhasen = {
    "* Heeresbewegungen",
    "* Gubhorte einrichten", "* Heere verlegen", "* Krone des Todes",
    "* Zaubersprüche der normalen Art", "* Kugelblitze", "* Ring Erdenformer (TF)",
    "* Tönerne Schlange", "* Laternenumzüge", "* Djihads ausrufen", "* Djihads überwachen",
    "* Drache", "* Zaubersprüche auffüllen", "* Spruchrollen basteln", "* Charisma ausspielen",
    "* C-Produkt-Rätsel lösen", "* Erzmagier", "* Aufträge zurückgeben", "* Zufallsereignisse",
    "* Vulkanausbruch", "* Empören", "* Auftrag Unterwerfe A", "* Auftrag Blutzoll",
    "* Schädelamulett", "* HK-Befehl", "* Rute Zelvorns", "* Streikwurzel", "* XL-Befehl",
    "* Schalter stellen", "* Was der Dedizuza erzählt", "* Zelvornereignisse",
    "* Ränge korrigieren", "* ZF-Befehl", "* ZK-Befehl", "* Spionage", "* Zinsen zahlen",
    "* Gollumtabelle ermitteln", "* Heeresstatus feststellen; Söldnerpreise festlegen",
    "* Sippenprüfung", "* Sieger feststellen", "* Temporärschalter zurücksetzen"};

// The index of the first line that begins with one of the texts and ends
// with the end; the number of lines when there is none.
std::size_t FirstLine(const std::vector<std::string>& lines, const std::vector<std::string>& begins,
                      const std::string& end = "") {
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (const std::string& b : begins)
      if (lines[i].rfind(b, 0) == 0 && lines[i].size() >= b.size() + end.size() &&
          lines[i].compare(lines[i].size() - end.size(), end.size(), end) == 0)
        return i;
  return lines.size();
}

std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0, end; pos < file.size(); pos = end + 1) {
    end = file.find('\n', pos);
    if (end == std::string::npos) end = file.size();
    lines.push_back(file.substr(pos, end - pos));
  }
  return lines;
}

// Two turns as the turn driver runs them after its tests: the message file
// of the new year opened with its first line, phases 1 to 126, the turn
// number raised and the state saved, the message file closed.
Outcome TwoTurns() {
  test::ScratchDir dir;
  const std::string demo = std::string(GUB_SOURCE_DIR) + "/demo/";
  dir.Put("S001Z000.GUB", test::ScratchDir::Read(demo + "S001Z000.GUB"));
  // The program directory's files the turn reads: the explanations, the
  // spell table and the phrase lists, read as the start-up reads them.
  for (const char* name : {"GUBEXPL.PHR", "GUBSPELL", "GUBVONWA", "GUBVONGE", "GUBVONSU", "GUBZVON",
                           "GUBKWVON", "GUBXPVon", "GUBTODE", "GUBCVON", "GUBSPVON"})
    dir.Put(name, test::ScratchDir::Read(std::string(GUB_SOURCE_DIR) + "/data/" + name));
  platform::SetTestTime(platform::DateTime{2026, 12, 15, 10, 30, 0, 0, 2});
  StandardKfgSetzen();
  GubProgrammPfad = dir.dir();
  bool ok = false;
  for (void (*lesen)(bool&) : {Spellseinlesen, Bewegungsvonseinlesen, ZaubiVonseinlesen, KWVonseinlesen,
                               XPVonseinlesen, TodeVonsEinlesen, Schimpfeinlesen, Spionvonseinlesen}) {
    lesen(ok);
    EXPECT_TRUE(ok);
  }
  LowLevelLoad(dir.Path("S001Z000.GUB"), ok, false);
  EXPECT_TRUE(ok);
  Ausstatten();
  const std::string orders = test::ScratchDir::Read(demo + "S001Z001.BEF");
  dir.Put("S001Z001.BEF", OrdersOfYear(orders, 1));
  dir.Put("S001Z002.BEF", OrdersOfYear(orders, 2));
  Kfg.PfadSpielD = dir.dir();
  AutoName = true;
  RandomSeed = 20261215;
  Outcome out;
  for (int year = 1; year <= 2; ++year) {
    all.Aktuellebefehlsdatei = "S001Z00" + std::to_string(year) + ".BEF";
    LoescheAllSch(ZugNummerIstKorrekt);
    Phasentabelle[0].Routine();
    Phasentabelle[1].Routine();
    const std::string meldungen = GibMeldNamen();
    MdOeffnen(meldungen);
    EXPECT_TRUE(MdOffen());
    MdErsteZeile(all.Zugnr + 1);
    EinlesenMeldungenNachreichen();
    for (int nr = 3; nr <= Phasenzahl; ++nr) {
      const Phase& phase = Phasentabelle[static_cast<std::size_t>(nr - 1)];
      EXPECT_EQ(phase.Nr, nr);
      if (year == 1) out.headings.push_back(phase.Ueberschrift);
      phase.Routine();
    }
    all.Zugnr += 1;
    SetzeAllSch(ZugNummerIstKorrekt);
    LowLevelSave(GibSpieldateinamen(), ok);
    EXPECT_TRUE(ok);
    MdSchliessen();
    EXPECT_EQ(platform::IOResult(), 0);
    out.states.push_back(test::ScratchDir::Read(GibSpieldateinamen()));
    out.messages.push_back(test::ScratchDir::Read(meldungen));
  }
  for (const std::string& file : out.messages)
    for (const std::string& line : Lines(file)) out.lines.push_back(line);
  return out;
}

TEST_F(DemoTwoTurnsTest, TheSameSeedAndClockGiveTheSameTurns) {
  const Outcome first = TwoTurns();
  const Outcome second = TwoTurns();
  ASSERT_EQ(first.messages.size(), 2u);
  ASSERT_EQ(second.messages.size(), 2u);
  for (std::size_t year = 0; year < 2; ++year) {
    SCOPED_TRACE(year + 1);
    EXPECT_FALSE(first.states[year].empty());
    EXPECT_TRUE(first.states[year] == second.states[year]);
    EXPECT_TRUE(first.messages[year] == second.messages[year]);
    // Each message file begins with 9997 and its turn number.
    EXPECT_EQ(first.messages[year].rfind("9997 " + std::to_string(year + 1) + "\n", 0), 0u);
  }
  EXPECT_EQ(first.lines, second.lines);  // shows the first line that differs
  // Phases 3 to 126 ran in order, the army phase and the magic and fate
  // phases under their headings.
  ASSERT_EQ(first.headings.size(), static_cast<std::size_t>(Phasenzahl - 2));
  EXPECT_EQ(first.headings[76 - 3], kSpaetePhasen[0]);
  EXPECT_EQ(std::vector<std::string>(first.headings.begin() + (87 - 3), first.headings.end()),
            std::vector<std::string>(kSpaetePhasen.begin() + 1, kSpaetePhasen.end()));
  // The year-end phases ran for every tribe of the demo in both years.
  int growth = 0, harvest = 0;
  for (const std::string& l : first.lines) {
    if (l.find(" Eure Bauern vermehren sich um ") != std::string::npos) ++growth;
    if (l.find(" Eure Bauern ernten ") != std::string::npos) ++harvest;
  }
  EXPECT_EQ(growth, harvest);
  EXPECT_GE(growth, 2);
  // The orders of the secondary-product phases reached their handlers.
  int pigs = 0, bazaars = 0;
  for (const std::string& l : first.lines) {
    if (l.find(" Ihr kauft 5 Schweine.") != std::string::npos) ++pigs;
    if (l.find("Bazar") != std::string::npos) ++bazaars;
  }
  EXPECT_GE(pigs, 1);
  EXPECT_GE(bazaars, 1);
  // Tribe 1's orders of the army, spell and fate phases took effect in the
  // first year, each in its phase.
  const std::vector<std::string> year1 = Lines(first.messages[0]);
  const std::string FT = "\x1c" "FT", ft = "\x1c" "ft";
  const struct {
    std::vector<std::string> begins;
    std::string end;
  } inPhaseOrder[] = {
      {{"1 " + FT + "Euer Heer aus <57>" + ft + ":"}, ""},                                   // 76 HB
      {{"1 Für einen Gubhort in <69> setzt Ihr 250 G und 5 Stammesheersoldaten ein."}, ""},  // 87 OH
      {{"1 Ihr habt 10 Soldaten von <57> nach <56> für "}, " G verlegt."},                   // 88 HV
      {{"1 KANINCHEN ist erfolgreich."}, ""},                                                // 90 ZZ
      {{"1 DJ: Ihr führt ab jetzt einen Heiligen Krieg gegen "}, "."},                        // 95 DJ
      {{"1 Ihr habt eine Spruchrolle mit dem Zauberspruch ",                                  // 99 SG
        "1 Eure Magier haben Natternblut und Pergament verbraucht"}, ""},
      {{"1 " + FT + "Duell Eures Erzmagiers:" + ft}, ""},                                      // 102 ED
      {{"1 Ihr hetzt die Priester gegen ", "1 Eure Priester predigen recht lustlos gegen "}, "."},  // 110 HK
      {{"1 Ein kleiner Dämon mit Glatze und Nickelbrille erscheint vor Euch und entrollt eine "
        "Pergamentrolle:"}, ""},                                                              // 118 ZF
      {{"1 Der Oberherr von 2 "}, " ist 1."},
      {{"1 Karte des Fahlen Reiches:"}, ""},                                                  // 119 ZK
      {{"1 - 1. Teil -"}, ""},
      {{"1 001   002   003   004   005   006   "}, ""},
      {{"1 Ein Spion berichtet aus <12>:"}, ""},                                             // 120 SP
  };
  std::size_t before = 0;
  for (const auto& l : inPhaseOrder) {
    const std::size_t at = FirstLine(year1, l.begins, l.end);
    EXPECT_LT(at, year1.size()) << l.begins[0];
    EXPECT_GT(at, before) << l.begins[0];
    before = at;
  }
}

}  // namespace
}  // namespace gub
