/*
 * Tests spell slots, the per-tribe queue of spells with one parameter each; scroll places; and
 * TryTheSpell, which checks a queued spell, draws against a chance, charges Natternblut only on
 * success and writes messages. MdImSpeicherOeffnen collects messages in memory and MdZeilen reads
 * them back. ScriptRandom fixes the draws in advance, and ScriptedRandomLeft shows that exactly
 * those draws were used. Success leaves a spell in its slot for the caller to clear. Failures
 * after the draw and most refusals remove it.
 */
#include "game/zaubslot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "support/game_world.h"
#include "ui/listtool.h"

namespace gub {
namespace {

// The small world with a spell table of four spells; tribe 1 (magic level
// 30, 100 Natternblut) casts, tribe 2 at home on field 6 is the victim of
// aggressive spells.
class SpellTest : public test::GameTest {
 protected:
  // The spell numbers (5, 25, 2, 7) differ from the table index, so the lookups must go by Nummer.
  void SetUp() override {
    GameTest::SetUp();
    Zaubi[1] = Spell(5, "Gnade", 70, 10, 0, Friedlich, false);
    Zaubi[2] = Spell(25, "Zorn", 60, 20, 1, Aggressiv, false);
    Zaubi[3] = Spell(2, "Rüstung", 10, 5, 1, Friedlich, false);
    Zaubi[4] = Spell(7, "Illusion", 10, 5, 1, Friedlich, true);
    Spellanzahl = 4;
    spi[1].MN = 30;
    spi[1].PV[NatternblutCode] = 100;
    MdImSpeicherOeffnen();
  }

  // The arguments follow the field order: Nummer, Name, MinMN, Nattblut, Paramzahl, Charakter,
  // SelbstVerbot.
  static ZauberspruchTyp Spell(int16_t nr, const char* name, int16_t minMN, int16_t blut,
                               int16_t par, char charakter, bool selbstVerbot) {
    ZauberspruchTyp z;
    z.Nummer = nr;
    z.Name = name;
    z.MinMN = minMN;
    z.Nattblut = blut;
    z.Paramzahl = par;
    z.Charakter = charakter;
    z.SelbstVerbot = selbstVerbot;
    return z;
  }

  // Tells whether tribe 1 still has the spell in a slot; the parameter it returns is thrown away.
  static bool Queued(int32_t spell) {
    int32_t p = 0;
    return GetTheSpell(1, spell, p);
  }

