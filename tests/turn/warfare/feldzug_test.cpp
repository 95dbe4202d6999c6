// The whole army phase on the fixture world: a march ambushed at a
// foreign castle, a mutual siege, a raid, a shielded siege broken by a
// golem and an expulsion in one year, with every draw 0; the lines up to
// the new vassal are written out from the rules, the rest checked in runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "support/warfare_world.h"
#include "turn/warfare/heer.h"

namespace gub {
namespace {

using test::FT;
using test::ft;
using test::UN;
using test::un;

// The warfare world with an empty order list for the year's HB lines.
class FeldzugTest : public test::WarfareTest {
 protected:
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    InitCmd();
    ZeigeBefehle = false;
  }
  void TearDown() override {
    ResetBefListe();
    WarfareTest::TearDown();
  }
};

TEST_F(FeldzugTest, OneYearOfWar) {
  for (int32_t sp = 1; sp <= 5; ++sp) {
    SpielerTyp& s = spi[sp];
    s.Bauern = 50;
    s.Sklaven = s.Wissenschaftler = s.Kaufleute = s.Magier = s.Priester = 0;
    s.Gold = 0;
    for (int32_t p = 1; p <= 24; ++p) s.PV[p] = 0;
  }
  // Tribes 1 and 2 besiege each other's homes; 2 is the weaker.
  Heer(1, 100);
  feld[1].Erfahrung = 30;
  Feldzug(1, 4, 8);
  Heer(8, 50);
  feld[8].Erfahrung = 20;
  Feldzug(8, 4, 1);
  // Tribe 3 raids tribe 4's home and leaves 20 at its shielded home castle.
  feld[15].Burgklasse = 1;
  SetzeFeldSch(15, Schirmschalter);
  Heer(15, 120, 0, 20);
  feld[15].Erfahrung = 40;
  Feldzug(15, 2, 22);
  Heer(22, 30, 0, 30);
  // Tribe 5 besieges tribe 3 with a golem; its home castle stays empty.
  feld[36].Burgklasse = 1;
  Heer(36, 100);
  feld[36].Erfahrung = 10;
  SetzeFeldSch(36, GolemSchalter);
  Feldzug(36, 4, 15);
  // Tribe 4 drives tribe 5 (nine peasants) out to its side castle on field 35.
  spi[5].Bauern = 9;
  feld[23].Kontrolleur = 4;
  Heer(23, 200);
  feld[23].Erfahrung = 50;
  Feldzug(23, 5, 36);
  feld[35].Kontrolleur = 5;
  feld[35].Burgklasse = 1;
  // Tribe 1's army of field 2 marches over tribe 2's side castle in 3,
  // whose garrison ambushes it, to the open field 4; its supplies cost
  // 20 and 54 of its 100 gold.
  feld[2].Kontrolleur = 1;
  Heer(2, 100);
  feld[2].Erfahrung = 40;
  spi[1].Gold = 100;
  feld[3].Kontrolleur = 2;
  feld[3].Burgklasse = 1;
  feld[3].Durchzugstatus = 1;
  Heer(3, 30, 0, 30);
  StoreCmd(Befehlszahl, "1 HB 2 0 0 3 3 4");

  // The expulsion comes before the subjugations.
  const std::vector<std::string> Vertreibung = {
      "4 Die Vertreibung ist erfolgreich - Eure 200 Soldatengubs setzten sich gegen die 9 Gegner durch.",
      "5 Der Vertreibungsversuch von Stamm 4 ist erfolgreich - seine 200 Soldatengubs treiben Euch in die Wildnis.",
      "5 Ihr werdet nach Land 35 (35) vertrieben.", "9999 Stamm 5 wird nach Land 35 (35) vertrieben.",
      "5 Ihr verliert 0 Bauern."};
  const std::vector<std::string> Golem = {
      "5 Euer Golem, der mit Eurem Heer aus Land 36 (36) marschiert ist, schaut sich den magischen Schirm in Land "
      "15 (15) kurz an.",
      "3 Das Heer aus Land 36 (36) führt einen Golem mit."};
  // Every draw 0: blurred counts round down, the luck of the raid is 0.5,
  // the losses are their least, the fallback castle's order is 2, 3, .., 36, 1.
  ScriptRandom(std::vector<double>(1000, 0.0));
  HBProc();
  EXPECT_GT(ScriptedRandomLeft(), 0u);
  const std::vector<std::string> lines = TakeLines();

  // Everything up to the new vassal, line by line. Qualities: field 15 1.4
  // (experience 40), after its won raid 1.16 x 1.43 (experience 43, moral
  // 16 = 0.3235 x 50); field 23 1.5; field 36 1.12 (experience 12 after
  // losing its empty home castle).
  const auto Kampfbericht = [](int a, int b, int Ha, int Hb, const char* ua, const char* ub) {
    const std::string A = std::to_string(a) + " ";
    const std::string B = std::to_string(b) + " ";
    return std::vector<std::string>{
        A + "In Eurem Heer kämpfen " + std::to_string(Ha) + " Gubs für Eure Farben.",
        A + "Ihr werdet nicht unterstützt.",
        B + (Hb == 0 ? std::string("In Eurem Heer kämpfen sehr wenig Gubs.")
                     : "In Eurem Heer kämpfen " + std::to_string(Hb) + " Gubs für Eure Farben."),
        B + "Ihr werdet nicht unterstützt.",
        A + "Das Heer von Stamm " + std::to_string(b) + " wird nicht unterstützt.",
        A + ua,
        B + "Das Heer von Stamm " + std::to_string(a) + " wird nicht unterstützt.",
        B + ub};
  };
  const auto Ausgang = [](int a, int b, int Sa, int Sb, const std::string& was) {
    const std::string A = std::to_string(a) + " ";
    const std::string B = std::to_string(b) + " ";
    return std::vector<std::string>{
        A + "Ihr gewinnt den Kampf" + was + ".",
        B + "Ihr verliert den Kampf" + (was.empty() ? "" : " um Eure Burg") + ".",
        A + "Eure Generäle berichten vom Schlachtfeld:",
        A + "Heeresstärken: Eure Seite " + std::to_string(Sa) + " - Gegenseite " + std::to_string(Sb) + ".",
        B + "Eure Generäle berichten vom Schlachtfeld:",
        B + "Heeresstärken: Eure Seite " + std::to_string(Sb) + " - Gegenseite " + std::to_string(Sa) + "."};
  };
  const auto Tote = [](int a, int b, int La, int Lb) {
    const std::string A = std::to_string(a) + " ";
    const std::string B = std::to_string(b) + " ";
    return std::vector<std::string>{
        A + "Ihr habt " + std::to_string(La) + " Soldatengubs verloren.",
        B + "Ihr habt " + std::to_string(Lb) + " Soldatengubs verloren.",
        A + "Auf dem Schlachtfeld verrotten " + std::to_string(Lb) + " Kadaver gegnerischer Gubs.",
        B + "Auf dem Schlachtfeld verrotten " + std::to_string(La) + " Kadaver gegnerischer Gubs."};
  };
  // The march: the ambush is the raid's battle (140 against the garrison's
  // 30 without its castle), then the second paid step costs 0.2 x 91 x 3.
  const std::vector<std::string> Ueberfall = {
      "2 ", "2 Eure Truppen der Burg in Land 3 (3) überfallen ein durchziehendes Heer aus Land 2 (2).", "1 ",
      "1 Die Truppen der Burg in Land 3 (3) überfallen Euer Heer."};
  std::vector<std::string> erwartet = {"1 ", "1 " + FT + "Euer Heer aus Land 2 (2)" + ft + ":",
                                       "1 Für den Nachschub nach Land 3 (3) (Ebene) zahlt Ihr 20 G."};
  auto dazu = [&erwartet](const std::vector<std::string>& teil) {
    erwartet.insert(erwartet.end(), teil.begin(), teil.end());
  };
  dazu(Ueberfall);
  dazu(Kampfbericht(1, 2, 100, 30, "Insgesamt kämpfen ungefähr 30 Gubs gegen Euch.",
                    "Insgesamt kämpfen ungefähr 100 Gubs gegen Euch."));
  dazu(Ausgang(1, 2, 140, 30, ""));
  dazu(Tote(1, 2, 9, 13));
  dazu({"1 Ihr habt den Überfall zurückgeschlagen.", "2 Der Überfall wurde zurückgeschlagen.",
        "1 Für den Nachschub nach Land 4 (4) (Ebene) zahlt Ihr 54 G.", "0 ",
        "0 Ihr verliert die Kontrolle über " + FT + "Land 4 (4)" + ft + " an Stamm 1.",
        "1 Ihr übernehmt die Kontrolle über " + FT + "Land 4 (4)" + ft + "."});
  // The castles that stay defended, the garrison of 3 down to 17.
  dazu({"2 ", "2 In " + FT + "Land 3 (3)" + ft + " verteidigt Ihr die Burg mit 17 Gubs.", "5 ",
        "5 In " + FT + "Land 35 (35)" + ft + " verteidigt Ihr die Burg nicht."});
  dazu({"1 ", "1 Stamm 2 und Ihr wollt Euch gegenseitig belagern.", "2 ",
        "2 Stamm 1 und Ihr wollt Euch gegenseitig belagern.", "2 Euer Heer ist das schwächere und zieht sich zurück.",
        "1 Das andere Heer zieht sich zurück.", "9999 "});
  dazu({"3 ", "4 ", "3 " + FT + UN + "Raubzug" + un + " in Land 22 (22) mit Eurem Heer aus Land 15 (15):" + ft,
        "4 " + FT + UN + "Raubzug" + un + " von einem Heer aus Land 15 (15):" + ft});
  // 140 against 30: 13 dead = Min(140 x 0.2, 30 x 0.45).
  dazu(Kampfbericht(3, 4, 100, 30, "Insgesamt kämpfen ungefähr 30 Gubs gegen Euch.",
                    "Insgesamt kämpfen ungefähr 100 Gubs gegen Euch."));
  dazu(Ausgang(3, 4, 140, 30, ""));
  dazu(Tote(3, 4, 9, 13));
  dazu({"3 Ihr erbeutet 0 Goldohren.", "4 Ihr verliert 0 Goldohren an den Räuber.", "3 .RC .", "3 Orden-Text",
        "3 Orden: " + std::string(Ordensname[GoldraubOrd]), "3 .RC ."});
  // The expulsion: 300 against the empty castle's 0 x 1.25, held at 1, + 1.
  dazu({"4 ", "5 ",
        "4 " + FT + UN + "Schlacht" + un + " mit Eurem Heer aus Land 23 (23) um die Stammesburg in Land 36 (36):" + ft,
        "5 " + FT + UN + "Schlacht" + un + " gegen das Heer aus Land 23 (23) um Eure Stammesburg:" + ft});
  dazu(Kampfbericht(4, 5, 200, 0, "Es kämpft nahezu niemand gegen Euch.",
                    "Insgesamt kämpfen ungefähr 200 Gubs gegen Euch."));
  dazu(Ausgang(4, 5, 300, 2, " um die Burg"));
  dazu({"4 Ihr habt 0 Gubs verloren.", "5 Ihr habt 0 Gubs verloren."});
  dazu(Vertreibung);
  // The subjugations in experience order: the ambushed army (43 after its
  // win) at the field it took on the march, open land, then the golem
  // before the shield.
  dazu({"1 ", "1 Euer Heer aus Land 2 (2) versucht Land 4 (4) zu belagern.", "1 Ihr kontrolliert diesen Landstrich."});
  dazu({"1 ", "2 ", "1 Ihr übernehmt die Kontrolle über " + FT + "Land 8 (8)" + ft + ".", "2 ",
        "2 Ihr verliert die Kontrolle über " + FT + "Land 8 (8)" + ft + " an Stamm 1.", "5 ", "3 "});
  dazu(Golem);
  dazu(
      {"5 Ziemlich gut, daß der Golem die Regeln nicht kennt: Ein Schlag mit der riesigen steinernen Faust auf den "
       "Schirm - und er ist hin.",
       "3 Der Golem kennt sich mit Magie - wie beispielsweise mit Eurem raffinierten SCHIRM-Spruch - nicht aus.",
       "3 Er macht daher das, was er immer macht, und schlägt mit seiner steinernen Faust auf den SCHIRM ein. Das "
       "hält der beste Spruch nicht aus...",
       "5 " + FT + UN + "Schlacht" + un + " mit Eurem Heer aus Land 36 (36) um die Stammesburg in Land 15 (15):" + ft,
       "3 " + FT + UN + "Schlacht" + un + " gegen das Heer aus Land 36 (36) um Eure Stammesburg:" + ft});
  dazu(Kampfbericht(5, 3, 100, 20, "Insgesamt kämpfen ungefähr 20 Gubs gegen Euch.",
                    "Insgesamt kämpfen ungefähr 100 Gubs gegen Euch."));
  // 112 x 2 + 100 with the golem against 33 x 1.25 + 1; 14 dead.
  dazu({"3 Den gegnerischen Gubs voran marschiert der Golem."});
  dazu(Ausgang(5, 3, 324, 42, " um die Burg"));
  dazu(Tote(5, 3, 4, 8));
  ASSERT_GE(lines.size(), erwartet.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(erwartet.size())), erwartet);

