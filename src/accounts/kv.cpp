/*
 * Runs the account manager of the main menu: a status screen over a nine-item menu, and a
 * statement viewer that shows one account of the accounts file at a time. Its state lives in the
 * globals of kvglb (Kin, EintragListe, Spielschluessel, Suchbegriff, KinZ), which Kontoverwaltung
 * sets up in a fixed order: offer a newer TMP, open Kin, build the header index, then take and
 * test the game key. The viewer rereads the file from its start through LiesKontoauszug for each
 * account it shows. Each booking goes through Abzug, which rewrites the file, before the statement
 * is read again.
 */
#include "accounts/kv.h"

#include <array>
#include <cmath>
#include <tuple>

#include "accounts/kvglb.h"
#include "editor/konf.h"
#include "editor/shell.h"
#include "game/dekl.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/screentext.h"
#include "ui/windows.h"

namespace gub {

namespace {

// Sub-menus leave towards the main menu with Alt-X, Alt-M and Alt-T.
constexpr const char* kZumHauptmenue = "SC 0 45/0 45;SC 0 50/0 50;SC 0 20/0 20";

// The position of each label, counted from 1, is the item number that Kontoverwaltung switches on;
// item 9 ends the menu.
const std::array<std::string, 9> KVMenue = {
    "Löschen Alteinträge", "Aufsummieren", "Spielweit dazu/ab",
    "Konten zählen",       "K*ontoauszug zeigen", "Mahnungen",
    "S*uchbegriff",        "S*pielschlüssel",     "Quit"};

// Counted from 1, these are items 1 to 8 of the switch in Kontoauszugzeigen; 8 leaves the viewer.
const std::array<std::string, 8> KZMenue = {"Such", "Edit", "Vor", "Rück",
                                            "Mehr", "Dazu", "Ab",  "Quit"};

// The fields run from year down to second, so comparing two tuples compares the two times in
// order.
auto Zeitpunkt(const platform::DateTime& t) {
  return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// A GUBKV.TMP that is not empty and newer than GUBKV.LOG is what an
// interrupted exchange of an older version left: it holds the newest
// accounts. On the game master's word it becomes GUBKV.LOG, the old one
// kept as GUBKV.BAK; GUBKV.TMP itself stays.
void LiegengebliebeneTmpAnbieten() {
  const std::string tmp = KontenTmpDatei(), log = KontenDatei();
  if (!platform::FileExists(tmp)) return;
  const bool logDa = platform::FileExists(log);
  // Equal times count as not newer, so the TMP is offered only when it is strictly newer or no log
  // exists.
  if (logDa && Zeitpunkt(platform::FileTime(tmp)) <= Zeitpunkt(platform::FileTime(log))) return;
  const std::string daten = platform::ReadAllBytes(tmp);
  platform::IOResult();
  // An empty TMP holds no accounts, and the game master is not asked.
  if (daten.empty()) return;
  bool nehmen = false;
  Zweiermenue("GUBKV.TMP ist neuer als GUBKV.LOG", "TMP als Kontendatei nehmen",
              "LOG behalten", nehmen);
  if (!nehmen) return;
  // The log is replaced only after the master picks the TMP; Diskfehler reports a failed write.
  platform::WriteAllBytes(log, daten, true);
  Diskfehler();
}

// The whole input of a one-line window in row 24 of the viewer.
bool ZeilenEingabe(const std::string& frage, std::string& s, uint8_t laenge) {
  OpenFramelessWindow(2, 24, 78, 24);
  platform::Write(frage);
  ReadStr(s, laenge);
  CloseWindow();
  // The window is already closed when Esc is checked, so on false the caller has nothing left to
  // close.
  return !EscPressed();
}

// A text and then an amount in the one-line window; false after Esc.
bool BuchungEingeben(std::string& text, double& betrag) {
  OpenFramelessWindow(2, 24, 78, 24);
  platform::Write("Text: ");
  ReadStr(text, 68);
  bool ok = !EscPressed();
  if (ok) {
    platform::ClrScr();
    platform::Write("Betrag: ");
    ReadReal(betrag, 10, 2);
    ok = !EscPressed();
  }
  CloseWindow();
  return ok;
}

// A text in a window of columns 10-70 and an amount in the window given;
// false after Esc at either. With fehler, a text it finds fault with is
// shown with its message and offered again as typed.
bool TextUndBetrag(std::string& text, std::string (*fehler)(const std::string&), uint8_t x1,
                   uint8_t x2, const std::string& titel, double& betrag) {
  // Repeats until the text passes fehler or Esc is pressed; the text as typed stays in text as the
  // next default.
  for (;;) {
    OpenWindowHeader(10, 12, 70, 14, "Text:");
    ReadStr(text, 56);
    CloseWindow();
    if (EscPressed()) return false;
    const std::string meldung = fehler == nullptr ? std::string() : fehler(text);
    if (meldung.empty()) break;
    Fehlermeldung(meldung);
  }
  OpenWindowHeader(x1, 12, x2, 14, titel);
  ReadReal(betrag, 6, 2);
  CloseWindow();
  return !EscPressed();
}

void Zeile(int y, const std::string& text) {
  platform::GotoXY(6, y);
  platform::Write(text);
}

void ZustandZeigen() {
  platform::ClrScr();
  Zeile(2, "GUB - Kontenverwaltung");
  Zeile(4, Suchbegriff.empty() ? std::string("Kein Suchbegriff ausgewählt.")
                               : "Suchbegriff: " + Suchbegriff);
  if (Spielschluessel != 0) {
    Zeile(5, "Spielnummer: Spiel " + Strg(Spielschluessel) + " (" + Strg(all.Zugnr) +
                 ". Jahr) gewählt.");
  } else {
    HighVideo();
    Zeile(5, "Es ist keine Spielnummer angegeben!");
    NormVideo();
  }
  Zeile(6, "Kontonrn. - Höchste: " + Strg(MaxKtnr) + "; kleinste freie: " + Strg(MinFreiKtnr) +
               "; insg.: " + Strg(KtnrZahl));
  // Both figures on this line show the one MaxAvail value.
  const std::string frei = std::to_string(platform::MaxAvail());
  Zeile(7, "(Max. Speicher: " + frei + " Byte; insgesamt: " + frei + " Byte)");
}

void SuchbegriffEingeben() {
  std::string s = Suchbegriff;
  OpenWindowHeader(10, 12, 70, 14, "Suchbegriff eingeben:");
  ReadStr(s, 56);
  CloseWindow();
  // Stored upper-case because the passes and LiesKontoauszug look for it in upper-cased lines.
  if (!EscPressed()) Suchbegriff = UpString(s);
}

void SpielschluesselEingeben() {
  OpenWindowHeader(10, 12, 70, 14, "Spielnummer eingeben:");
  // The range 0 to 32767 fits int16_t, so the cast below never wraps.
  const int32_t n = GiveNumber(Spielschluessel, 0, 32767);
  CloseWindow();
  if (EscPressed()) return;
  Spielschluessel = static_cast<int16_t>(n);
  SpielschluesselTest();
}

// The first line of a block that is not blank: the holder's name.
std::string ErsteZeile(const std::vector<std::string>& block) {
  for (const std::string& a : block) {
    if (!TrimStr(a).empty()) return a;
  }
  return std::string();
}

// Digits only: an account number (saturating), else nothing.
bool IstNummer(const std::string& s, int32_t& n) {
  if (s.empty()) return false;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    // Saturates instead of overflowing: "99999999999" gives 2147483647.
    v = std::min<int64_t>(v * 10 + (c - '0'), INT32_MAX);
  }
  n = static_cast<int32_t>(v);
  return true;
}

// The first account from MinBesetztKtnr on (Vor) or from MaxKtnr down
// (Rück) that carries the game key.
int32_t Ringanfang(int32_t von, int schritt) {
  // Used after Vor or Rück ran off an end: the start number itself when it carries the key, else
  // its neighbour in the step's direction.
  if (ExistKtnr(von, true)) return von;
  return schritt > 0 ? SuccKtnr(von, true) : PredKtnr(von, true);
}

}  // namespace

// ---- The manager ---------------------------------------------------------------

void SpielschluesselTest() {
  if (Spielschluessel == 0) return;
  for (const std::string& a : EintragListe) {
    if (SchluesselFound(a, Spielschluessel)) return;
  }
  Fehlermeldung("Spielschlüssel " + Strg(Spielschluessel) + " gibt es in der Kontendatei nicht.");
  Spielschluessel = 0;
}

int32_t ZyklischNaechsteSchluesselKtnr(int32_t Ktnr) {
  // Tried in order: Ktnr itself, the next keyed account after it, then wrapping to the smallest
  // account and the keyed one after that. Ktnr 0, as when the viewer starts, matches no header, so
  // the search begins at the wrap. When nothing carries the key, MinBesetztKtnr is returned
  // anyway, which is 0 for an empty index.
  if (ExistKtnr(Ktnr, true)) return Ktnr;
  if (const int32_t n = SuccKtnr(Ktnr, true); n != 0) return n;
  if (ExistKtnr(MinBesetztKtnr, true)) return MinBesetztKtnr;
  if (const int32_t n = SuccKtnr(MinBesetztKtnr, true); n != 0) return n;
  return MinBesetztKtnr;
}

void LiesKontoauszug(int32_t& Ktnr, const std::string& Ktinh, bool Schluesselsuche, bool& Erfolg,
                     std::vector<std::string>& KtA) {
  Erfolg = false;
  // KinZ counts the lines read in this call; after a success it holds the number of the end line
  // of the block taken.
  KinZ = 0;
  // Reopens the file, so every call reads from its first line.
  if (!KinOeffnen()) {
    Diskfehler();
    return;
  }
  std::vector<std::string> block;
  // A match on the holder's name wins over a number match; Ktnr then takes the number of the
  // block's first header, or 0 when the block has none.
  auto genommen = [&]() {
    if (block.empty()) return false;
    if (!Ktinh.empty() && UpString(ErsteZeile(block)).find(Ktinh) != std::string::npos) {
      Ktnr = 0;
      for (const std::string& a : block) {
        if (KontonrZeile(a)) {
          Ktnr = Kontonummer(a);
          break;
        }
      }
      return true;
    }
    // With no name match and Ktnr 0, nothing can be taken.
    if (Ktnr == 0) return false;
    for (const std::string& a : block) {
      if (KontonrZeile(a) && Kontonummer(a) == Ktnr &&
          (!Schluesselsuche || SchluesselFound(a, Spielschluessel))) {
        return true;
      }
    }
    return false;
  };
  while (!Eof(Kin) && !Erfolg) {
    const std::string a = platform::ReadLn(Kin);
    ++KinZ;
    // End lines are not kept, so block holds exactly the lines since the previous end line.
    if (!Eintragende(a)) {
      block.push_back(a);
      continue;
    }
    Erfolg = genommen();
    if (!Erfolg) block.clear();
  }
  // Gives the last block its turn when the file ends without an end line.
  if (!Erfolg) Erfolg = genommen();
  if (Erfolg) {
    KtA = std::move(block);
    return;
  }
  platform::ClrScr();
  platform::WriteLn("Gesuchter Kontoauszug nicht gefunden.");
  platform::Write(Ktnr != 0 ? "Gesuchte Kontonr. war: " + Strg(Ktnr)
                            : "Suchbegriff war: " + Ktinh);
  platform::Write(".");
}

void ShowKtA(const std::vector<std::string>& KtA, int32_t& Displayzeile) {
  const int32_t n = static_cast<int32_t>(KtA.size());
  Displayzeile = MinMax(1, n - 20, Displayzeile);
  for (int y = 1; y <= 21; ++y) {
    platform::GotoXY(1, y);
    platform::ClrEol();
    // Row y shows 0-based line Displayzeile + y - 2: with Displayzeile 1, row 1 shows the first
    // line and row 21 the 21st.
    const int32_t i = Displayzeile + y - 2;
    if (i < n) PutWindowText(1, y, ExpandKtZeile(KtA[static_cast<std::size_t>(i)], 75),
                             platform::TextAttr);
  }
  const uint8_t markiert = platform::TextAttr ^ 0x2F;
  if (Displayzeile + 20 < n) PutWindowText(75, 21, ">>>", markiert);
  if (Displayzeile > 1) PutWindowText(75, 1, "<<<", markiert);
}

void Kontoauszugzeigen() {
  OpenWindowHeader(1, 1, 79, 25, "Kontoauszüge ansehen");
  std::vector<std::string> KtA;
  std::string Suchenach = "1", Ktinh, Dazutext, Abtext;
  double Dazubetrag = 0, Abbetrag = 0;
  int32_t Displayzeile = 1;
  uint16_t wahl = 1;
  bool Erfolg = false;
  // Starts at the first account that carries the game key, since 0 matches no header.
  int32_t Ktnr = ZyklischNaechsteSchluesselKtnr(0);
  LiesKontoauszug(Ktnr, "", false, Erfolg, KtA);
  for (;;) {
    ShowKtA(KtA, Displayzeile);
    platform::GotoXY(1, 23);
    platform::ClrEol();
    platform::Write("Sp.-nr.: " + (Spielschluessel != 0 ? Strg(Spielschluessel) : "---") +
                    "/Ktnr.: " + Strg(Ktnr));
    ShortCutStr = kZumHauptmenue;
    AuswahlNH(27, 23, 6, 8, 6, KZMenue, 8, wahl, true, "Kontoauszug zeigen");
    // Only the low byte of wahl is the item; item 0 leaves the viewer as Quit does.
    const int item = wahl & 0xFF;
    wahl = static_cast<uint16_t>(item == 0 ? 1 : item);
    if (item == 0 || item == 8) break;
    switch (item) {
      case 1: {  // Such
        if (!ZeilenEingabe("Name/Nr.: ", Suchenach, 65)) break;
        const std::string eingabe = TrimStr(Suchenach);
        int32_t nr = 0;
        // Digits only mean an account number, looked up whether or not it carries the key; an
        // unknown number falls back to the smallest account, with a message.
        if (IstNummer(eingabe, nr)) {
          Ktinh.clear();
          Ktnr = nr;
          if (!ExistKtnr(nr, false)) {
            Fehlermeldung("Es gibt kein Konto Nr. " + eingabe + ".");
            Ktnr = MinBesetztKtnr;
          }
        } else {
          Ktnr = 0;
          Ktinh = UpString(Suchenach);
        }
        LiesKontoauszug(Ktnr, Ktinh, false, Erfolg, KtA);
        // Ktnr 0 here means the name was not found or its block had no header, so the smallest
        // account is shown instead.
        if (Ktnr == 0) {
          Ktnr = MinBesetztKtnr;
          LiesKontoauszug(Ktnr, "", false, Erfolg, KtA);
          if (!Erfolg) Fehlermeldung("Fataler Fehler: KV - S");
        }
        break;
      }
      case 2: {  // Edit
        // Kin is closed for the editor, and the index and key test are redone afterwards because
        // the edit may change headers and keys.
        platform::Close(Kin);
        OpenFramelessWindow(1, 1, 80, 25);
        QXHuelle(false, InName, 1, 12, KinZ, false);
        Hilfsinit(GubProgrammPfad + "/" + Kfg.HilfsD);
        CloseWindow();
        NormWindow = OldNormWindow;
        NormMenue = OldNormMenue;
        EintragListeBilden();
        SpielschluesselTest();
        Ktnr = ZyklischNaechsteSchluesselKtnr(Ktnr);
        LiesKontoauszug(Ktnr, "", false, Erfolg, KtA);
        break;
      }
      case 3:    // Vor
      case 4: {  // Rück
        const int schritt = item == 3 ? 1 : -1;
        // Only accounts that carry the key count, and past the end the walk wraps to the other
        // end. When no account carries the key the result is 0, and the read below fails with the
        // fatal message.
        int32_t n = schritt > 0 ? SuccKtnr(Ktnr, true) : PredKtnr(Ktnr, true);
        if (n == 0) n = Ringanfang(schritt > 0 ? MinBesetztKtnr : MaxKtnr, schritt);
        Ktnr = n;
        LiesKontoauszug(Ktnr, "", true, Erfolg, KtA);
        if (!Erfolg) Fehlermeldung(schritt > 0 ? "Fataler Fehler KV - V" : "Fataler Fehler KV - R");
        break;
      }
      case 5:  // Mehr
        // Example with 50 lines: 1 goes to 22, then 22 to 43, which ShowKtA pulls back to 30; from
        // 30 only 20 lines remain, so the next Mehr returns to 1.
        Displayzeile = static_cast<int32_t>(KtA.size()) - Displayzeile > 20 ? Displayzeile + 21 : 1;
        break;
      case 6:    // Dazu
      case 7: {  // Ab
        // Dazu and Ab each keep their own last text and amount as defaults.
        std::string& text = item == 6 ? Dazutext : Abtext;
        double& betrag = item == 6 ? Dazubetrag : Abbetrag;
        if (!BuchungEingeben(text, betrag)) break;
        // The menu item sets the sign, whatever was typed: -5 under Dazu books +5, and under Ab it
        // books -5.
        Abzug(false, Ktnr, text, item == 6 ? std::fabs(betrag) : -std::fabs(betrag));
        LiesKontoauszug(Ktnr, "", false, Erfolg, KtA);
        break;
      }
    }
  }
  CloseWindow();
}

void SpielweiterAbzug() {
  if (Spielschluessel == 0) {
    Fehlermeldung("Es ist keine Spielnummer angegeben!");
    return;
  }
  std::string text;
  double betrag = 0;
  // Unlike Dazu and Ab, the amount is booked with the sign as typed, on every account of the key.
  if (!TextUndBetrag(text, nullptr, 30, 50, "Betrag:", betrag)) return;
  Abzug(true, Spielschluessel, text, betrag);
}

void SpielweiteMahnungen() {
  if (Spielschluessel == 0) {
    Fehlermeldung("Es ist keine Spielnummer angegeben!");
    return;
  }
  // The default is a threshold of 10.0; each keyed account whose balance ends below it gets the
  // text.
  std::string text = "KONTO BITTE AUFFÜLLEN!";
  double betrag = 10.0;
  if (!TextUndBetrag(text, MahntextFehler, 20, 60, "Zu unterschreiten sind:", betrag)) return;
  Mahnungen(Spielschluessel, text, betrag);
}

void Kontoverwaltung() {
  OpenFramelessWindow(1, 1, 80, 25);
  // Offered before Kin is opened, so an accepted TMP is the file that is then read.
  LiegengebliebeneTmpAnbieten();
  if (!KinOeffnen()) {
    platform::IOResult();
    Fehlermeldung("Kann " + InName + " nicht öffnen.");
    CloseWindow();
    return;
  }
  EintragListeBilden();
  // With a game in memory, its number becomes the key; otherwise there is no key.
  Spielschluessel = FeldImSpeicher ? all.Spielnr : 0;
  SpielschluesselTest();
  // Datum becomes the default for the date asked by "Löschen Alteinträge".
  Datum = HeutigesDatum();
  uint16_t wahl = 9;
  for (;;) {
    ZustandZeigen();
    ShortCutStr = kZumHauptmenue;
    AuswahlNH(6, 10, 30, 2, 21, KVMenue, 9, wahl, true, "Kontenverwaltung");
    const int item = wahl & 0xFF;
    if (item == 0 || item == 9) break;
    wahl = static_cast<uint16_t>(item);
    switch (item) {
      case 1: AlteEintraegeLoeschen(); break;
      case 2: Aufsummieren(); break;
      case 3: SpielweiterAbzug(); break;
      case 4: KontenZaehlen(); break;
      case 5: Kontoauszugzeigen(); break;
      case 6: SpielweiteMahnungen(); break;
      case 7: SuchbegriffEingeben(); break;
      case 8: SpielschluesselEingeben(); break;
    }
  }
  platform::Close(Kin);
  platform::IOResult();
  CloseWindow();
}

}  // namespace gub
