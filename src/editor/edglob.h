// The editor's globals that the game sets too: the key sequences played
// back on F2 and Alt-F6, the Alt-key macros, and the outline keywords.
#pragma once

#include "ui/bastool.h"
#include "ui/listtool.h"

namespace gub {

// Key sequences the editor plays back: ^K S and ^K X, ^K E, F2, F3,
// Alt-F3, Alt-F6. Empty unless the caller fills them before calling the
// editor on a text list.
extern Str10Typ CtrlKXString;
extern Str10Typ CtrlKEString;
extern Str10Typ F2String;
extern Str10Typ F3String;
extern Str10Typ AltF3String;
extern Str10Typ AltF6String;

// The Alt-key macros, one line per key: the key, "=" and the definition,
// written with "#n" for the character of code n ("#27#0#35" is Esc, then
// the extended key of scan code 35).
extern TextListe AltCharListe;

// The outline keywords, upper case; with KlappPunktgliederung numbered
// headings ("2.1.") are outline lines too.
extern TextListe KlappListe;
extern bool KlappPunktgliederung;
// QX.KLP's "$AUSRUECK": the outline list shows its lines indented.
extern bool KlappAusrueck;

// Module start: AltCharListe and KlappListe empty, the key sequences
// empty.
void QxEdGlobUnitInit();

}  // namespace gub
