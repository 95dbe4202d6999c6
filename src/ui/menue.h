// Menus: the grid menu over a fixed array of item texts and the list menu
// over the lines of a text list, both drawn into the current window.
//
// An item text is a label, optionally followed by ";" and an instruction
// part. In the label a "*" marks the next character as the hot letter (it
// is not shown); without one the first character is. The instruction part
// holds entries separated by ";": short cuts "SC a b" (a character code,
// or 0 and the scan code b of an extended key), optionally followed by "/"
// and decimal character codes put in front of TastaturPuffer when the
// short cut is used; "A-" makes the item inactive, "A+" is the explicit
// active mark.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/listtool.h"

namespace gub {

// Colours of a grid menu.
struct MenueType {
  uint8_t TextAtt = 7;          // normal items
  uint8_t InActiveTextAtt = 4;  // inactive items
  uint8_t BalkenAtt = 120;      // the highlight bar
  bool FirstChar = true;        // hot letter drawn with the intensity bit toggled
};
// The colours of the wrappers: 7, 4, 120, true.
extern MenueType NormMenue;

// Colours and scroll margin of the list menu.
struct ListMenueConfigTyp {
  int16_t Weiterscrollgrenze = 1;       // scroll margin in items
  uint8_t NormalMenueAttr = 7;
  uint8_t HighLightAttr = 15;           // hot letter
  uint8_t BarCursorAttr = 112;          // the cursor item
  uint8_t HighLightBarCursorAttr = 127; // hot letter of the cursor item
};
// 1, 7, 15, 112, 127.
extern ListMenueConfigTyp ListMenueConfig;

// Menu-wide short cuts in the instruction syntax; a key matching one ends
// the menu with 0. The caller sets it; the grid menu empties it when it ends.
extern std::string ShortCutStr;
// A hot letter chooses its item at once (no Enter needed).
extern bool NoReturn;

// Flags of the grid menu's result word; the low byte is the item number.
constexpr uint16_t kMenuHelp = 0x8000;   // F1 or "?"
constexpr uint16_t kMenuCtrlY = 0x4000;  // ^Y
constexpr uint16_t kMenuPrev = 256;      // left towards the previous menu
constexpr uint16_t kMenuNext = 512;      // left towards the next menu

// The grid menu over the first Anzahl texts of Menue (each cut to
// AnzahlBytes - 1 characters), laid out column by column in Spalten
// columns of Breite from (xPos, yPos) of the current window. wahl brings
// the starting item (low byte) and takes the result word: the chosen item,
// 0 after Esc, a ShortCutStr short cut or when no item is active, or the
// highlighted item with a flag. With JustLeave the menu is only drawn.
void AuswahlAtt(uint16_t xPos, uint16_t yPos, uint16_t Breite, uint16_t Spalten,
                uint16_t AnzahlBytes, std::span<const std::string> Menue, uint16_t Anzahl,
                uint16_t& wahl, bool JustLeave, uint8_t TextAtt, uint8_t InActiveTextAtt,
                uint8_t BalkenAtt, bool FirstChar);
// AuswahlAtt with the colours of NormMenue.
void Auswahl(uint16_t xPos, uint16_t yPos, uint16_t Breite, uint16_t Spalten,
             uint16_t AnzahlBytes, std::span<const std::string> Menue, uint16_t Anzahl,
             uint16_t& wahl, bool JustLeave);
// Auswahl with NoReturn := w for its duration.
void AuswahlN(uint16_t xPos, uint16_t yPos, uint16_t Breite, uint16_t Spalten,
              uint16_t AnzahlBytes, std::span<const std::string> Menue, uint16_t Anzahl,
              uint16_t& wahl, bool w);
// AuswahlN that shows the help topic Hilfsbegriff on the help flag and
// opens again on the same item (with the same ShortCutStr), until the
// result carries no help flag.
void AuswahlNH(uint16_t xPos, uint16_t yPos, uint16_t Breite, uint16_t Spalten,
               uint16_t AnzahlBytes, std::span<const std::string> Menue, uint16_t Anzahl,
               uint16_t& wahl, bool w, const std::string& Hilfsbegriff);

// The item text with "A-" of its instruction part changed to "A+"; the
// instruction part upper-cased; a text without ";" unchanged.
std::string MakeActive(const std::string& a);
// "A+" changed to "A-", or ";A-" appended when neither mark is there; the
// instruction part upper-cased.
std::string MakeInActive(const std::string& a);

// The list menu over the lines of T in a grid of Zeilen rows and Spalten
// columns of Zeilenbreite from (liox, lioy) of the current window,
// scrolling when T is longer. w brings the starting line and takes the
// chosen line number, or 0 after Esc or a ShortCutStr short cut; an empty
// list returns at once with w unchanged. With Sofortausloesen a hot letter
// that only one line has chooses it. F1 shows HelpItem when not empty.
void ListMenueH(int16_t liox, int16_t lioy, int16_t Zeilen, int16_t Spalten,
                int16_t Zeilenbreite, TextListe T, int32_t& w, bool Sofortausloesen,
                const std::string& HelpItem);
// ListMenueH without help topic.
void ListMenue(int16_t liox, int16_t lioy, int16_t Zeilen, int16_t Spalten,
               int16_t Zeilenbreite, TextListe T, int32_t& w, bool Sofortausloesen);

// For tests: NormMenue, ListMenueConfig, ShortCutStr and NoReturn back to
// their start values.
void ResetMenue();

}  // namespace gub