  // Adds the failure phrases to ZaubiVonListe and sets their count to match.
  static void Phrases(std::vector<std::string> phrases) {
    for (const std::string& p : phrases) AppendLine(ZaubiVonListe, p);
    ZaubiVonZahl = static_cast<int16_t>(phrases.size());
  }
};

// ---- Slots and scrolls ------------------------------------------------------------

TEST_F(SpellTest, SlotsHoldEachSpellOnce) {
  // Starting at -1 shows that an empty queue returns false and sets param to 0.
  int32_t spell = -1, param = -1;
  EXPECT_FALSE(GetFirstSpell(1, spell, param));
  EXPECT_EQ(param, 0);
  AddTheSpell(1, 25, 6);
  AddTheSpell(1, 5, 0);
  AddTheSpell(1, 25, 9);  // refused: the first parameter stays
  EXPECT_EQ(MdZeilen(), std::vector<std::string>{
                            "1 Eure Magier können einen Zauberspruch 25 nur einmal pro Jahr "
                            "aussprechen."});
  EXPECT_TRUE(GetTheSpell(1, 25, param));
  EXPECT_EQ(param, 6);
  EXPECT_FALSE(GetTheSpell(1, 7, param));
  // Slots return spells in the order they were added, so 25 comes before 5.
  EXPECT_TRUE(GetFirstSpell(1, spell, param));
  EXPECT_EQ(spell, 25);
  EXPECT_EQ(param, 6);
  EraseFirstSpell(1, 25);
  EXPECT_TRUE(GetFirstSpell(1, spell, param));
  EXPECT_EQ(spell, 5);
  // 32767 is the largest 16-bit value.
  AddTheSpell(1, 2, 70000);  // a parameter beyond 16 bits is held at the bound
  EXPECT_TRUE(GetTheSpell(1, 2, param));
  EXPECT_EQ(param, 32767);
  // Spells 5 and 2 are already queued, so 31, 32 and 33 fill slots three to five and 34 finds no
  // room.
  for (int32_t s : {31, 32, 33, 34}) AddTheSpell(1, s, 1);  // the fifth slot is the last
  EXPECT_FALSE(Queued(34));
  EXPECT_TRUE(Queued(33));
  EraseAllSpells(1);
  EXPECT_FALSE(GetFirstSpell(1, spell, param));
}

// Places 1 and 3 are taken, so 9 goes into place 2. The next 17 rolls fill places 4 to 20, and the
// last one, 10 + 16 = 26, lands in place 20.
TEST_F(SpellTest, ScrollsFillTheFirstEmptyPlace) {
  spi[1].Spruchrolle[1] = 3;
  spi[1].Spruchrolle[3] = 4;
  AddARoll(1, 9);
  EXPECT_EQ(spi[1].Spruchrolle[2], 9);
  for (int i = 0; i < 17; ++i) AddARoll(1, 10 + i);
  EXPECT_EQ(spi[1].Spruchrolle[20], 26);
  AddARoll(1, 99);  // all twenty in use: nothing
  for (int16_t roll : spi[1].Spruchrolle) EXPECT_NE(roll, 99);
}

// ---- The casting test: refusals ------------------------------------------------------

TEST_F(SpellTest, Refusals) {
  struct Case {
    const char* what;
    int32_t spell, param;
    std::vector<std::string> lines;
    bool slotKept;
  };
  // Only the unknown spell keeps its slot; every other refusal clears it.
  const Case cases[] = {
      {"unknown spell", 99, 0, {"1 Zaubern: Einen Zauberspruch 99 gibt es nicht."}, true},
      {"no field for a self-forbidden spell", 7, 0,
       {"1 Zauberspruch 7: Dieser Spruch braucht einen zweiten Parameter, der eine Feld- "
        "(nicht: Spieler-) Nr. angibt."},
       false},
      {"no field for an aggressive spell", 25, 17,
       {"1 Zauberspruch 25: Dieser Spruch braucht einen zweiten Parameter, der eine Feld- "
        "(nicht: Spieler-) Nr. angibt."},
       false},
      {"aggressive on an uncontrolled field", 25, 2,
       {"1 Zauberspruch 25: Dieser aggressive Zauberspruch muß auf einen kontrollierten "
        "Landstrich ausgesprochen werden."},
       false},
      {"too little Natternblut", 5, 0,
       {"1 Zaubern: Für Gnade fehlt Euren Magiern 7 e Natternblut."}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MdImSpeicherOeffnen();
    EraseAllSpells(1);
    // Only 3 Natternblut against Gnade's cost of 10 gives the "fehlt 7" message.
    spi[1].PV[NatternblutCode] = 3;
    // Puts the spell straight into the first slot, without going through AddTheSpell.
    spi[1].ActiveSpell[1] = {{static_cast<int16_t>(c.spell), static_cast<int16_t>(c.param)}};
    // An unchanged seed shows that every refusal happens before any random draw.
    const uint32_t seed = RandomSeed;
    int32_t ziel = -1;
    EXPECT_FALSE(TryTheSpell(1, c.spell, ziel));
    // ziel returns the queued parameter even when the spell is refused.
    EXPECT_EQ(ziel, c.param);
    EXPECT_EQ(MdZeilen(), c.lines);
    EXPECT_EQ(Queued(c.spell), c.slotKept);
    EXPECT_EQ(spi[1].PV[NatternblutCode], 3);
    EXPECT_EQ(RandomSeed, seed);  // no draw
  }
}

TEST_F(SpellTest, NothingQueuedMeansNothingWritten) {
  int32_t ziel = 42;
  EXPECT_FALSE(TryTheSpell(1, 5, ziel));
  EXPECT_EQ(ziel, 42);
  EXPECT_TRUE(MdZeilen().empty());
}

TEST_F(SpellTest, ParalysedAdvisersRefuseAggressiveSpells) {
  SetzeSpSch(1, Laehmung);
  AddTheSpell(1, 25, 6);
  int32_t ziel = 0;
  EXPECT_FALSE(TryTheSpell(1, 25, ziel));
  const std::vector<std::string> lines = {
      "1 Zauberspruch 25: Ein offensiver Zauberspruch, der gerade in diesem Jahr einfach nicht "
      "funktionieren will.",
      "1 Das liegt übrigens nicht an Euren Magiern, sondern an Euren unfähigen Beratern, die "
      "Euren Magiern irgendwie und wieso eigentlich nicht die Botschaft überbracht haben, jetzt "
      "und sofort diesen Spruch zu wirken."};
  EXPECT_EQ(MdZeilen(), lines);
  // The paralysis refusal leaves the slot filled.
  EXPECT_TRUE(Queued(25));  // left for the caller
}

// ---- The casting test: chance ------------------------------------------------------------

TEST_F(SpellTest, SuccessWhenTheDrawDoesNotExceedTheChance) {
  // Level 30 against 70: chance 10, so draws 0..10 succeed.
  AddTheSpell(1, 5, 0);
  // 0.105 is inside the succeeding range; 0.115 below is just outside it.
  ScriptRandom({0.105});
  int32_t ziel = -1;
  EXPECT_TRUE(TryTheSpell(1, 5, ziel));
  EXPECT_EQ(MdZeilen(), std::vector<std::string>{"1 Gnade ist erfolgreich."});
  // Success costs Gnade's 10 Natternblut: 100 - 10 = 90.
  EXPECT_EQ(spi[1].PV[NatternblutCode], 90);
  EXPECT_TRUE(Queued(5));  // the caller clears it

  MdImSpeicherOeffnen();
  ScriptRandom({0.115});
  EXPECT_FALSE(TryTheSpell(1, 5, ziel));
  EXPECT_EQ(MdZeilen(),
            std::vector<std::string>{"1 Zaubern: Gnade versagt, weil es nicht besser geht."});
  EXPECT_EQ(spi[1].PV[NatternblutCode], 90);  // paid only on success
  // A failed draw clears the slot.
  EXPECT_FALSE(Queued(5));
}

TEST_F(SpellTest, APeacefulTargetSpellWithoutAFieldWorksAtHome) {
  AddTheSpell(1, 2, 0);
  ScriptRandom({0.005});
  int32_t ziel = -1;
  EXPECT_TRUE(TryTheSpell(1, 2, ziel));
  // With no field given, the target becomes field 1, the caster's home.
  EXPECT_EQ(ziel, 1);
  EXPECT_EQ(MdZeilen(), std::vector<std::string>{"1 Rüstung ist erfolgreich."});
}

TEST_F(SpellTest, AStrongerVictimLowersTheChance) {
  // Caster 50, victim 60, spell level 60: chance 40 becomes 40 × 40 / 100 = 16.
  spi[1].MN = 50;
  spi[2].MN = 60;
  for (int32_t draw : {16, 17}) {
    SCOPED_TRACE(draw);
    MdImSpeicherOeffnen();
    AddTheSpell(1, 25, 6);
    // A failure also draws whether the victim notices it (it does not).
    if (draw == 16)
      ScriptRandom({0.165});
    else
      ScriptRandom({0.175, 0.995});
    // ScriptedRandomLeft at 0 confirms that a success uses one draw and a failure uses two.
    int32_t ziel = 0;
    EXPECT_EQ(TryTheSpell(1, 25, ziel), draw == 16);
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    EXPECT_EQ(ziel, 6);
    EraseAllSpells(1);
  }
  // A victim above 100: the chance falls below 0; only the Kohlrabi helps.
  spi[2].MN = 110;
  AddTheSpell(1, 25, 6);
  ScriptRandom({0.005, 0.5});
  int32_t ziel = 0;
  EXPECT_FALSE(TryTheSpell(1, 25, ziel));
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
}

TEST_F(SpellTest, TheKohlrabiNeverFails) {
  SetzeSpSch(1, Kohlrabi);
  AddTheSpell(1, 5, 0);
  // A draw of 0.995 would fail any ordinary chance. The Kohlrabi switch is cleared after this one
  // use, and the normal cost of 10 is still paid.
  ScriptRandom({0.995});
  int32_t ziel = 0;
  EXPECT_TRUE(TryTheSpell(1, 5, ziel));
  const std::vector<std::string> lines = {
      "1 Gnade ist erfolgreich.",
      "1 Ein Magier rülpst und verdächtiger Kohlrabi-Geruch verbreitet sich.",
      "1 Die Wirkung der Knolle ist vorüber."};
  EXPECT_EQ(MdZeilen(), lines);
  EXPECT_FALSE(LiesSpSch(1, Kohlrabi));
  EXPECT_EQ(spi[1].PV[NatternblutCode], 90);
}

TEST_F(SpellTest, TheMagicMirrorShowsTheCaster) {
  SetzeSpSch(2, MagischerSpiegel);
  spi[1].MN = 90;  // chance 80
  AddTheSpell(1, 25, 6);
  ScriptRandom({0.505});
  int32_t ziel = 0;
  EXPECT_TRUE(TryTheSpell(1, 25, ziel));
  const std::vector<std::string> lines = {
      "1 Zorn ist erfolgreich.",
      "2 Im Magischen Spiegel seht Ihr die Fratze von Stamm 1, wie er seinen Magiern zuschaut, "
      "die einen Zauberspruch gegen Euch weben (Zorn)."};
  EXPECT_EQ(MdZeilen(), lines);
  // The mirror also sets entry 10 of the victim's Hitliste to 1.
  EXPECT_EQ(spi[2].Hitliste[10], 1);
  // Zorn costs 20: 100 - 20 = 80.
  EXPECT_EQ(spi[1].PV[NatternblutCode], 80);
}

TEST_F(SpellTest, FailurePhrasesAndTheVictimsDefence) {
  Phrases({"weil die Sterne schlecht stehen", "weil ein Rabe krächzt"});
  // Against caster level 30 and spell level 60, this gives the chance of 20 noted below.
  spi[2].MN = 20;  // notices with chance 0.2
  struct Case {
    double lo, hi;
    bool noticed;
  };
  for (const Case& c : {Case{0.0, 0.2, true}, Case{0.2, 1.0, false}}) {
    SCOPED_TRACE(c.noticed);
    MdImSpeicherOeffnen();
    AddTheSpell(1, 25, 6);  // chance 20
    // 0.215 fails. 0.75 picks the second phrase, matching the expected "Rabe" line. The midpoint,
    // 0.1 or 0.6, decides whether the victim notices against its chance of 0.2.
    ScriptRandom({0.215, 0.75, (c.lo + c.hi) / 2});
    int32_t ziel = 0;
    EXPECT_FALSE(TryTheSpell(1, 25, ziel));
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    std::vector<std::string> lines = {"1 Zorn versagt, weil ein Rabe krächzt."};
    if (c.noticed)
      lines.push_back(
          "2 Eure magische Abwehr berichtet von einem gegen Euch gerichteten Zauberspruch: Zorn.");
    EXPECT_EQ(MdZeilen(), lines);
    // A failure clears the slot whether or not the victim noticed.
    EXPECT_FALSE(Queued(25));
  }
}

}  // namespace
}  // namespace gub
