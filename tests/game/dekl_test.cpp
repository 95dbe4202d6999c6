/*
 * Tests the game declarations. PrepareHeap recreates the field and tribe tables as zeroed records
 * under a memory budget and clears clan names and missions. The tests also cover the Existenz
 * rules, the byte-and-bit switch accessors for tribes, fields and the game, bounds-checked tables
 * and texts, and ResetGameTables. DirtyTheGame leaves traces of an earlier game, so the tests can
 * tell what PrepareHeap clears or, on refusal, keeps. PrepareHeapTest puts the memory budget back
 * after each test, because later world setup needs room for its records.
 */
#include "game/dekl.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "game/befdatei.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/game_world.h"

namespace gub {
namespace {

using test::GameTest;
using test::MakeSmallWorld;

// A tribe, a field and the game record carrying data of a previous game.
void DirtyTheGame() {
  // Touches one tribe, one field, one clan name and two mission cells; the later checks compare
  // against defaults or against these values.
  spi[2].Gold = 777;
  spi[2].PV[HolzCode] = 5;
  SetzeSpSch(2, Weiblich);
  feld[7].Soldaten = 1000;
  feld[7].Landname = "Alt";
  all.ClanName[3] = "Wölfe";
  all.Auftrag[1][1] = 2;
  all.Auftrag[50][6] = 9;
}

// The need is a 20000-byte reserve plus f field records and s tribe records. PrepareHeap refuses
// at exactly this amount and succeeds one byte above it. Using long long keeps the product for the
// largest tables from overflowing an int.
long long RecordsNeed(int f, int s) {
  return 20000 + static_cast<long long>(f) * sizeof(FeldTyp) +
         static_cast<long long>(s) * sizeof(SpielerTyp);
}

// Restores the default memory budget after a test that lowers it.
class PrepareHeapTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Read before any test lowers the budget, so that TearDown can restore it.
    savedBudget_ = platform::MaxAvail();
  }
  void TearDown() override {
    platform::SetMemoryBudget(savedBudget_);
    GameTest::TearDown();
  }

 private:
  long savedBudget_ = 0;
};

// ---- PrepareHeap -------------------------------------------------------------------

TEST_F(PrepareHeapTest, MakesExactlyTheCountsOfZeroedRecords) {
  struct Case {
    int f, s;
  };
  // Empty tables, one record of each kind, the small world's size, a middle size and the table
  // maxima.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{16, 3}, Case{100, 32},
                 Case{Maxfeldog, MaxspielerOg}}) {
    SCOPED_TRACE(std::to_string(c.f) + " fields, " + std::to_string(c.s) + " tribes");
    // A fresh world each round, so every case starts again from the small world's tables.
    MakeSmallWorld();
    DirtyTheGame();
    bool ok = false;
    // ok starts false, so a success has to be written by PrepareHeap itself.
    PrepareHeap(c.f, c.s, ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(feld.Count(), c.f);
    ASSERT_EQ(spi.Count(), c.s);
    for (int f = 1; f <= c.f; ++f) ASSERT_EQ(feld[f], FeldTyp{}) << "field " << f;
    for (int p = 1; p <= c.s; ++p) ASSERT_EQ(spi[p], SpielerTyp{}) << "tribe " << p;
    // Also with no records at all the clan names and missions are cleared.
    for (int k = 1; k <= MaxSippenOg; ++k) EXPECT_TRUE(all.ClanName[k].empty());
    EXPECT_EQ(all.Auftrag, AuftragTyp{});
    // A success shows no message and so reads no key.
    EXPECT_EQ(platform::ScriptRemaining(), 0u);
  }
}

