// The account manager of the main menu ("K*ontenverwaltung") and its
// statement viewer: the state of the accounts, the passes over the
// accounts file, the choice of a game key and a search text, and paging
// through one account at a time, booking on it and editing the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gub {

// The account manager. Opens GUBKV.LOG of the program directory (first
// offering a newer GUBKV.TMP left by an interrupted exchange), builds the
// index and shows its menu until "Quit" or Esc. "Kann <name> nicht
// öffnen." when the file cannot be read.
void Kontoverwaltung();

// ---- Parts of the manager ------------------------------------------------------

// Resets the game key to 0 with its message when no header carries it.
void SpielschluesselTest();

// The account to show for the game key: Ktnr when it carries the key, else
// the next one that does, else from the smallest account number on.
int32_t ZyklischNaechsteSchluesselKtnr(int32_t Ktnr);

// Reads the accounts file block by block (KinZ counting its lines) and
// takes the first block whose first line contains Ktinh (when not empty)
// or that has a header numbered Ktnr (when not 0; with Schluesselsuche
// carrying the game key). Taken: Erfolg, KtA := the block without its end
// line, Ktnr := its number. Else the not-found text in the window.
void LiesKontoauszug(int32_t& Ktnr, const std::string& Ktinh, bool Schluesselsuche, bool& Erfolg,
                     std::vector<std::string>& KtA);

// Rows 1-21 of the window: KtA from line Displayzeile (kept within
// 1..lines - 20), laid out at width 75, with "<<<" and ">>>" where lines
// lie above or below.
void ShowKtA(const std::vector<std::string>& KtA, int32_t& Displayzeile);

// The statement viewer with its menu Such, Edit, Vor, Rück, Mehr, Dazu, Ab, Quit.
void Kontoauszugzeigen();

// "Spielweit dazu/ab" and "Mahnungen": ask text and amount, then book or
// remind on every account of the game key.
void SpielweiterAbzug();
void SpielweiteMahnungen();

}  // namespace gub
