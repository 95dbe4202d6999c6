/*
 * Defines the editor's shared key sequences, Alt-key macro list, outline list and outline flags,
 * and QxEdGlobUnitInit, which clears the strings and creates both lists.
 */
#include "editor/edglob.h"

namespace gub {

Str10Typ CtrlKXString;
Str10Typ CtrlKEString;
Str10Typ F2String;
Str10Typ F3String;
Str10Typ AltF3String;
Str10Typ AltF6String;
TextListe AltCharListe = nullptr;
TextListe KlappListe = nullptr;
bool KlappPunktgliederung = false;
bool KlappAusrueck = false;

void QxEdGlobUnitInit() {
  CtrlKXString = CtrlKEString = F2String = F3String = AltF3String = AltF6String = "";
  NewList(AltCharListe);
  NewList(KlappListe);
}

}  // namespace gub
