/*
 * Tests Molochbratzung, the fire a marching army's moloch pours onto its target field, and
 * Burgreparatur, the repair of a damaged castle. MolochTest builds tribe 1's army with a moloch
 * and grenades on field 2, and tribe 3's home castle on field 15 and side castle on field 20. It
 * scripts zero draws so that every random factor is zero. Each test sets the march with Feldzug,
 * runs the moloch and checks the banner-framed report for both tribes and their losses.
 * ReparaturTest builds one castle per case and checks cost, payment, class loss and destruction.
 */
#include "turn/warfare/moloch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/warfare_world.h"

namespace gub {
namespace {

// Banner lines: the smiles frame the attacker's report, the frowns the victim's.
const std::string kLaecheln = ":-) :-) :-) :-) :-) :-) :-) :-) :-) :-) :-) :-) :-)";
const std::string kStirn = ":-( :-( :-( :-( :-( :-( :-( :-( :-( :-( :-( :-( :-(";

class MolochTest : public test::WarfareTest {
 protected:
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    // Tribe 1's army of 1000 with a moloch on field 2, 200 grenades.
    feld[2].Kontrolleur = 1;
    Heer(2, 1000);
    SetzeFeldSch(2, MolochSchalter);
    // Clears goods 1 to 24 of both tribes, so that only the grenades (good 14) and tribe 3's 100 e
    // wood (good 1) take part.
    for (int32_t p = 1; p <= 24; ++p) spi[1].PV[p] = spi[3].PV[p] = 0;
    spi[1].PV[14] = 200;
    // Tribe 3: a home on field 15 and a side castle on field 20, each with
    // 100 defenders, a forester's of 40 and a saline of 80.
    SpielerTyp& z = spi[3];
    z.Bauern = 1000;
    z.Sklaven = 200;
    z.Schweine = 50;
    z.Kaufleute = 100;
    z.Bazare = 10;
    z.PV[1] = 100;
    for (int32_t f : {15, 20}) {
      feld[f].Kontrolleur = 3;
      feld[f].Burgklasse = 1;
      Heer(f, 100, 0, 100);
      feld[f].Prodstaette[1] = 40;
      feld[f].Prodstaette[4] = 80;
    }
    // Twenty zero draws make every random factor R zero, which the loss numbers in the tests
    // assume.
    ScriptRandom(std::vector<double>(20, 0.0));
  }

  // The lines for both sides of a loss.
  static std::vector<std::string> Beide(const std::string& text) { return {"3" + text, "1" + text}; }
};

// A moloch aimed at tribe 1's own field 3 stops with a warning and uses no grenades.
TEST_F(MolochTest, OwnFieldAndNoGrenades) {
  Feldzug(2, 4, 3);
  feld[3].Kontrolleur = 1;
  Molochbratzung();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 Gerade will Euer Moloch Eures Heeres aus Land 2 (2) anfangen, mit seiner schrecklichen "
                             "Arbeit zu beginnen, als den Gubs, die ihn bedienen, etwas auffällt:",
                             "1 Ihr hättet beinahe Euren eigenen Landstrich heimsuchen lassen!"}));
  EXPECT_EQ(spi[1].PV[14], 200);
  BuildWorld();
  TakeLines();
  Feldzug(2, 4, 20);
  // Nine marching men give Min(200 div 2, 9 div 10) = 0 grenades.
  Heer(2, 9);  // 9 marching men carry no grenade
  Molochbratzung();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 Euer Moloch in Land 20 (20) hat keine Granaten, mit denen er "
                                                   "für Unterhaltung sorgen könnte."}));
}

// One grenade writes the full headers but destroys nothing; only the stock falls from 200 to 199.
TEST_F(MolochTest, OneGrenadeBurnsNothingButWritesItsHeaders) {
  Feldzug(2, 4, 15);
  Heer(2, 15);  // Min(200 div 2, 15 div 10) = 1 grenade
  Molochbratzung();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 ", "1 .pa 7", "1 " + kLaecheln,
                             "1 Der Moloch verbraucht 1 Granaten, um in Land 15 (15) flüssiges Feuer zu verspritzen.",
                             "3 .pa 7", "3 " + kStirn, "3 In Land 15 (15) wütet ein Moloch.", "3 " + kStirn,
                             "1 " + kLaecheln}));
  EXPECT_EQ(spi[1].PV[14], 199);
  EXPECT_EQ(spi[3].Bauern, 1000);
  EXPECT_EQ(feld[15].Soldaten, 100);
}