TEST_F(PrepareHeapTest, LeavesTheRestOfTheGameRecordAlone) {
  // Only the clan names and missions of the game record are reset; game number, turn and game
  // switches must survive.
  all.Spielnr = 12;
  all.Zugnr = 7;
  SetzeAllSch(BereitsGestartet);
  bool ok = false;
  PrepareHeap(16, 3, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(all.Spielnr, 12);
  EXPECT_EQ(all.Zugnr, 7);
  EXPECT_TRUE(LiesAllSch(BereitsGestartet));
}

TEST_F(PrepareHeapTest, HeapGuardNeedsMoreThanReservePlusAllRecords) {
  struct Case {
    int f, s;
    long long budget;
    bool ok;
  };
  // Each pair sets the budget exactly at the need and then one byte above it.
  const Case cases[] = {
      {1, 0, RecordsNeed(1, 0), false},  // exactly reserve + record: not created
      {1, 0, RecordsNeed(1, 0) + 1, true},
      {0, 1, RecordsNeed(0, 1), false},
      {0, 1, RecordsNeed(0, 1) + 1, true},
      // Each record is checked beside those made before it.
      {16, 3, RecordsNeed(16, 3), false},
      {16, 3, RecordsNeed(16, 3) + 1, true},
      {16, 3, RecordsNeed(16, 0) + 1, false},  // the fields fit, the tribes do not
      {0, 0, 0, true},                         // nothing to make needs nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.f) + "/" + std::to_string(c.s) + " budget " +
                 std::to_string(c.budget));
    MakeSmallWorld();
    platform::ScriptReset();
    // One Esc is scripted for every case: a refusal reads it to close its window, and a success
    // leaves it unread.
    platform::ScriptChars("\x1b");
    platform::SetMemoryBudget(static_cast<long>(c.budget));
    // ok starts at the opposite of the expected result, so a missing write shows up as a failure.
    bool ok = !c.ok;
    PrepareHeap(c.f, c.s, ok);
    EXPECT_EQ(ok, c.ok);
    // A refusal waits for Esc in its message window.
    EXPECT_EQ(platform::ScriptRemaining(), c.ok ? 1u : 0u);
    // A large budget again, so the next round's MakeSmallWorld has room.
    platform::SetMemoryBudget(256L * 1024 * 1024);
  }
}

TEST_F(PrepareHeapTest, RefusalChangesNothing) {
  DirtyTheGame();
  const AllTyp gameBefore = all;
  const SpielerTyp tribeBefore = spi[2];
  const FeldTyp fieldBefore = feld[7];
  platform::ScriptChars("\x1b");
  // Exactly the need, which the guard refuses.
  platform::SetMemoryBudget(static_cast<long>(RecordsNeed(100, 10)));
  bool ok = true;
  PrepareHeap(100, 10, ok);
  EXPECT_FALSE(ok);
  // The old sixteen fields and three tribes remain, and tribe 1 still exists on them.
  EXPECT_EQ(feld.Count(), 16);
  EXPECT_EQ(spi.Count(), 3);
  EXPECT_EQ(spi[2], tribeBefore);
  EXPECT_EQ(feld[7], fieldBefore);
  EXPECT_EQ(all, gameBefore);  // clan names and missions too
  EXPECT_TRUE(Existenz(1));
}

TEST_F(PrepareHeapTest, RefusalShowsItsMessage) {
  // 1000 bytes are below the reserve alone.
  platform::SetMemoryBudget(1000);
  bool ok = true;
  // No key in the script: the window is still open when the wait fails.
  EXPECT_THROW(PrepareHeap(16, 3, ok), platform::KeyScriptExhausted);
  bool shown = false;
  // Scans each screen row for the refusal text, which is still showing.
  for (int y = 0; y < 25; ++y) {
    if (platform::RowText(y).find("Zuwenig Speicherplatz - Anlegen des Spiels gescheitert.") !=
        std::string::npos) {
      shown = true;
    }
  }
  EXPECT_TRUE(shown);
  // ok is already false when the key wait throws.
  EXPECT_FALSE(ok);
}

