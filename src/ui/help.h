// Indexed phrase files and the help viewer.
//
// A topic file is text with CR LF line ends. A line beginning with '@'
// starts a topic and names it: the keyword runs to the next '@' or the
// line end, and further keywords may follow on the line, each after its
// own '@'. In keywords '_' counts as a blank, surrounding blanks are
// dropped and at most 40 characters count; a keyword beginning with '*'
// is left out of the keyword index. The topic's text is every line up to
// the next line beginning with '@'; an '@' inside a line is ordinary
// text. In a text line ~word~ is a reference to the topic word ('_'
// shown as a blank), shown without its tildes.
//
// The index beside a topic file is a file of 45-byte records (IndexTyp):
// a length byte and 40 characters, then a 32-bit little-endian position.
// Record 0 holds the last 40 characters of the topic file's name and the
// topic file's size; records 1..N hold the keywords in ascending order of
// their upper-cased text with the 1-based byte position of each keyword's
// first character. Readers rebuild an index that is missing, empty,
// older than its topic file or made for another size.
//
// File errors are shown through IOPruefung (or Fehlermeldung) and end the
// operation without a topic; the program goes on.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/runtime.h"
#include "ui/bastool.h"
#include "ui/listtool.h"
#include "ui/windows.h"

namespace gub {

// ---- Index records ---------------------------------------------------------------

struct IndexTyp {
  Str40Typ Begriff;
  int32_t Position = 0;
};
constexpr std::size_t IndexRecordSize = 45;

// ---- References of the topic read last ---------------------------------------------

struct VerweisTyp {
  Str40Typ s;     // the keyword it leads to
  uint8_t x = 0;  // its column in the shown line
  int32_t y = 0;  // its line in the topic, from 1
};
constexpr int MaxVerweise = 60;
extern std::array<VerweisTyp, MaxVerweise> Vw;  // Vw[0..Verweiszahl-1]
extern int Verweiszahl;

// ---- Viewer settings and state ------------------------------------------------------

struct HelpAttrTyp {
  bool WithOutReturn = false;
  uint8_t X1 = 1, Y1 = 1, X2 = 80, Y2 = 25;  // the help window
  uint8_t BalkenAttr = 31;                   // the selected reference
  uint8_t VerweisAttr = 120;                 // the other references
  // Corners, then top, bottom, left, right lines; eight blanks: no frame.
  // Spelled out: a global of another file may not be set up yet when
  // HelpAttr is.
  FrameType Rahmen = {'┌', '┐', '└', '┘', '─', '─', '│', '│'};
  bool SuchbegriffImHeader = true;
  friend bool operator==(const HelpAttrTyp&, const HelpAttrTyp&) = default;
};
// Callers may change it before Hilfe; the viewer puts it back at its end.
extern HelpAttrTyp HelpAttr;

extern PathStr HName;     // the default help file ('' at start)
extern bool HilfsInitOk;  // the last Hilfsinit found its file
constexpr int LHOg = 10;
extern std::array<Str40Typ, LHOg> HelpStack;  // the last topics shown, oldest first
extern int32_t StichwortChooseZeiger;         // the line last chosen in the keyword index

// ---- Index --------------------------------------------------------------------------

// Builds the index of Hilfsdatei into Indexdatei anew, showing its progress
// in a window; Ok := it was written. An index that cannot be written is kept
// in memory for the run instead, and every lookup under its name uses it.
void ZwangsIndiziere(const std::string& Hilfsdatei, const std::string& Indexdatei, bool& Ok);

// The index name of a help file: its full path, the name upper-cased, with
// the extension ".HLX" (".HXX" when the file itself has ".HLX").
std::string GibIndexName(const std::string& Dateiname);

// The index name of any phrase file: its full path, the name upper-cased,
// with the extension ext (otherExt when the file itself has ext).
std::string PhraseIndexName(const std::string& file, const std::string& ext,
                            const std::string& otherExt);

// Rebuilds the index when it is missing, has no record, is older than the
// topic file or records another size (one kept in memory counts as made
// when the topic file had the time it was built from); nothing when a file
// cannot be read.
void Indizierungscheck(const std::string& HilfsDatei, const std::string& Indexdatei);

// Looks Suchbegriff up (upper-cased, cut to 40, trimmed); IndexPosition :=
// 0 when it is absent, else the record's number + 1 with Eintrag the record.
void GibIndexDaten(const std::string& IDName, const std::string& Suchbegriff,
                   int32_t& IndexPosition, IndexTyp& Eintrag);

// T := the lines of the topic Suchbegriff of topic file Datei (index
// IDName), references turned into shown text and recorded in Vw; whatever
// T held is freed first. Ok := false when the keyword is absent or memory
// ran short (10000 bytes must stay free per line).
void GibPhrase(const std::string& Datei, const std::string& IDName, const std::string& Suchbegriff,
               TextListe& T, bool& Ok);

// ---- Help -----------------------------------------------------------------------------

// Makes Datei (expanded, its name upper-cased) the default help file and
// brings its index up to date; a file that cannot be opened is reported
// and leaves no default help file.
void Hilfsinit(const std::string& Datei);

// The help viewer on topic Suchbegriff of Datei, or of HName when Datei is
// ''; nothing when both are empty. A missing topic leads to the keyword
// index. An Esc that closes it is not left for the caller (LetztesZeichen
// := #0).
void Hilfe(const std::string& Suchbegriff, const std::string& Datei);

// The keyword index of Indexname as a choice list over the current
// window's text area; the chosen keyword, '' after Esc or a failure.
std::string ChooseStichwort(const std::string& Indexname);

// ---- Lifecycle ------------------------------------------------------------------------

// Module start: no default help file.
void HelpUnitInit();
// For tests: every global back to its start value.
void ResetHelp();

}  // namespace gub