// A side castle loses soldiers and production sites, but the tribe's people and goods stay
// untouched; a home castle loses those as well.
TEST_F(MolochTest, ASideCastleAgainstAHome) {
  // 100 grenades: Verlustgrad 1 - 0.93^ln 100 = 0.284; every R is 0.
  std::vector<std::string> Kopf = {
      "1 ", "1 .pa 7", "1 " + kLaecheln,
      "1 Der Moloch verbraucht 100 Granaten, um in Land 20 (20) flüssiges Feuer zu verspritzen."};
  std::vector<std::string> Feld = {
      "3 .pa 7", "3 " + kStirn, "3 In Land 20 (20) wütet ein Moloch.", "3 Ihr verliert 14 Soldatengubs.",
      "1 Euer Opfer verliert 14 Soldatengubs.", "3 Euer/Eure Försterei verliert 11 e vom Durchschnittsertrag.",
      "1 Bei Eurem Feind verliert der/die Försterei 11 e vom Durchschnittsertrag.",
      "3 Euer/Eure Saline verliert 22 e vom Durchschnittsertrag.",
      "1 Bei Eurem Feind verliert der/die Saline 22 e vom Durchschnittsertrag."};
  Feldzug(2, 4, 20);
  // A colossus on the target prepares to fight but does not stop the fire, and it is still there
  // afterwards.
  SetzeFeldSch(20, KolossSchalter);
  Molochbratzung();
  std::vector<std::string> lines = Kopf;
  lines.push_back("1 Der Koloß in Land 20 (20) macht sich zu dem Versuch bereit, Euren Moloch zu vernichten, aber er "
                  "hält ihn nicht davon ab, Unheil anzurichten.");
  lines.insert(lines.end(), Feld.begin(), Feld.end());
  lines.insert(lines.end(), {"3 " + kStirn, "1 " + kLaecheln});
  EXPECT_EQ(TakeLines(), lines);
  EXPECT_EQ(spi[1].PV[14], 100);
  // Tribe 1's Blutzoll counts the 14 soldiers burned.
  EXPECT_EQ(spi[1].Blutzoll, 14);
  EXPECT_EQ(feld[20].Soldaten, 86);
  EXPECT_EQ(feld[20].Verteidiger, 86);
  // The forester's 40 lose 11, leaving 29.
  EXPECT_EQ(feld[20].Prodstaette[1], 29);
  EXPECT_EQ(spi[3].Bauern, 1000);
  EXPECT_TRUE(LiesFeldSch(20, KolossSchalter));

  BuildWorld();
  TakeLines();
  Feldzug(2, 4, 15);
  Molochbratzung();
  lines = {"1 ", "1 .pa 7", "1 " + kLaecheln,
           "1 Der Moloch verbraucht 100 Granaten, um in Land 15 (15) flüssiges Feuer zu verspritzen.", "3 .pa 7",
           "3 " + kStirn, "3 In Land 15 (15) wütet ein Moloch."};
  // Skips the first three lines of Feld, which the home report already holds, and keeps the
  // soldier and production losses.
  lines.insert(lines.end(), Feld.begin() + 3, Feld.end());
  for (const char* t : {" 142 Bauern verbrennen schreiend.", " Das flüssige brennende Schwefel nimmt 56 Sklaven das Leben.",
                        " Schrill quiekend werden 14 Schweine zu Asche.",
                        " Von den Kaufleuten haben sich 11 nicht rechtzeitig in Sicherheit bringen können.",
                        " Der Moloch verbrennt, zerschmilzt und zerstört 14 e Holz."}) {
    const std::vector<std::string> b = Beide(t);
    lines.insert(lines.end(), b.begin(), b.end());
  }
  lines.insert(lines.end(), {"3 Eure Bazare sind nicht feuerfest (-1).", "1 Auch die Bazare sind nicht feuerfest (-1).",
                             "3 " + kStirn, "1 " + kLaecheln});
  EXPECT_EQ(TakeLines(), lines);
  const SpielerTyp& z = spi[3];
  // 1000 - 142, 200 - 56, 50 - 14, 100 - 11, 100 - 14 and 10 - 1 are the stocks left after the
  // listed losses.
  EXPECT_EQ(z.Bauern, 858);
  EXPECT_EQ(z.Sklaven, 144);
  EXPECT_EQ(z.Schweine, 36);
  EXPECT_EQ(z.Kaufleute, 89);
  EXPECT_EQ(z.PV[1], 86);
  EXPECT_EQ(z.Bazare, 9);
}