TEST_F(PrepareHeapTest, CountsBeyondTheTablesAreProgrammingErrors) {
  bool ok = false;
  // Counts above the table maxima or below zero throw before the old field table is touched.
  EXPECT_THROW(PrepareHeap(Maxfeldog + 1, 3, ok), ProgramError);
  EXPECT_THROW(PrepareHeap(16, MaxspielerOg + 1, ok), ProgramError);
  EXPECT_THROW(PrepareHeap(-1, 3, ok), ProgramError);
  EXPECT_EQ(feld.Count(), 16);
}

// ---- Existenz --------------------------------------------------------------------

TEST_F(GameTest, ExistenzCases) {
  // Each case builds a fresh small world, applies one change, then asks about one number. The
  // lambdas capture nothing, so they fit a plain function pointer.
  struct Case {
    const char* what;
    void (*change)();
    int nr;
    bool exists;
  };
  // Here a tribe exists when three things hold. Its number lies within 1..SpielerOg with records
  // made, and its home field lies within 1..FeldOg with records made. That field's Spielernr also
  // names the tribe back. Each false case breaks one of these.
  const Case cases[] = {
      {"placed tribe", [] {}, 1, true},
      {"last placed tribe", [] {}, 3, true},
      {"number 0", [] {}, 0, false},
      {"negative number", [] {}, -2, false},
      {"SpielerOg + 1", [] {}, 4, false},
      {"beyond every table", [] {}, 30000, false},
      {"no home field", [] { spi[2].Feldnr = 0; }, 2, false},
      {"negative home field", [] { spi[2].Feldnr = -6; }, 2, false},
      {"home field beyond FeldOg", [] { spi[2].Feldnr = 17; }, 2, false},
      {"home field names another tribe", [] { feld[6].Spielernr = 3; }, 2, false},
      {"home field names nobody", [] { feld[6].Spielernr = 0; }, 2, false},
      {"record there, never placed", [] { Kfg.SpielerOg = 3; }, 3, true},
      {"SpielerOg lowered below the tribe", [] { Kfg.SpielerOg = 2; }, 3, false},
      {"FeldOg lowered below the home", [] { Kfg.FeldOg = 5; }, 2, false},
      // Dimensions set but no game made: no record is read.
      {"no records", [] { spi.Recreate(0); feld.Recreate(0); }, 1, false},
      {"no field records", [] { feld.Recreate(0); }, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSmallWorld();
    c.change();
    EXPECT_EQ(Existenz(c.nr), c.exists);
  }
}

// ---- Switch accessors ------------------------------------------------------------

struct BitCase {
  // This is the switch number, counted from 1. Switch 80 gives 79 div 8 = 9 and bit 79 mod 8 = 7,
  // which is mask 0x80. Switch 240 is the last bit of byte 29, so tribe switches span 30 bytes.
  int n;
  int byte;  // counted from 0
  // The one bit set in that byte.
  uint8_t mask;
};

// Switch n is bit (n - 1) mod 8 of byte (n - 1) div 8, least significant first.
constexpr BitCase kBitCases[] = {
    {1, 0, 0x01}, {8, 0, 0x80}, {9, 1, 0x01}, {80, 9, 0x80}, {240, 29, 0x80},
};

// Passes only if the case's mask sits in its byte and every other byte is zero.
template <std::size_t N>
void ExpectOnly(const std::array<uint8_t, N>& bytes, const BitCase& c) {
  for (std::size_t i = 0; i < N; ++i) {
    EXPECT_EQ(bytes[i], static_cast<int>(i) == c.byte ? c.mask : 0) << "byte " << i;
  }
}

TEST_F(GameTest, TribeSwitchesByteAndBit) {
  for (const BitCase& c : kBitCases) {
    SCOPED_TRACE("tribe switch " + std::to_string(c.n));
    // Both records are reset so that leftovers of an earlier case cannot show up.
    spi[2] = SpielerTyp{};
    spi[3] = SpielerTyp{};
    const auto n = static_cast<TribeSwitch>(c.n);
    SetzeSpSch(2, n);
    ExpectOnly(spi[2].Schalter.Bytes, c);
    EXPECT_TRUE(LiesSpSch(2, n));
    // The bit lives in tribe 2's own record and is not seen by tribe 3.
    EXPECT_FALSE(LiesSpSch(3, n)) << "another tribe";
    LoescheSpSch(2, n);
    EXPECT_FALSE(LiesSpSch(2, n));
    EXPECT_EQ(spi[2].Schalter, TribeSwitches{});
  }
}

TEST_F(GameTest, FieldAndGameSwitchesByteAndBit) {
  for (const BitCase& c : kBitCases) {
    // Field and game switches end at 80, so switch 240 has no counterpart there.
    if (c.n > 80) continue;
    SCOPED_TRACE("switch " + std::to_string(c.n));
    feld[7] = FeldTyp{};
    all.Schalter = GameSwitches{};
    SetzeFeldSch(7, static_cast<FieldSwitch>(c.n));
    SetzeAllSch(static_cast<GameSwitch>(c.n));
    ExpectOnly(feld[7].Schalter.Bytes, c);
    ExpectOnly(all.Schalter.Bytes, c);
    EXPECT_TRUE(LiesFeldSch(7, static_cast<FieldSwitch>(c.n)));
    EXPECT_FALSE(LiesFeldSch(8, static_cast<FieldSwitch>(c.n))) << "another field";
    EXPECT_TRUE(LiesAllSch(static_cast<GameSwitch>(c.n)));
    LoescheFeldSch(7, static_cast<FieldSwitch>(c.n));
    LoescheAllSch(static_cast<GameSwitch>(c.n));
    EXPECT_EQ(feld[7].Schalter, FieldSwitches{});
    EXPECT_EQ(all.Schalter, GameSwitches{});
  }
}

// The fatal line of the base tools, then a ProgramError carrying it.
void ExpectFatal(void (*call)(), const std::string& routine) {
  try {
    call();
    ADD_FAILURE() << "no ProgramError for " << routine;
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.message, routine + ": Fataler Programmierfehler: Schalter außerhalb des Bereichs");
  }
}

