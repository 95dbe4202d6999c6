// The shipped demo game: its state loads, its orders pass the syntax test,
// and a whole turn runs on a copy of it.
#include <gtest/gtest.h>

#include <string>

#include "app/proc.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/ldsav.h"
#include "platform/files.h"
#include "reports/ausdruck.h"
#include "reports/drucke.h"
#include "reports/print.h"
#include "support/console_fixture.h"
#include "support/key_recorder.h"

namespace gub {
namespace {

// Keys only when the driver waits for one.
class TurnKeys : public test::KeyRecorder {
 public:
  explicit TurnKeys(const std::string& chars) : KeyRecorder({}) { Push(chars); }
  bool KeyWaiting() override { return false; }
};

class DemoTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    for (const char* name : {"S001Z000.GUB", "S001Z001.BEF", "GUBKOPF"}) {
      Put(std::string("spiel/") + name,
          platform::ReadAllBytes(std::string(GUB_SOURCE_DIR) + "/demo/" + name));
    }
    test::ScreenAtKey keys;
    LowLevelLoad(Spiel("S001Z000.GUB"), FeldImSpeicher, false);
  }
};

TEST_F(DemoTest, TheGameIsAsSetUp) {
  ASSERT_TRUE(FeldImSpeicher);
  EXPECT_EQ(all.Spielnr, 1);
  EXPECT_EQ(all.Zugnr, 0);
  EXPECT_EQ(Kfg.Breit, 12);
  EXPECT_EQ(Kfg.Hoch, 10);
  EXPECT_EQ(Kfg.SpielerOg, 8);
  EXPECT_EQ(Kfg.SippenOg, 2);
  for (int sp = 1; sp <= 8; ++sp) {
    EXPECT_TRUE(Existenz(sp)) << sp;
    EXPECT_EQ(LiesSpSch(sp, Menschschalter), sp <= 4) << sp;
  }
}

TEST_F(DemoTest, ItsOrdersPassTheSyntaxTest) {
  int16_t fehler = -1;
  int32_t zeile = -1;
  TurnKeys keys("");
  FileTesting(Spiel("S001Z001.BEF"), fehler, zeile);
  EXPECT_EQ(fehler, 0) << "line " << zeile;
  EXPECT_FALSE(FileTestingAbgebrochen);
}

TEST_F(DemoTest, ATurnRunsOnIt) {
  TurnKeys keys({10, 'j', ' '});  // the start form, go on, the last key
  Verarbeitung();
  EXPECT_FALSE(verarbeitungsquit);
  EXPECT_EQ(all.Zugnr, 1);
  EXPECT_TRUE(Exists("spiel/S001Z001.GUB"));
  const std::string mld = Get("spiel/S001Z001.MLD");
  EXPECT_EQ(mld.substr(0, 7), "9997 1\n");
}

// Tribe 1's report after the year with every section, as a mail report file
// of format "A": plain ASCII, the map's terrains and the tables' frames
// included.
TEST_F(DemoTest, ItsFullReportInFormatAIsPlainAscii) {
  Put("prog/GUBKV.LOG", platform::ReadAllBytes(std::string(GUB_SOURCE_DIR) + "/demo/GUBKV.LOG"));
  Put("spiel/SEND0001", platform::ReadAllBytes(std::string(GUB_SOURCE_DIR) + "/demo/SEND0001"));
  {
    TurnKeys keys({10, 'j', ' '});
    Verarbeitung();
  }
  ASSERT_FALSE(verarbeitungsquit);
  TurnKeys keys("");  // no window may wait
  bool ok = false;
  AusdruckInit(ok);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(MeldOffen);
  ZAT = "1.2.2027";
  ZATGefragt = true;
  Kfg.Druckerlaubt = std::string(18, '+');
  Kfg.Medium = Disk;
  Kfg.ModemDisk = true;
  spi[1].Modemformat = "A";
  ModemAusgabeWerteEinlesen(1, ok);
  ASSERT_TRUE(ok);
  ASSERT_FALSE(AuchUmlaute || AuchRahmenzeichen || AuchSteuerzeichen || AuchPA);
  platform::Assign(Ausgabe, Spiel("G001S001.Z01"));
  platform::Rewrite(Ausgabe);
  Drucke(1);
  platform::Close(Ausgabe);
  ASSERT_EQ(platform::IOResult(), 0);
  const std::string bericht = Get("spiel/G001S001.Z01");
  int hoch = 0;
  std::size_t erstes = std::string::npos;
  for (std::size_t i = 0; i < bericht.size(); ++i) {
    if (static_cast<unsigned char>(bericht[i]) < 128) continue;
    if (hoch++ == 0) erstes = i;
  }
  EXPECT_EQ(hoch, 0) << "first at " << erstes << ": "
                     << bericht.substr(erstes == std::string::npos ? 0 : erstes - std::min<std::size_t>(erstes, 40), 80);
  // The report is whole: the address, the statement, the map, the tribe
  // data with its tables, the overview table.
  for (const char* teil : {"Anna Berg", "Einzahlung", "KARTE DES FAHLEN REICHS:", "Euer Stamm:",
                           "|Produkt     |Nr.| Vorrat|Ertrag|GesDE|   Preis|       Wert|",
                           "Halvo-Tabelle", "Gesamtbevoelkerung"}) {
    EXPECT_NE(bericht.find(teil), std::string::npos) << teil;
  }
  AusdruckExit();
}

}  // namespace
}  // namespace gub