// A goods line breaks after Schwefel once the list grows too long, and Natternblut goes on its own
// line for each tribe.
TEST_F(MolochTest, TheListOfGoodsWrapsPast220Characters) {
  // A million grenades: Verlustgrad 0.633; 2000000000 of each good x 0.633 x
  // (0.5 + 0.5 x 0.99) = 1259821704.
  Heer(2, 10000000);
  spi[1].PV[14] = 2000000;
  SpielerTyp& z = spi[3];
  z.Bauern = z.Sklaven = z.Schweine = z.Kaufleute = 0;
  z.Bazare = 0;
  for (int32_t p = 1; p <= 10; ++p) z.PV[p] = 2000000000;
  // Empties both garrisons, so no soldier losses come before the goods.
  Heer(15, 0);
  Heer(20, 0);  // one army with soldiers: the experience order draws nothing
  feld[15].Prodstaette[1] = feld[15].Prodstaette[4] = 0;
  // Twelve draws of 0.99: one for merchants, one per good and one for bazaars.
  ScriptRandom(std::vector<double>(12, 0.99));  // merchants, ten goods, bazaars
  Feldzug(2, 4, 15);
  Molochbratzung();
  const std::string erste =
      " Der Moloch verbrennt, zerschmilzt und zerstört 1259821704 e Holz, 1259821704 e Stein, 1259821704 e Eisen, "
      "1259821704 e Salz, 1259821704 e Diamant, 1259821704 e Leder, 1259821704 e LE, 1259821704 e Schnaps, "
      "1259821704 e Schwefel,";
  EXPECT_TRUE(HasRun(TakeLines(), {"3" + erste, "1" + erste, "3 1259821704 e Natternblut.",
                                   "1 1259821704 e Natternblut."}));
  // Good 10 keeps 2000000000 - 1259821704 after the burn.
  EXPECT_EQ(z.PV[10], 2000000000 - 1259821704);
}

// No output when the army stays put, when no soldier marches out, or when its field's controller
// (6) has no tribe.
TEST_F(MolochTest, NoMolochWithoutMarchOrTribe) {
  Feldzug(2, 4, 2);  // stays
  Molochbratzung();
  BuildWorld();
  Feldzug(2, 4, 20);
  Heer(2, 1000, 0, 1000);  // nobody marches out
  Molochbratzung();
  BuildWorld();
  Feldzug(2, 4, 20);
  feld[2].Kontrolleur = 6;  // no tribe
  Molochbratzung();
  EXPECT_TRUE(TakeLines().empty());
}

// ---- Castle repair ------------------------------------------------------------------

class ReparaturTest : public test::WarfareTest {
 protected:
  // Tribe 1's castle on field f: class C at battle class K, 50 soldiers.
  static void Burg(int32_t f, int16_t C, double K, int32_t Gold, int32_t Stein) {
    // Gives tribe 1 the castle with its garrison, catapults, experience and passage status, so
    // that a destroyed castle can be seen clearing all of them.
    feld[f].Kontrolleur = 1;
    feld[f].Burgklasse = C;
    feld[f].Kampfburgklasse = K;
    feld[f].Durchzugstatus = 2;
    Heer(f, 50, 5, 50);
    feld[f].Katapulte = 3;
    feld[f].Erfahrung = 40;
    spi[1].Gold = Gold;
    spi[1].PV[2] = Stein;
  }
};