TEST_F(GameTest, SwitchNumbersOutsideTheirSetAreFatal) {
  // For each set, 0 and the first number past its end (241 or 81) are out of range, and so is -1
  // for the game set.
  ExpectFatal([] { LiesSpSch(1, static_cast<TribeSwitch>(241)); }, "GetArrBit");
  ExpectFatal([] { SetzeSpSch(1, static_cast<TribeSwitch>(0)); }, "SetArrBit");
  ExpectFatal([] { LoescheSpSch(1, static_cast<TribeSwitch>(241)); }, "DelArrBit");
  ExpectFatal([] { LiesFeldSch(1, static_cast<FieldSwitch>(81)); }, "GetArrBit");
  ExpectFatal([] { SetzeFeldSch(1, static_cast<FieldSwitch>(0)); }, "SetArrBit");
  ExpectFatal([] { LoescheFeldSch(1, static_cast<FieldSwitch>(81)); }, "DelArrBit");
  ExpectFatal([] { LiesAllSch(static_cast<GameSwitch>(81)); }, "GetArrBit");
  ExpectFatal([] { SetzeAllSch(static_cast<GameSwitch>(-1)); }, "SetArrBit");
  ExpectFatal([] { LoescheAllSch(static_cast<GameSwitch>(0)); }, "DelArrBit");
}

TEST_F(GameTest, SwitchOfAMissingRecordIsAProgrammingError) {
  // A valid switch on a record number outside the tables throws ProgramError as well.
  EXPECT_THROW(LiesSpSch(4, Menschschalter), ProgramError);   // SpielerOg is 3
  EXPECT_THROW(SetzeSpSch(0, Menschschalter), ProgramError);
  EXPECT_THROW(LiesFeldSch(17, Quicksee), ProgramError);      // FeldOg is 16
  EXPECT_THROW(SetzeFeldSch(-1, Quicksee), ProgramError);
}

