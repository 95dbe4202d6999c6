// The print step after a turn: the turn's orders and message files are
// read, then the print menu and print runs alternate until the menu is
// left. A run tags the tribes to print, prepares the medium (screen,
// printer or raw print file, one disk file for all reports, or one report
// file per tribe for mail) and prints the tagged tribes' reports in the
// chosen order. For mail each report file is packed by the packer
// commands of the game's dispatch list "SEND<game>" and a mail job file
// is written. The preview (Alt-S, "Showtime") writes stale report files
// anew and shows them in the text viewer.
//
// Packer command lines: the program, then its arguments; the first "$Q"
// (any case) stands for the file to pack, the first "$Z" for the archive
// name without extension. The command is split into words first, so a
// path with blanks stays one argument; inserted text is never searched.
#pragma once

#include <cstdint>
#include <string>

#include "game/konst.h"
#include "platform/runtime.h"
#include "ui/bastool.h"

namespace gub {

extern bool druckquit;   // leave the print step
extern bool menuequit;   // the print menu chose "Drucken"
extern bool Showtime;    // the run is a preview
extern bool AuchBitgubsDrucken;  // tribes without print switch are printed too
// File times of the state, orders and message files, "00000000000000"
// when missing.
extern FDatumTyp DatensatzZeit;
extern FDatumTyp GubbefsDZeit;
extern FDatumTyp MdZeit;
extern RangeArray<int16_t, 1, 1024> DruckRf;  // the print order

// The print step (called by the main loop).
void Ausdruck();
// Reads the turn's orders and message files and takes the deadline from
// the orders file; Erfolg false when the game master gave up on a missing
// message file.
void AusdruckInit(bool& Erfolg);
void AusdruckExit();

// One print run.
void Druckdurchfuehrung();
// The tagging screen; AllesKlar false after Esc.
void SpielerTaggen(bool& AllesKlar);
// The form "Spieler taggen": mail files, medium, print order.
void AusgabeFormEinstellen();
// The tagged tribes in print order on the console, sp highlighted: each
// number followed by a blank, a new row where a number would reach column
// 80; the same screen as writing every number by itself. A print run takes
// the text once (for its window's width) and shows it before each report.
void ZeigeDruckreihenfolge(int32_t sp);
// DruckRf[i] := i, order 1.
void Druckreihenfolgeinitialisierung();
// Prepares the medium: the raw print file and the printer initialisation,
// the screen, or the one disk file; sets druckquit when that fails.
void Druckvorbereitung();

// The dispatch values of tribe sp (ModemAusgWerte, ModemAusgListe) and the
// plain-text flags of its format letter; Erfolg false when the dispatch
// list does not exist. The list is read once per run.
void ModemAusgabeWerteEinlesen(int32_t sp, bool& Erfolg);
// Runs the packer commands on Quelle into Ziel; Ok false (and the rest
// skipped) when one cannot start or ends with a non-zero status.
void Packen(const std::string& Quelle, const std::string& Ziel, bool& Ok);
// Packs tribe sp's report and administration files and writes its mail job.
void SpielerPacken(int32_t sp);
// Writes tribe sp's mail job file when it has an address.
void XPMessageSchreiben(int32_t sp);

// For tests: the run state back to its start.
void ResetAusdruck();

}  // namespace gub