// Repair costs gold, plus stone for the class to regain. With too little stone or gold, the castle
// sinks to the next lower class (2 at 2.4 damage), and a home never drops below class 1.
TEST_F(ReparaturTest, Cases) {
  struct Case {
    const char* what;
    int32_t f;
    int16_t C;
    double K;
    int32_t Gold, Stein;
    std::vector<std::string> lines;
    int16_t Klasse;
    int32_t GoldNachher, SteinNachher;
  };
  // The gold cost of repairing class 3 from battle class 2.4, shared by several cases.
  const std::string kosten3 = "1 Für die Reparaturen Eurer Burg in Land 20 (20) sind 1318 Goldohren erforderlich.";
  const Case cases[] = {
      {"3 at 2.4, fully repaired", 20, 3, 2.4, 5000, 100, {"1 ", kosten3, "1 Außerdem braucht Ihr 30 e Stein."}, 3,
       3682, 70},
      {"3 at 2.4, short of stone", 20, 3, 2.4, 5000, 12,
       {"1 ", kosten3, "1 Außerdem braucht Ihr 30 e Stein.",
        "1 Aber Euer Vorrat reicht nicht ganz; Ihr habt nur 12 e Stein.",
        "9999 Die Klasse der Burg in Land 20 (20) sinkt durch Katapultbeschuß auf 2.",
        "1 Eure Burg in Land 20 (20) sinkt auf Burgklasse 2."},
       2, 5000 - 527, 0},
      {"3 at 2.4, short of gold", 20, 3, 2.4, 659, 100,
       {"1 ", kosten3, "1 Leider habt Ihr nur 659 für die Reparatur...", "1 Außerdem braucht Ihr 15 e Stein.",
        "9999 Die Klasse der Burg in Land 20 (20) sinkt durch Katapultbeschuß auf 2.",
        "1 Eure Burg in Land 20 (20) sinkt auf Burgklasse 2."},
       2, 0, 85},
      {"2 at 0.5 without gold: destroyed", 20, 2, 0.5, 0, 100,
       {"1 ", "1 Für die Reparaturen Eurer Burg in Land 20 (20) sind 788 Goldohren erforderlich.",
        "1 Leider habt Ihr nur 0 für die Reparatur...", "1 Außerdem braucht Ihr 0 e Stein.",
        "9999 Die Burg in Land 20 (20) wurde durch Katapultbeschuß völlig vernichtet.",
        "1 Eure Burg in Land 20 (20) ist vernichtet.", "1 Verstreut Land 20 (20)"},
       0, 0, 100},
      {"2 at 0.5 without gold: a home keeps class 1", 1, 2, 0.5, 0, 100,
       {"1 ", "1 Für die Reparaturen Eurer Burg in Land 1 (1) sind 788 Goldohren erforderlich.",
        "1 Leider habt Ihr nur 0 für die Reparatur...", "1 Außerdem braucht Ihr 0 e Stein.",
        "9999 Die Klasse der Burg in Land 1 (1) sinkt durch Katapultbeschuß auf 1.",
        "1 Eure Burg in Land 1 (1) sinkt auf Burgklasse 1."},
       1, 0, 100},
      {"class 40 at 39: the cube beyond 16 bits", 20, 40, 39, 1000000, 100,
       {"1 ", "1 Für die Reparaturen Eurer Burg in Land 20 (20) sind 468101 Goldohren erforderlich.",
        "1 Außerdem braucht Ihr 50 e Stein."},
       40, 1000000 - 468101, 50},
      {"a scratch below 0.005 needs nothing", 20, 3, 2.996, 5000, 100, {}, 3, 5000, 100},
      {"debts count as no gold: nothing paid, nothing gained", 20, 3, 2.4, -500, 100,
       {"1 ", kosten3, "1 Leider habt Ihr nur 0 für die Reparatur...", "1 Außerdem braucht Ihr 0 e Stein.",
        "9999 Die Klasse der Burg in Land 20 (20) sinkt durch Katapultbeschuß auf 2.",
        "1 Eure Burg in Land 20 (20) sinkt auf Burgklasse 2."},
       2, -500, 100},
  };
  // Each case starts from a fresh world and empty lines, so the gold and stone of one case do not
  // carry into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    Burg(c.f, c.C, c.K, c.Gold, c.Stein);
    Burgreparatur(c.f);
    EXPECT_EQ(TakeLines(), c.lines);
    const FeldTyp& F = feld[c.f];
    EXPECT_EQ(F.Burgklasse, c.Klasse);
    // Where the damage exceeded 0.005, the battle class is reset to the class that remains;
    // otherwise it stays at K.
    EXPECT_EQ(F.Kampfburgklasse, c.K + 0.005 < c.C ? c.Klasse : c.K);
    EXPECT_EQ(spi[1].Gold, c.GoldNachher);
    EXPECT_EQ(spi[1].PV[2], c.SteinNachher);
    // A destroyed castle (class 0) loses its garrison, catapults and experience, and its passage
    // status falls to 0.
    const bool weg = c.Klasse == 0;
    EXPECT_EQ(F.Soldaten, weg ? 0 : 50);
    EXPECT_EQ(F.Katapulte, weg ? 0 : 3);
    EXPECT_EQ(F.Erfahrung, weg ? 0 : 40);
    EXPECT_EQ(F.Durchzugstatus, weg ? 0 : 2);
  }
}

// A castle with no controller gets its battle class back to 3.0 without cost or message, and tribe
// 1's gold stays 5000.
TEST_F(ReparaturTest, AnUncontrolledCastleIsRepairedFree) {
  Burg(20, 3, 1.2, 5000, 100);
  feld[20].Kontrolleur = 0;
  Burgreparatur(20);
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(feld[20].Kampfburgklasse, 3.0);
  EXPECT_EQ(feld[20].Burgklasse, 3);
  EXPECT_EQ(spi[1].Gold, 5000);
}

}  // namespace
}  // namespace gub
