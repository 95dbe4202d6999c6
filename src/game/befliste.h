// The order list of the turn and its dispatcher. Every order is one line:
// the tribe number, a blank, the two-letter code, then the order's numbers
// separated by single blanks ("12 HB 345 100 0 1 346 347"). The list is a
// vector, so appending, exchanging and walking cost constant time per line.
// Lines are counted from 0 by DeleteCmd and ExchangeCmd.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace gub {

// A browse cursor: the index of the next line to be read (Befehlszahl at the
// end of the list).
struct BefCursor {
  int32_t next = 0;
};

// An order handler: the ordering tribe and the line without its first two
// words (tribe and code).
using ProcType = void (*)(int16_t sp, std::string c);

extern std::vector<std::string> BefListe;  // the order list of the turn
extern int32_t Befehlszahl;                 // lines in BefListe

// The one shared cursor: the next line to be read, and the lines read since
// it was reset.
extern BefCursor BrowseListe;
extern int32_t BrowseListenZaehler;

// Work variables of handlers that walk the list themselves: the line found
// and whether one was found.
extern String c;
extern bool Befehlda;

// Every line found by SuchBefehl is written to the console as one line.
extern bool ZeigeBefehle;

// Empty the list and reset the shared cursor (start and end of the turn).
void InitCmd();
void ForgetCmd();

// Inserts Inhalt (cut to 255) behind line Nr + 1 counted from 1 (behind the
// first line when Nr is negative, behind the last when the list is shorter,
// as the only line of an empty list); refused when Nr > Befehlszahl. Nr =
// Befehlszahl appends. The shared cursor keeps its line, or stays at the
// end.
void StoreCmd(int32_t Nr, const std::string& Inhalt);

// Deletes line Nr; nothing when there is no such line. The shared cursor
// keeps its line: deleting the line just read (BrowseListenZaehler - 1, the
// caller then lowers BrowseListenZaehler by 1) leaves it on the line behind.
void DeleteCmd(int32_t Nr);

// Swaps the texts of lines c1 and c2; nothing when either does not exist.
void ExchangeCmd(int32_t c1, int32_t c2);

// BrL := the first line, BrZ := 0.
void InitBrowseCmd(BefCursor& BrL, int32_t& BrZ);

// The text of line BrL, then BrL moves on and BrZ rises by 1; the empty text
// at the end of the list.
std::string BrowseCmd(BefCursor& BrL, int32_t& BrZ);

// The next line of the shared cursor that contains Suchbegriff (plain
// substring, case as written), echoed on the console, with flag := true;
// the empty text and flag := false at the end of the list.
std::string SuchBefehl(const std::string& Suchbegriff, bool& flag);

// Resets the shared cursor and calls Subprozess (tribe, parameters) for
// every line containing Befehl whose tribe (the leading number) exists, in
// list order. A handler must not move the shared cursor.
void Proc(const std::string& Befehl, ProcType Subprozess);

// Puts the list, the cursor and the work variables back to their start
// values (for tests).
void ResetBefListe();

}  // namespace gub
