// The editor shell's files beside its configuration: the input history
// QX.HST, the outside programs QX.APP, the outline keywords QX.KLP, the
// key macros QX.KEY, the character conversions QX.CNV, and the
// line-number file that marks lines.
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

inline constexpr const char* kHistoryKopf = "*** QX-HISTORY-DATEI V 1.00 ***";

// The outside programs: menu texts and program lines, at most 8 pairs.
extern TextListe AppMenList;
extern TextListe AppFileList;
extern int AppMenueZahl;
constexpr int kMaxApps = 8;

// The history list from QX.HST of the current directory, else of EnvPfad;
// a wrong first line: "QX.HST: Falsche Version.", nothing loaded. Lines
// are taken while the list stays within MaxHistorySize.
void LadeHistory();
// With HistorySpeichern and a history: EnvPfad + "QX.HST" rewritten;
// failure: "Konnte " EnvPfad "QX.HST nicht öffnen.".
void SpeichereHistory();

// Each reads one file to its end and returns the input/output result of
// opening it (not 0: nothing loaded).
// Pairs of lines, menu text and program line; a ninth pair is ignored.
uint16_t Appdateiladen(const std::string& Name);
// Lines upper-cased and trimmed: "$AUSRUECK", "$PUNKTGLIEDERUNG" set their
// flags, every other line is an outline keyword (added to KlappListe).
uint16_t Klappdateiladen(const std::string& Name);
// AltCharListe := the file's lines, trimmed.
uint16_t Keydateiladen(const std::string& Name);
// Every trimmed line holding ':' or '=' is added to Konvertierungsliste, and the
// conversion table of the editor's printing is built from it.
uint16_t Cnvdateiladen(const std::string& Name);

// Marks (line flag 10) the lines of Liste whose numbers the file holds,
// separated by blanks or line ends; a file larger than the memory left is
// refused unread ("Zu wenig Speicher!").
void ZnrDateiLaden(TextListe& Liste, const std::string& Name);

// For tests and each shell start: the program lists empty.
void ResetHistorie();

}  // namespace gub
