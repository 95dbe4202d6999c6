// The pick list: the last 16 texts edited, each with its directory, cursor
// and print settings, kept in the record file QX.PCK (16 records of 619
// bytes) and offered in the pick menu. Entry 1 is the text being edited.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace gub {

struct Picklistentyp {
  BoundedText<14> Name;  // file name with extension; empty: a free entry
  PathStr Pfad;          // its directory, ending in '/'
  int32_t xk = 1, yk = 1, zk = 1;  // the cursor (stored in 16 bits, at most 65535)
  String KZ, FZ;                   // page header and footer
  int32_t KL = 0, FL = 0, SL = 0;  // header, footer and page length (16 bits in the file)
};

constexpr int kPickEintraege = 16;
constexpr std::size_t kPickSatz = 619;

extern std::array<Picklistentyp, kPickEintraege> Picklist;
// Set by the shell's "/P-" or a caller: the pick list is not written.
extern bool NoPicklist;

// The 16 entries as the file holds them (9904 bytes) and back; a record
// cut short or missing leaves its entry as it was.
std::string PicklistBytes();
void PicklistAusBytes(const std::string& bytes);

// All entries empty (cursor 1, 1, 1, the current print settings), then the
// records of EdKfg.Pickdatei, or else of EnvPfad + "QX.PCK"; a file larger
// than the memory left is refused unread ("Zu wenig Speicher!").
void Pickladen();
// Unless NoPicklist: with Pickquestion "Pickliste abspeichern (J/n)?"
// first (n or Esc: nothing written); the entries to EdKfg.Pickdatei, or
// else to EnvPfad + "QX.PCK". False only after Esc at the question.
bool Pickspeichern();

// Entry 1's cursor := (x, y, z).
void UpdatePick(int32_t x, int32_t y, int32_t z);
// After saving as Name (a full path): entry 1 := its name, directory,
// the cursor and the current print settings.
void Toppick(const std::string& Name, int32_t x, int32_t y, int32_t z);
// After loading or starting Name (a full path): the entry of the same
// directory and name moves to the front (keeping its cursor and print
// settings); without one all move down and entry 1 is Name at (1, 1, 1)
// with the current print settings. A name over 14 or a directory over 79
// characters is not entered.
void Insertpick(const std::string& Name);
// Entries n + 1..16 move up (n in 1..15); entry 16 is cleared.
void Deletepick(int n);

// Entry i's directory and name.
std::string PickName(int i);
// The print settings := entry i's.
void PickDruckwerte(int i);

// The path shortened to Breite: ".." and the innermost directories that
// fit before the name ("../D/E/NAME.TXT"); the whole path when it fits.
std::string ShortenPath(const std::string& Pfad, std::size_t Breite);

// The pick menu's items: "A   " and each leading entry (shortened to 35),
// then "   Sonstige Dateien" and "   Pickliste laden" with the next letters.
std::vector<std::string> BuildPickMenue();
// The number of leading entries with a name.
int PickAnzahl();

// For tests: the entries empty, NoPicklist off.
void ResetPickliste();

}  // namespace gub
