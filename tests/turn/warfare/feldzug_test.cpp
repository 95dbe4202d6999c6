// The whole army phase on the fixture world: a mutual siege, a raid, a
// shielded siege broken by a golem and an expulsion in one year.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/md.h"
#include "support/warfare_world.h"
#include "turn/warfare/heer.h"

namespace gub {
namespace {

using test::FT;
using test::ft;
using test::UN;
using test::un;

class FeldzugTest : public test::WarfareTest {};

TEST_F(FeldzugTest, OneYearOfWar) {
  for (int32_t sp = 1; sp <= 5; ++sp) {
    SpielerTyp& s = spi[sp];
    s.Bauern = 50;
    s.Sklaven = s.Wissenschaftler = s.Kaufleute = s.Magier = s.Priester = 0;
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

  HBProc();
  const std::vector<std::string> lines = TakeLines();

  EXPECT_TRUE(HasRun(lines, {"1 ", "1 Stamm 2 und Ihr wollt Euch gegenseitig belagern.", "2 ",
                             "2 Stamm 1 und Ihr wollt Euch gegenseitig belagern.",
                             "2 Euer Heer ist das schwächere und zieht sich zurück.",
                             "1 Das andere Heer zieht sich zurück."}));
  EXPECT_TRUE(HasRun(lines, {"3 " + FT + UN + "Raubzug" + un + " in Land 22 (22) mit Eurem Heer aus Land 15 (15):" + ft,
                             "4 " + FT + UN + "Raubzug" + un + " von einem Heer aus Land 15 (15):" + ft}));
  // The expulsion comes before the subjugations.
  const std::vector<std::string> Vertreibung = {
      "4 Die Vertreibung ist erfolgreich - Eure 200 Soldatengubs setzten sich gegen die 9 Gegner durch.",
      "5 Der Vertreibungsversuch von Stamm 4 ist erfolgreich - seine 200 Soldatengubs treiben Euch in die Wildnis.",
      "5 Ihr werdet nach Land 35 (35) vertrieben.", "9999 Stamm 5 wird nach Land 35 (35) vertrieben.",
      "5 Ihr verliert 0 Bauern."};
  EXPECT_TRUE(HasRun(lines, Vertreibung));
  const std::vector<std::string> Golem = {
      "5 Euer Golem, der mit Eurem Heer aus Land 36 (36) marschiert ist, schaut sich den magischen Schirm in Land "
      "15 (15) kurz an.",
      "3 Das Heer aus Land 36 (36) führt einen Golem mit."};
  EXPECT_TRUE(HasRun(lines, Golem));
  EXPECT_TRUE(HasRun(lines, {"5 " + FT + UN + "Schlacht" + un +
                                 " mit Eurem Heer aus Land 36 (36) um die Stammesburg in Land 15 (15):" + ft,
                             "3 " + FT + UN + "Schlacht" + un +
                                 " gegen das Heer aus Land 36 (36) um Eure Stammesburg:" + ft}));
  const auto at = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
  EXPECT_LT(at(Vertreibung[0]), at(Golem[0]));
  EXPECT_TRUE(HasRun(lines, {"1 ", "2 ", "1 Ihr übernehmt die Kontrolle über " + FT + "Land 8 (8)" + ft + ".", "2 ",
                             "2 Ihr verliert die Kontrolle über " + FT + "Land 8 (8)" + ft + " an Stamm 1."}));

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