  EXPECT_TRUE(
      HasRun(lines, {"1 ", "1 Stamm 2 und Ihr wollt Euch gegenseitig belagern.", "2 ",
                     "2 Stamm 1 und Ihr wollt Euch gegenseitig belagern.",
                     "2 Euer Heer ist das schwächere und zieht sich zurück.", "1 Das andere Heer zieht sich zurück."}));
  EXPECT_TRUE(HasRun(lines, {"3 " + FT + UN + "Raubzug" + un + " in Land 22 (22) mit Eurem Heer aus Land 15 (15):" + ft,
                             "4 " + FT + UN + "Raubzug" + un + " von einem Heer aus Land 15 (15):" + ft}));
  EXPECT_TRUE(HasRun(lines, Vertreibung));
  EXPECT_TRUE(HasRun(lines, Golem));
  EXPECT_TRUE(HasRun(
      lines,
      {"5 " + FT + UN + "Schlacht" + un + " mit Eurem Heer aus Land 36 (36) um die Stammesburg in Land 15 (15):" + ft,
       "3 " + FT + UN + "Schlacht" + un + " gegen das Heer aus Land 36 (36) um Eure Stammesburg:" + ft}));
  const auto at = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
  EXPECT_LT(at(Vertreibung[0]), at(Golem[0]));
  EXPECT_TRUE(HasRun(lines, {"1 ", "2 ", "1 Ihr übernehmt die Kontrolle über " + FT + "Land 8 (8)" + ft + ".", "2 ",
                             "2 Ihr verliert die Kontrolle über " + FT + "Land 8 (8)" + ft + " an Stamm 1."}));

  EXPECT_TRUE(HasRun(lines, Ueberfall));
  EXPECT_EQ(feld[4].Kontrolleur, 1);
  EXPECT_EQ(feld[2].Soldaten, 91);
  EXPECT_EQ(feld[3].Soldaten, 17);
  EXPECT_EQ(feld[3].Kontrolleur, 2);
  EXPECT_EQ(spi[1].Gold, 26);
  EXPECT_EQ(feld[8].Kontrolleur, 1);
  EXPECT_EQ(spi[3].Oberherr, 5);
  EXPECT_EQ(spi[5].Feldnr, 35);
  EXPECT_EQ(feld[35].Spielernr, 5);
  EXPECT_EQ(feld[36].Spielernr, 0);
  EXPECT_EQ(feld[36].Kontrolleur, 4);  // passed at the end of the phase
  EXPECT_EQ(feld[23].Feldzugart, 0);
  EXPECT_FALSE(LiesFeldSch(15, Schirmschalter));  // the year's shield is gone
}

}  // namespace
}  // namespace gub
