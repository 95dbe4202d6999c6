// The editor's printing: the text to the printer, a file or the screen,
// paged into a body between a header and a footer area whose texts hold
// placeholders (@S page, @L the one before, @N the one after, @J @M @T
// date, @H @I time, @D the text's name), steered by dot-command lines
// (.PA [n], .BA ... .BE, .HE, .FT, .RC c, .DT name), with widow and orphan
// control, a page range or the marked block alone, and single sheets.
// The settings are EdKfg's.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"
#include "ui/listtool.h"

namespace gub {

// Print targets (EdKfg.Druckziel).
inline constexpr uint8_t ZielDrucker = 0;
inline constexpr uint8_t ZielDatei = 1;
inline constexpr uint8_t ZielBildschirm = 2;
inline constexpr uint8_t ZielNirgends = 3;

extern const char* const Druckzielbezeichnung[4];  // "Drucker", "Diskette", ...
extern const char* const JustageBezeichnung[3];    // "normal", "links", "rechts"

extern PathStr Datname;    // the print file, "DRUCKPRT.TXT"; kept for the run
extern int32_t AnfSeite;   // the page range of a range print
extern int32_t EndSeite;
extern bool Blockdruck;    // the next run prints the marked block only
extern bool ConvertFlag;   // characters go through the conversion table

// The print dialog over the text EditTL (named Editdatei).
void Drucken();

// One print run of T with the current settings, range and block switch.
// Nothing is printed when header and footer do not fit into the page
// (either negative, or together longer than it), the printer is not ready
// or the print file cannot be made; a ".DT" file whose lengths do not fit
// leaves the page as it was, with the same message. A print file
// that cannot be written ends with "Speichern gescheitert.", a printer
// job that fails with the printer's error window. Esc abandons; the
// closing steps still run.
void Textdrucken(TextListe T);

// s with the first occurrence of Platzhalter (case ignored) replaced by
// Wert.
std::string WasEinfuegen(const std::string& s, const std::string& Platzhalter,
                         const std::string& Wert);

// s without its marks (byte-28 sequences that are no control words).
std::string WithoutMarken(const std::string& s);

// Settings of this module back to their start (for tests).
void ResetDruck();

}  // namespace gub
