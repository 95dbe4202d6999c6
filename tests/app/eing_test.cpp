// The main menu, the new game's format form, the disk menu and the names form.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/eing.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/ldsav.h"
#include "game/prvar.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/console_fixture.h"
#include "support/game_world.h"
#include "support/key_recorder.h"
#include "ui/bastool.h"
#include "ui/menue.h"

namespace gub {
namespace {

// ASCII control codes that the tests push as keys; the names form uses kBackspace to wipe a field
// before typing its new text.
constexpr char kEsc = 27;
constexpr char kEnter = 13;
constexpr char kTab = 9;
constexpr char kBackspace = 8;

using test::KeyRecorder;
using test::Snapshot;

// The attribute of the second character of a menu item's text in its row.
int ItemAttr(const Snapshot& s, int row, const std::string& text) {
  // Searches only the given row, so an item of the same text in another row is never found; -1 for
  // a missing text never equals an attribute byte.
  const std::size_t x = s.Row(row).find(text);
  if (x == std::string::npos) return -1;
  return s.Attr(static_cast<int>(x) + 2, row);
}

// Runs the menus on the test console, whose screen snapshots KeyRecorder takes at each wait for a
// key.
class MenuTest : public test::ConsoleTest {};

// Esc then 'j' confirms the quit; snapshot 0 is the screen at the first key wait, with no game
// loaded.
TEST_F(MenuTest, WithoutAGameItsItemsAreInactive) {
  KeyRecorder keys({});
  keys.Push({kEsc, 'j'});
  Befehlseingabe();
  EXPECT_TRUE(systemquit);
  const Snapshot& s = keys.At(0);
  EXPECT_NE(s.Row(8).find("Kein Spiel im Speicher!"), std::string::npos);
  const uint8_t inaktiv = NormMenue.InActiveTextAtt;
  EXPECT_EQ(ItemAttr(s, 21, "Karte"), inaktiv);
  EXPECT_EQ(ItemAttr(s, 18, "Verarbeitung"), inaktiv);
  EXPECT_EQ(ItemAttr(s, 19, "Ausdruck"), inaktiv);
  EXPECT_EQ(ItemAttr(s, 20, "Namensdatei"), inaktiv);
  EXPECT_NE(ItemAttr(s, 18, "Neues Spiel"), inaktiv);
  EXPECT_NE(ItemAttr(s, 21, "Kontenverwaltung"), inaktiv);
}

// Three cases: game number 0 and not started leaves "Ausdruck" inactive, while either a start or a
// number (3 here) makes it active; "Karte" needs only the loaded world.
TEST_F(MenuTest, PrintingNeedsAGameNumberOrAStartedGame) {
  SmallWorld();
  const struct {
    int16_t spielnr;
    bool gestartet;
    bool aktiv;
  } cases[] = {{0, false, false}, {0, true, true}, {3, false, true}};
  // Each case clears systemquit, because the previous case's quit would otherwise carry over into
  // the next menu run.
  for (const auto& c : cases) {
    all.Spielnr = c.spielnr;
    if (c.gestartet) SetzeAllSch(BereitsGestartet);
    else LoescheAllSch(BereitsGestartet);
    systemquit = false;
    KeyRecorder keys({});
    keys.Push({kEsc, 'j'});
    Befehlseingabe();
    const Snapshot& s = keys.At(0);
    EXPECT_NE(s.Row(8).find("Spiel " + std::to_string(c.spielnr) + "   Jahr 0   Format 4*4 Stämme 3"),
              std::string::npos)
        << s.Row(8);
    EXPECT_EQ(ItemAttr(s, 19, "Ausdruck") != NormMenue.InActiveTextAtt, c.aktiv) << c.spielnr;
    EXPECT_NE(ItemAttr(s, 21, "Karte"), NormMenue.InActiveTextAtt);
  }
}

// Six keys in all: Esc and 'n' decline, 'q' with Enter declines because the default answer is no,
// and 'q' with 'j' quits; the prompt is on the screen of wait 1.
TEST_F(MenuTest, TheQuitIsConfirmed) {
  KeyRecorder keys({});
  keys.Push({kEsc, 'n'});  // not yet
  keys.Push({'q', kEnter});  // Enter says no
  keys.Push({'q', 'j'});
  Befehlseingabe();
  EXPECT_TRUE(systemquit);
  EXPECT_TRUE(keys.Showed(1, "Wirklich (j/N)? "));
  EXPECT_EQ(keys.Used(), 6u);
}

// "NM*R-String": a text that the configuration file would not give back
// ("=" at its ends) is refused with its message and offered again as typed;
// Esc then keeps the old text, another text is taken.
TEST_F(MenuTest, TheNmrTextIsCheckedWhereItIsTyped) {
  // The old text must differ from every typed one, so that the final check shows which text was
  // taken.
  Kfg.NMRString = "KEINE ZÜGE";
  KeyRecorder keys({});
  keys.Push("r==> NMR <==\r");
  keys.Push({kEsc, kEsc});  // the message, then the text offered again
  keys.Push("r=NMR\r");
  keys.Push({kEsc});
  keys.Push("-> NMR <-\r");
  keys.Push({kEsc, 'j'});
  // Pushed keys: "r" opens the field, "==> NMR <==" is refused, two Esc close the message and the
  // re-offered field, "=NMR" is refused again, and "-> NMR <-" is taken.
  Befehlseingabe();
  EXPECT_EQ(keys.Showing("NMR-Meldung: Ein \"=\" am Anfang oder Ende geht beim Lesen verloren"),
            2);
  EXPECT_TRUE(keys.Showed(14, "==> NMR <=="));
  // Every pushed key was read at a wait, so no key was left unread and none was missing.
  EXPECT_EQ(Kfg.NMRString.str(), "-> NMR <-");
  EXPECT_EQ(keys.Used(), keys.Waits());
}

// 'a' sets gleichdrucken and leaves the menu without quitting; the following 'v' leaves it with
// gleichdrucken cleared.
TEST_F(MenuTest, PrintOnlyAndTurnLeaveTheMenu) {
  SmallWorld();
  all.Spielnr = 2;
  KeyRecorder keys({});
  keys.Push({'a'});
  Befehlseingabe();
  EXPECT_TRUE(gleichdrucken);
  EXPECT_FALSE(systemquit);
  keys.Push({'v'});
  // Without the accounts reminder, 'v' alone leaves the menu, with no question in between.
  Kontowarnung = false;
  Befehlseingabe();
  EXPECT_FALSE(gleichdrucken);
  EXPECT_FALSE(systemquit);
}

// 'v' then 'n' goes back to the menu, 'v' then 'j' leaves it for the turn: four keys used.
TEST_F(MenuTest, TheAccountsReminderBeforeATurn) {
  SmallWorld();
  Kontowarnung = true;
  KeyRecorder keys({});
  keys.Push({'v', 'n'});  // back to the menu
  keys.Push({'v', 'j'});
  Befehlseingabe();
  EXPECT_TRUE(keys.Showed(1, "Haben Sie daran gedacht, die Kontodatei zu "));
  EXPECT_TRUE(keys.Showed(1, "aktualisieren? j/N"));
  EXPECT_EQ(keys.Used(), 4u);
  EXPECT_FALSE(systemquit);
  // a presence game is not asked
  SetzeAllSch(Praesenzspiel);
  // In a presence game the reminder is skipped, so this one 'v' raises the count only from 4 to 5.
  keys.Push({'v'});
  Befehlseingabe();
  EXPECT_EQ(keys.Used(), 5u);
}

// ---- The format form -------------------------------------------------------------------

// Keys that fill the format form: every field typed anew, Enter after each.
std::string FormKeys(const std::vector<std::string>& fields) {
  // For example, {"7", "Demo"} gives "7\rDemo\r".
  std::string k;
  for (const std::string& f : fields) k += f + std::string(1, kEnter);
  return k;
}

class FormatTest : public test::ConsoleTest {};

// Field order: game number, name, width, height, tribes, human tribes, clans, presence sign; "-"
// makes no presence game, "+" makes one.
TEST_F(FormatTest, PlausibleValuesAreTaken) {
  KeyRecorder keys({});
  keys.Push(FormKeys({"7", "Demo", "12", "10", "8", "4", "2", "-"}));
  NewGameTyp ng;
  Groessenfestlegung(ng);
  EXPECT_FALSE(EscPressed());
  EXPECT_EQ(ng.Spielnr, 7);
  EXPECT_EQ(ng.Spielname, "Demo");
  EXPECT_EQ(ng.Echte, 4);
  EXPECT_EQ(Kfg.Breit, 12);
  EXPECT_EQ(Kfg.Hoch, 10);
  // FeldOg is width times height: 12 * 10 = 120.
  EXPECT_EQ(Kfg.FeldOg, 120);
  EXPECT_EQ(Kfg.SpielerOg, 8);
  EXPECT_EQ(Kfg.SippenOg, 2);
  // Expected AuftragOg across these tests is half the tribes, capped at 50: 8 gives 4, 20 gives
  // 10, 60 gives 30, 100 and 1000 give 50.
  EXPECT_EQ(Kfg.AuftragOg, 4);
  EXPECT_FALSE(WirdPraesenzspiel);
  EXPECT_TRUE(keys.Showed(0, "Festlegung des Spielformats"));
  EXPECT_TRUE(keys.Showed(0, "Eingerichtet werden können: "));
}

struct Korrektur {
  const char* why;
  std::vector<std::string> typed;  // width, height, tribes, humans, clans
  int breit, hoch, stamme, echte, sippen, auftrag;
};

// Expected corrections: a 5 x 5 map too small for 100 tribes becomes 11 x 11, 30 humans drop to
// the 20 tribes, 16 clans drop to 10; 1000 tribes on 40 x 40 and 60 on 10 x 10 pass unchanged.
TEST_F(FormatTest, ImplausibleValuesAreCorrectedAndShownAgain) {
  const std::vector<Korrektur> cases = {
      {"100 tribes on 5 x 5", {"5", "5", "100", "0", "0"}, 11, 11, 100, 0, 0, 50},
      {"30 humans of 20", {"10", "10", "20", "30", "0"}, 10, 10, 20, 20, 0, 10},
      {"16 clans for 20 tribes", {"10", "10", "20", "0", "16"}, 10, 10, 20, 0, 10, 10},
      {"1000 tribes", {"40", "40", "1000", "0", "0"}, 40, 40, 1000, 0, 0, 50},
      {"60 tribes", {"10", "10", "60", "0", "0"}, 10, 10, 60, 0, 0, 30},
  };
  for (const Korrektur& c : cases) {
    SCOPED_TRACE(c.why);
    StandardKfgSetzen();
    KeyRecorder keys({});
    std::vector<std::string> fields = {"5", "Partie"};
    fields.insert(fields.end(), c.typed.begin(), c.typed.end());
    fields.push_back("+");
    keys.Push(FormKeys(fields));
    // Esc closes the implausibility message if it comes; when the values pass at once, it is read
    // by the next form and the Enter keys that follow are left over.
    keys.Push({kEsc});  // "Die Angaben sind nicht plausibel." (when shown)
    // One Enter per field of the form's second pass takes the corrected values as shown.
    keys.Push({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter});  // accepted
    NewGameTyp ng;
    Groessenfestlegung(ng);
    EXPECT_EQ(Kfg.Breit, c.breit);
    EXPECT_EQ(Kfg.Hoch, c.hoch);
    EXPECT_EQ(Kfg.SpielerOg, c.stamme);
    EXPECT_EQ(ng.Echte, c.echte);
    EXPECT_EQ(Kfg.SippenOg, c.sippen);
    EXPECT_EQ(Kfg.AuftragOg, c.auftrag);
    // the correction pass kept what was typed
    EXPECT_EQ(ng.Spielnr, 5);
    EXPECT_EQ(ng.Spielname, "Partie");
    EXPECT_TRUE(WirdPraesenzspiel);
  }
}

// The message is the screen of the second-to-last wait, and the screen right after it shows the
// corrected 11 x 11 map.
TEST_F(FormatTest, TheImplausibleMessageComesBeforeTheSecondPass) {
  KeyRecorder keys({});
  keys.Push(FormKeys({"0", "x", "5", "5", "100", "0", "0", "-"}));
  keys.Push({kEsc});
  keys.Push({kEsc});  // leaves the second pass
  NewGameTyp ng;
  Groessenfestlegung(ng);
  EXPECT_TRUE(EscPressed());
  const std::size_t meldung = keys.Waits() - 2;
  EXPECT_TRUE(keys.Showed(meldung, "Die Angaben sind nicht plausibel."));
  EXPECT_NE(keys.At(meldung + 1).Text().find("Breite: 11   Höhe: 11"), std::string::npos)
      << keys.At(meldung + 1).Text();
}

// The title stands on a line of its own in the state file: one that begins
// with "##" is named and the form comes again.
TEST_F(FormatTest, ATitleThatWouldNotReadBackIsShownAgainWithItsMessage) {
  // Both titles begin with "##", with or without a space after it; the second pass keeps every
  // other field when its entry is empty and only the name is retyped.
  for (const char* titel : {"##x", "## Partie"}) {
    SCOPED_TRACE(titel);
    KeyRecorder keys({});
    keys.Push(FormKeys({"7", titel, "12", "10", "8", "4", "2", "-"}));
    keys.Push({kEsc});  // the message
    keys.Push(FormKeys({"", "Demo", "", "", "", "", "", ""}));
    NewGameTyp ng;
    Groessenfestlegung(ng);
    EXPECT_FALSE(EscPressed());
    EXPECT_GT(keys.Showing("Der Spielname darf nicht mit ## beginnen."), 0);
    EXPECT_EQ(ng.Spielname, "Demo");
    EXPECT_EQ(Kfg.SpielerOg, 8);
  }
}

// ---- New game ------------------------------------------------------------------------

TEST_F(FormatTest, ANewGame) {
  KeyRecorder keys({});
  keys.Push(FormKeys({"7", "Demo", "12", "10", "8", "4", "2", "-"}));
  keys.Push({kEsc});  // leaves the map browser
  NeuesSpielVorbereiten();
  ASSERT_TRUE(FeldImSpeicher);
  // The last wait is the map browser, whose title shows game 7, year 0 and the "+" sign.
  EXPECT_TRUE(keys.Showed(keys.Waits() - 1, "GUB 7/0; Teamwork (+)"));
  EXPECT_EQ(all.Spielnr, 7);
  EXPECT_EQ(all.Spielname, "Demo");
  EXPECT_EQ(all.Zugnr, 0);
  EXPECT_EQ(all.Aktuellebefehlsdatei, "S007Z001.BEF");
  EXPECT_EQ(feld.Count(), 120);
  EXPECT_EQ(spi.Count(), 8);
  EXPECT_TRUE(LiesAllSch(ZugNummerIstKorrekt));
  EXPECT_TRUE(LiesAllSch(GanzePreise));
  EXPECT_FALSE(LiesAllSch(ZugIstVerarbeitet));
  EXPECT_FALSE(LiesAllSch(Praesenzspiel));
  EXPECT_EQ(all.Ernte[LECode], 150);
  EXPECT_EQ(all.Ernte[1], 100);
  EXPECT_EQ(all.Soeldnerpreis[3], 80);
  EXPECT_EQ(all.LetzterZug, 30);
  for (int sp = 1; sp <= 8; ++sp) {
    EXPECT_EQ(LiesSpSch(sp, Menschschalter), sp <= 4) << sp;
    EXPECT_EQ(LiesSpSch(sp, Druckschalter), sp <= 4) << sp;
    EXPECT_EQ(spi[sp].Spielernr, sp);
    EXPECT_GT(spi[sp].Feldnr, 0) << sp;  // placed
    EXPECT_EQ(spi[sp].Gold, StandardSp.Gold);
  }
  // After creation, every one of the 120 fields has an army class of at least 1.
  for (int f = 1; f <= 120; ++f) EXPECT_EQ(feld[f].HeerKlasse >= 1, true);
}

// Titles that read back as a line of their own come back from the saved
// game byte for byte.
TEST_F(FormatTest, TheTitleOfANewGameComesBackFromItsStateFile) {
  // "#" or "##" inside or at the end of a title is allowed; overwriting the name before the load
  // proves that the load restored it.
  for (const char* titel : {"#1 Partie", "Wolf ## Rudel", "x##"}) {
    SCOPED_TRACE(titel);
    FeldImSpeicher = false;
    KeyRecorder keys({});
    keys.Push(FormKeys({"7", titel, "6", "6", "4", "2", "2", "-"}));
    keys.Push({kEsc});  // leaves the map browser
    NeuesSpielVorbereiten();
    ASSERT_TRUE(FeldImSpeicher);
    EXPECT_EQ(all.Spielname, titel);
    bool ok = false;
    LowLevelSave(Spiel("NEU.GUB"), ok);
    ASSERT_TRUE(ok);
    all.Spielname = "anders";
    LowLevelLoad(Spiel("NEU.GUB"), ok, false);
    EXPECT_EQ(all.Spielname, titel);
  }
}

TEST_F(FormatTest, EscKeepsNoGame) {
  SmallWorld();
  KeyRecorder keys({});
  // 'j' gives up the loaded game, then Esc leaves the form before a new one exists, so no game
  // stays in memory.
  keys.Push({'j', kEsc});  // give up the old game, then leave the form
  NeuesSpielVorbereiten();
  EXPECT_TRUE(keys.Showed(0, "Altes Spiel wird gelöscht. Dennoch fortfahren? J/n"));
  EXPECT_FALSE(FeldImSpeicher);
}

TEST_F(FormatTest, KeepingTheOldGame) {
  SmallWorld();
  KeyRecorder keys({});
  keys.Push({'n'});
  NeuesSpielVorbereiten();
  EXPECT_TRUE(FeldImSpeicher);
  // SmallWorld's 4 x 4 map is untouched, still 16 fields.
  EXPECT_EQ(Kfg.FeldOg, 16);
}

// ---- Disk menu -----------------------------------------------------------------------

class DiskTest : public test::ConsoleTest {};

TEST_F(DiskTest, F2InTheMainMenuSavesTheGame) {
  SmallWorld();
  all.Spielnr = 3;
  SetzeAllSch(ZugNummerIstKorrekt);
  // F2 saves as S003Z000.GUB, from game number 3 and turn 0; Enter confirms, two Esc close the
  // windows and 'j' quits.
  KeyRecorder keys({platform::ExtKey(platform::kbF2), platform::CharKey(kEnter),
                  platform::CharKey(kEsc), platform::CharKey(kEsc), platform::CharKey('j')});
  Befehlseingabe();
  EXPECT_TRUE(Exists("spiel/S003Z000.GUB"));
  EXPECT_TRUE(systemquit);
}

TEST_F(DiskTest, AltXInTheDiskMenuAsksToQuit) {
  // 'd' opens the disk menu; Alt-X there shows the same quit question, on the screen of wait 2.
  KeyRecorder keys({platform::CharKey('d'), platform::ExtKey(platform::kbAltX),
                    platform::CharKey('j')});
  Befehlseingabe();
  EXPECT_TRUE(systemquit);
  EXPECT_TRUE(keys.Showed(2, "Wirklich (j/N)? "));
}

TEST_F(DiskTest, ALongDirectoryEndsInAnOverflowMark) {
  // 200 files are more than the screen holds: rows 2 to 25 are read in 13-character cells, and the
  // expected count is 107 names plus one overflow cell.
  for (int i = 0; i < 200; ++i) Put("spiel/F" + std::to_string(1000 + i), "");
  Directory();
  int names = 0;
  bool overflow = false;
  for (int y = 2; y <= 25; ++y) {
    const std::string row = platform::RowText(y);
    for (std::size_t x = 0; x + 13 <= row.size(); x += 13) {
      const std::string cell = row.substr(x, 13);
      if (cell.find_first_not_of(' ') == std::string::npos) continue;
      if (cell.find("* ÜBERLAUF *") != std::string::npos) overflow = true;
      else ++names;
    }
  }
  EXPECT_EQ(names, 107);
  EXPECT_TRUE(overflow);
}

TEST_F(DiskTest, ErasingByMask) {
  Put("spiel/A.BAK", "");
  Put("spiel/B.BAK", "");
  Put("spiel/C.GUB", "");
  Put("spiel/sub/D.BAK", "");
  FileErase("*.BAK");
  EXPECT_FALSE(Exists("spiel/A.BAK"));
  EXPECT_FALSE(Exists("spiel/B.BAK"));
  EXPECT_TRUE(Exists("spiel/C.GUB"));
  EXPECT_TRUE(Exists("spiel/sub/D.BAK"));
  FileErase("sub/*.BAK");
  EXPECT_FALSE(Exists("spiel/sub/D.BAK"));
  test::ScreenAtKey keys;
  FileErase("*.XYZ");
  EXPECT_TRUE(keys.Showed(0, "Name konnte nicht zugeordnet werden!"));
}

// ---- Names form ----------------------------------------------------------------------

TEST_F(DiskTest, NamesAreStoredOnlyWhenTheyPassTheirTest) {
  // The fields in order are the game path, the page-head file, the print configuration and the
  // control file; each is wiped with 80 backspaces before the new text.
  Put("spiel/KOPF2", "Kopf\n");
  Put("prog/ZWEI.DRT", "PrintKfg (.DRT) 2.30\n");
  Put("spiel/STEUER.STZ", "");
  std::filesystem::create_directory(Path("spiel2"));
  auto replace = [](const std::string& s) { return std::string(80, kBackspace) + s + "\r"; };
  {
    KeyRecorder keys({});
    keys.Push(replace(Path("spiel2")) + replace("x/KOPF2") + replace("zwei.drt") +
              replace("./steuer.stz"));
    Nameneinstellen();
  }
  // Expected storage: the head file by its bare name, the print configuration upper-cased without
  // ".DRT", and the control file with its full path.
  EXPECT_EQ(Kfg.PfadSpielD, Path("spiel2"));
  EXPECT_EQ(Kfg.Gubkopfdateiname, "KOPF2");
  EXPECT_EQ(Kfg.PrintKfg, "ZWEI");
  EXPECT_EQ(Kfg.Steuerdateiname, Spiel("STEUER.STZ"));
  test::KeyRecorder keys({});
  keys.Push(replace(Path("fehlt")) + replace("FEHLT") + replace("FEHLT") + replace("fehlt"));
  // One Esc per refusal message; after the refusals, path and head file still hold the values of
  // the first round.
  keys.Push({kEsc, kEsc, kEsc, kEsc});
  Nameneinstellen();
  EXPECT_GT(keys.Showing("Der Pfad " + Path("fehlt") + " existiert nicht."), 0);
  EXPECT_GT(keys.Showing("Die Datei FEHLT existiert nicht."), 0);
  EXPECT_GT(keys.Showing("Die Datei FEHLT.DRT existiert nicht."), 0);
  EXPECT_GT(keys.Showing("Die Datei " + Prog("FEHLT") + " existiert nicht."), 0);
  EXPECT_EQ(Kfg.PfadSpielD, Path("spiel2"));
  EXPECT_EQ(Kfg.Gubkopfdateiname, "KOPF2");
}

// The presets pass where the program reads them: the page head in the
// current directory, the print configuration and "QX.STZ" in the program
// directory.
TEST_F(DiskTest, TheUnchangedPresetsPass) {
  // StandardKfgSetzen gives the presets that the checks below compare against.
  StandardKfgSetzen();
  Put("spiel/GUBKOPF", "Kopf\n");
  ASSERT_TRUE(Exists("prog/QX.STZ"));
  ASSERT_TRUE(Exists("prog/" + std::string(Kfg.PrintKfg) + ".DRT"));
  const KfgTyp vorher = Kfg;
  test::ScreenAtKey keys;
  // Key code 10 is Ctrl-Enter, which accepts the form as shown without editing any field.
  keys.Push(std::string(1, 10));  // Ctrl-Enter: the form as it is
  Nameneinstellen();
  EXPECT_EQ(keys.Showing("existiert nicht."), 0);
  EXPECT_EQ(Kfg.PfadSpielD, vorher.PfadSpielD);
  EXPECT_EQ(Kfg.Gubkopfdateiname, vorher.Gubkopfdateiname);
  EXPECT_EQ(Kfg.PrintKfg, vorher.PrintKfg);
  EXPECT_EQ(Kfg.Steuerdateiname, "QX.STZ");
}

}  // namespace
}  // namespace gub