// A number of one switch set cannot reach another set's accessor.
static_assert(!std::is_invocable_v<decltype(&LiesSpSch), int, FieldSwitch>);
static_assert(!std::is_invocable_v<decltype(&SetzeFeldSch), int, TribeSwitch>);
static_assert(!std::is_invocable_v<decltype(&LiesAllSch), TribeSwitch>);
// Not even a plain int converts to a switch type, so every switch number must be named or cast.
static_assert(!std::is_invocable_v<decltype(&LiesSpSch), int, int>);
// Switch 39: the bell is a field's, the census right a tribe's.
static_assert(std::is_same_v<decltype(Glockenschalter), FieldSwitch> && Glockenschalter == 39);
static_assert(std::is_same_v<decltype(ToedlicheVertreibung), TribeSwitch> &&
              ToedlicheVertreibung == 39);

// ---- Tables and records ----------------------------------------------------------

TEST_F(GameTest, TableNumbersOutsideTheGameAreProgrammingErrors) {
  // Record numbers 0 and one past SpielerOg or FeldOg throw, as do 0 and 25 for PV and 17 for
  // ClanName. The last field's Prodstaette slot 9 is within range.
  EXPECT_THROW(spi[0], ProgramError);
  EXPECT_THROW(spi[4], ProgramError);
  EXPECT_THROW(feld[17], ProgramError);
  EXPECT_THROW(spi[1].PV[0], ProgramError);
  EXPECT_THROW(spi[1].PV[25], ProgramError);
  EXPECT_THROW(all.ClanName[17], ProgramError);
  EXPECT_NO_THROW(feld[16].Prodstaette[9]);
}

TEST_F(GameTest, CopiedTablesAreIndependentValues) {
  // The copy holds its own records: later changes to spi do not reach it, and its tribe 1 still
  // has the switches of an untouched tribe.
  const RecordTable<SpielerTyp> saved = spi;
  spi[1].Gold = 50;
  spi[1].Spielername = "Neu";
  SetzeSpSch(1, Weiblich);
  EXPECT_EQ(saved[1].Gold, 0);
  EXPECT_EQ(saved[1].Spielername.str(), "Stamm 1");
  EXPECT_EQ(saved[1].Schalter, spi[2].Schalter);
}

TEST(DeklTexts, RecordTextsAreCutToTheirWidths) {
  SpielerTyp p;
  // Each text keeps at most its declared width: six characters are cut to four, two to one, and
  // 300 to 255.
  p.CRaetsel = "123456";
  p.Modemformat = "AI";
  p.Spielername = std::string(300, 'x');
  EXPECT_EQ(p.CRaetsel.str(), "1234");
  EXPECT_EQ(p.Modemformat.str(), "A");
  EXPECT_EQ(p.Spielername.size(), 255u);
}

TEST(DeklReset, StartValues) {
  // Every value is set away from its start, so the reset shows in each check.
  KonfName = "ANDERS.KFG";
  Bereichswarnung = false;
  Endzug = 99;
  Computeranhang = "\n## COMPUTERSTÄMME\n#BEF 5 1 \"x\"\nLA\n";  // a completed turn's tail
  // Restores the start names and flags and empties both record tables.
  ResetGameTables();
  EXPECT_EQ(KonfName.str(), "GUBKONF.KFG");
  EXPECT_EQ(Computeranhang, "");
  EXPECT_EQ(Livebefs.str(), "GUBBEFS");
  EXPECT_TRUE(Bereichswarnung);
  EXPECT_TRUE(Monitoring);
  EXPECT_FALSE(FeldImSpeicher);
  EXPECT_EQ(Endzug, 30);
  EXPECT_EQ(spi.Count(), 0);
  EXPECT_EQ(feld.Count(), 0);
}

}  // namespace
}  // namespace gub
