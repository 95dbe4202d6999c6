// The editor's command menus: ^Q, ^K, ^O and ^J each read one more key,
// the extended keys go to the function-key menu, which also runs the
// Alt-key macros. A command letter counts the same as its small letter and
// its control code; Esc in a menu only cancels it, F1 shows its help topic.
// Commands drive the caller (the editor shell, the map browser) by putting
// keys into TastaturPuffer; ^K Q and F10 end the edit loop (Taste := Esc).
// Keys of the block, search and paragraph commands (^O F among them) do
// nothing yet.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"
#include "ui/listtool.h"

namespace gub {

// The line of the last ^Q G jump and the expression typed for it; both
// live for the whole run.
extern int32_t CtrlQGZiel;
extern std::string CtrlQGZielStr;
// The keys that steer continuous scrolling ("P", blank, Esc) and the one
// seen last ('' when another key was dropped).
extern std::string Scrolloptions;
extern std::string EscapeGedrueckt;
// The character ^O L inserts: the code last chosen in the character
// table, 32 at start.
extern int16_t ASCIIWahl;
// The calculator's last result and its memory, kept for the whole run.
extern double RechnerErgebnis;
extern double SpeicherInhalt;

void CtrlQ_Menue();
void CtrlK_Menue();
void CtrlO_Menue();
void CtrlJ_Menue();
// After #0: the scan code read and handled; any key without a command of
// its own runs an Alt-key macro.
void FunktionstastenMenue();

// The Alt-key macro of the first line of AltCharListe whose key part starts
// with Getippt followed by the key of Scancode: when it equals that, its
// definition is pushed as AnPuffer pushes, unless the key came from that
// macro (directly or through others); when it is longer, one more key is
// read (with or without Alt) and the search goes on; nothing when no line
// fits. A plain key read here leaves Taste at 255, so that Esc never ends
// the editor.
void AltTastenMenue(uint8_t Scancode, std::string Getippt);
// The letter or digit of an Alt key; ':' for a scan code without one.
char GiveAltChar(uint8_t Scancode);

// Pushes s into TastaturPuffer, which keeps at most 255 characters: behind
// what the command pushed before, in front of the keys that were waiting
// when its key was read (TypeAhead::Push), so that in a macro s runs where
// the command's key stands.
void AnPuffer(const std::string& s);

// F1: the help topic of the markup under the cursor ("Steuerzeichen",
// "Sprungmarken"), else "Editierebene".
void HilfsAufruf();

// The small commands of the menus.
void ZumAnfang();      // ^Q R: line 1, column 1, no sideways scroll
void ZumEnde();        // ^Q C: the last line, behind its last non-blank
void SeitenAnfang();   // ^Q E: the line on text row 1
void SeitenEnde();     // ^Q X: the line on the lowest cursor row (or the last)
void ZumBlockAnfang(); // ^Q B
void ZumBlockEnde();   // ^Q K
void RetteZeile();     // ^Q L: the line as it was last written back
void ZurAbsZeile();    // ^Q G: "line/column" asked for
void Kontinuierlichaufwaerts();  // ^Q W
void Kontinuierlichabwaerts();   // ^Q Z
void CtrlYBufferLeeren();        // ^Q O: the line ^Y deleted last, above the cursor
void Sprungmarkesetzen(char digit);  // ^K 0..9
void Sprungmarkenloeschen();         // ^K J
void Lesezeichensetzen();            // ^K +
void Lesezeichenloeschen();          // ^K -

// Rewrites the file assigned to f with the lines of T in their saved form,
// each but the last followed by Zeilenschluss; the last is followed by
// Dateischluss. Dot-command lines but the last are left out under
// NoPrtCtrlSave or RohSave. An empty list leaves the file empty. The
// caller reads IOResult.
void SchreibText(platform::TextFile& f, TextListe T);

// The menus' memories back to their start values (for tests).
void ResetEdComm();

}  // namespace gub