namespace gub {
namespace {

TEST_F(DiskTest, AltTInTheDiskMenuOpensTheEditorItem) {
  SmallWorld();
  // 'd' opens the disk menu and Alt-T its editor item, whose file choice is on the screen of wait
  // 2; two Esc and 'j' then quit.
  KeyRecorder keys({platform::CharKey('d'), platform::ExtKey(platform::kbAltT),
                    platform::CharKey(27), platform::CharKey(27), platform::CharKey('j')});
  Befehlseingabe();
  EXPECT_TRUE(keys.Showed(2, "Editieren:"));  // the choice of the file to edit
  EXPECT_TRUE(keys.Showed(2, "Alte Befehlsdatei"));
  EXPECT_TRUE(systemquit);
}

TEST_F(MenuTest, TheInformationScreen) {
  SmallWorld();
  Kfg.AuftragOg = 16;
  KeyRecorder keys({platform::CharKey(' ')});
  InterneInformationen();
  EXPECT_TRUE(keys.Showed(0, "Größen:"));
  // The sizes come from sizeof, and the field line is 16 records for SmallWorld's 4 x 4 map.
  EXPECT_TRUE(keys.Showed(0, "Spielerdatensatz: " + std::to_string(sizeof(SpielerTyp)) + " Bytes."));
  EXPECT_TRUE(keys.Showed(0, "Felddatensätze eines (potentiellen) Spiels: " +
                                 std::to_string(16 * sizeof(FeldTyp)) + " Bytes."));
  EXPECT_TRUE(keys.Showed(0, "Auftragszahl: 16"));
  // One key means only the information screen waited; a warning window would have needed a second
  // key.
  EXPECT_EQ(keys.Used(), 1u);  // the state is sound: no warning window
}

}  // namespace
}  // namespace gub
