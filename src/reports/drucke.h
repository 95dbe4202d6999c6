// The report of one tribe: Drucke prints up to 18 sections in a fixed
// order, each switched on by its character of Kfg.Druckerlaubt ('+'),
// from the game records, the accounts file GUBKV.LOG, the turn's message
// file and the message blocks of the orders file; the administration file
// of the tribe; the game master's report on the screen; the names of the
// per-tribe files. Every line goes through Stringdruck or Schmaldruck.
//
// The turn's files are read once per print step (GubbefsDLaden,
// MdLaden): the message file into per-recipient lists in file order, the
// orders file into blocks. The accounts file is read once per print run
// (KontenVergessen makes the next report read it again).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace gub {

// ---- Run state shared with the print run -------------------------------------------

extern bool MeldOffen;      // the message file is read and belongs to this year
extern bool GubbefsDOffen;  // the orders file is read
extern std::string ZAT;     // the deadline for the next orders
extern bool ZATGefragt;     // ZAT was asked in this print step
// The administration file of the report printed last could not be written
// (its tribe gets no mail job); each report starts with it clear.
extern bool VerwaltungsdateiGescheitert;

// ---- The turn's files ------------------------------------------------------------

// The lines of the orders file (comments skipped, each trimmed)
// become its blocks: every line beginning with '#' heads the lines up to
// the next one. Returns the deadline the file names: the line after its
// first "#Z" line, else what follows its first "#ZAT"; empty when neither.
std::string GubbefsDLaden(platform::MappedFile datei);
// The lines of the message file from byte ab on (comments skipped) become
// per-recipient lists: the leading number of a line is its recipient.
void MdLaden(platform::MappedFile datei, std::size_t ab);
// Both forgotten, MeldOffen and GubbefsDOffen cleared.
void DruckdateienVergessen();
// The accounts file is read again by the next report that needs it.
void KontenVergessen();

// ---- The print run ---------------------------------------------------------------

// While a print run lasts, the sections that are the same in every report
// (the tribe directory, the GM map, the messages for all, the overview
// table, the messages to all from the orders file, the start map) are
// built once per print layout (margins, page length, frame style, medium)
// and their lines replayed in the later reports, and the administration
// files' blocks as a stranger sees them are taken once. Outside a run they
// are built for each report.
void DruckdurchlaufBeginnen();
void DruckdurchlaufBeenden();

// ---- Section switches -------------------------------------------------------------

bool Ausdruckteil(int n);
void SetzeAusdruckteil(int n);
void LoescheAusdruckteil(int n);
void ToggleAusdruckteil(int n);

// ---- Per-tribe files --------------------------------------------------------------

// The game directory, then Buchstabe, the game number mod 1000 in three
// digits, "S" (for tribes from 1000 on "T"), the tribe number mod 1000 in
// three digits and, MitExt, ".Z" and the year mod 100 in two digits.
std::string Spielerdateiname(int32_t sp, char Buchstabe, bool MitExt);
// The subject name of tribe sp's mail: "G", game and tribe as above.
std::string Betreffname(int32_t sp);

// ---- The report ------------------------------------------------------------------

// Prints the whole report of tribe sp on the current medium and ends it
// with Druckabschluss. A tribe with its own print configuration
// (IndiDruckerTreiber) is printed with it; the general print settings come
// back from memory afterwards.
void Drucke(int32_t sp);

// Sections (each prints through Stringdruck).
void Gubkopfdrucken();
void Adresse(int32_t g, int32_t sp);
void Titel(int32_t sp);
void Konto(int32_t g, int32_t sp);
void PersoenlicheBotschaften(int32_t sp);
void Rangstatus(int32_t sp);
void Stammesverzeichnis();
void Kartendruck();
void Befehle(int32_t sp);
// Every message line to recipient r (a tribe's head first); 9999 is every
// report, 9998 the game master's.
void EuerBeraterBerichtet(int32_t r);
void AusAllerWelt();
void BotschaftenAnAlle();
// Writes tribe sp's administration file "V...".
void Verwaltungsdatei(int32_t sp);

// The blocks of the orders file whose heading matches one of the keys
// (the heading normalised and in capitals begins with the key, followed by
// a blank or its end), each behind its sender line; with Grossbuchstaben
// the lines cut at ';', cleaned by StripColons and in capitals; with
// ZweiteSpalte above 5 two short lines side by side. Nothing at all when
// no line was collected; else the title once (Titelgedruckt).
void TexteausGubbefsD(const std::vector<std::string>& Schluessel, bool Grossbuchstaben,
                      const std::string& Titeltext, uint8_t ZweiteSpalte, uint8_t Suchmodus,
                      bool& Titelgedruckt);

// The normal form of an orders-file line: trimmed; on a '#' line ','
// (and on "#BEF"/"#CMP" lines also '/', ';', '-', '|') made blanks, runs of
// blanks one blank, and a blank in front of a digit glued to the keyword.
std::string NormalisiereKommando(const std::string& zeile);

// The game master's report in a full-screen window on the screen.
void GMReportAusdrucken();

// For tests: all state above back to its start.
void ResetDrucke();

}  // namespace gub
