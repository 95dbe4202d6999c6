// The print engine: every line of a report goes through Stringdruck, which
// wraps it to the page width, obeys the directives ".PA [n]" (new page
// unless n more lines fit) and ".RC c" (a rule of c across the width),
// counts lines, starts pages with a header and sends the result to the
// medium Kfg.Medium: the screen, the printer (or the raw print file with
// Kfg.Rohdruck) or the disk file Ausgabe. Control words (byte 28 and two
// letters) go to the printer as the bytes of the control-code table.
//
// The printer is the platform's sink: one report is collected and handed
// on as one job by Druckabschluss, under a title that names the game, the
// year and the tribe. A job that fails shows "Fehler beim Drucken!" with
// the device error and sets Druckbreak.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "ui/druckjob.h"  // the printer job and Screenctrl

namespace gub {

// ---- Print state ---------------------------------------------------------------

extern uint16_t SeitenNr;          // page of the report being printed
extern uint16_t ZeilenNr;          // the next line on the current page
extern uint16_t Bildschirmzeile;   // screen lines since the last key prompt
extern uint16_t Seitenspieler;     // the tribe in page headers
extern bool Druckbreak;            // the run was stopped; no more printer output
extern bool LetzteZeileWarLeer;    // the last line handed to Stringdruck was blank
extern bool VermeideDoppelteLeerzeilen;  // a blank line after a blank line is dropped
// Plain-text output keeps German letters, control words, box-drawing
// characters; ".PA" lines are copied into mail report files. All true.
extern bool AuchUmlaute;
extern bool AuchSteuerzeichen;
extern bool AuchRahmenzeichen;
extern bool AuchPA;
extern platform::TextFile Ausgabe;     // the disk output file
extern platform::TextFile Rohausgabe;  // the raw print file
extern std::string RohausgabeName;
extern bool RohOffen;

// Bytes 7, 8 and 10: shown specially on the screen.
inline constexpr const char* SonderausgabeStr = "\x07\x08\x0A";

// ---- Report output -------------------------------------------------------------

// Prints one logical line (cut to 255) on the current medium: maybe
// several physical lines (wrapped), maybe none (a dropped blank line, a
// dot command other than ".PA" and ".RC").
void Stringdruck(std::string_view s);

// s in narrow print: enclosed in the control words SM and sm (s cut so
// that all fits in 255 bytes), printed with the right margin
// Kfg.RechterSchmalrand, the margin restored afterwards.
void Schmaldruck(const std::string& s);

// The visible length: s without its control words.
uint8_t Laenge(const std::string& s);

// Purify with the flags of the current output format. Plain ASCII (umlauts
// spelled out and frames converted, format "A") then takes AsciiErsatz.
std::string Stripsonderzeichen(const std::string& s, bool Umlaute);

// Every byte above 127 replaced by one ASCII character, so that columns keep
// their width: the map's terrain symbols ≈ ≡ Ω √ ░ by ~ = T ^ :, accented
// letters by their base letter, a few signs by a look-alike, the rest by '?'.
std::string AsciiErsatz(const std::string& s);

// Box-drawing characters (179..218) made blanks, then trimmed.
std::string ZapGrafik(const std::string& s);

// The margins in effect: those of mail report files when Kfg.ModemDisk is
// set and the medium is the disk, else the normal ones.
uint16_t GiveLinkerRand();
uint16_t GiveRechterRand();
void SetRechterRand(uint16_t r);

// Sends the "/INIT" definition to the printer channel; Ok when no
// input/output error is pending (a pending one is shown and cleared).
void Druckerinitialisieren(bool& Ok);

// Ends one report: printer: the form feed and the job handed on under
// the title "Spiel <game> Jahr <year> Stamm <tribe> <name>" (the name left
// out when the tribe has none); screen:
// " --- TASTE DRÜCKEN! --- " and a key; disk: nothing.
void Druckabschluss();

// ---- Recorded lines ----------------------------------------------------------

// A logical line as Stringdruck got it, with the right margin in effect.
struct Aufnahmezeile {
  std::string Text;
  uint16_t RechterRand = 0;
};

// What recorded lines gave in a mail report file, which has no pages: the
// bytes of their physical lines and the length of each, for the print
// state that decides them there.
struct Mitschnitt {
  struct Lage {
    uint16_t LinkerRand = 0;
    int Flags = 0;  // the cleaning of the format
    bool AuchPA = false;
    bool VermeideDoppelteLeerzeilen = false;
    bool LetzteZeileWarLeer = false;
    bool CrLf = false;  // the file's line end
    bool operator==(const Lage&) const = default;
  };
  Lage lage;
  bool gueltig = true;  // false when a line depended on the line count (".PA" not copied)
  std::string Bytes;
  std::vector<uint32_t> Laengen;  // of each line, without its line end
  bool LetzteZeileWarLeer = false;  // afterwards
};

// Lines recorded from Stringdruck, and what they gave in mail report files.
struct Aufnahme {
  std::vector<Aufnahmezeile> Zeilen;
  std::vector<Mitschnitt> Mitschnitte;
};

// While a recording is set, every line given to Stringdruck is also kept
// in it; nullptr ends the recording.
void Aufnehmen(Aufnahme* a);

// Prints recorded lines again through Stringdruck, each under its right
// margin (the margin in effect comes back afterwards): the same lines as
// the section that gave them, paged for the report they go into. In a mail
// report file (nothing recording) the lines they gave there in the same
// print state are appended as they are, with the key test of each line,
// and echoed line by line when the echo is on.
void Abspielen(Aufnahme& a);

// ---- Lower level ---------------------------------------------------------------

// One physical line with the page handling of the medium, behind the left
// margin of the current Stringdruck.
void GibZeileAus(std::string_view s);

// s on the screen without line end: control words hidden (shown in
// SteuerAttr with BildschirmMitStz), byte 7 as "<BEL>", 8 as "<DEL>", 10
// as a line end.
void Screenausg(std::string_view s);

// With Monitoring, a printed line echoed on the screen in pieces of 79
// characters, each with a line end.
void Bildschirmmitdrucken(std::string_view s);

// For tests: the print state and the printer job back to their start.
void ResetPrint();

}  // namespace gub
