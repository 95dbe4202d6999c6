#include "editor/edglob.h"

namespace gub {

Str10Typ F2String;
Str10Typ AltF6String;
TextListe AltCharListe = nullptr;
TextListe KlappListe = nullptr;
bool KlappPunktgliederung = false;

void QxEdGlobUnitInit() {
  NewList(AltCharListe);
  NewList(KlappListe);
}

}  // namespace gub
