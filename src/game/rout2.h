// Small shared game routines: the name check through which every new name
// enters the game, and the one-line question window.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace gub {

// d := a. With Vorlegen the game master may first correct a in the window of
// NamenVorlegen, which shows d's text (or "<keiner>" when d is empty) as the
// old name and Aufforderung as the prompt.
void Nameneintragen(String& d, const std::string& a, bool Vorlegen,
                    const std::string& Aufforderung, bool& Autoname);

// The name check window "Namen überprüfen": returns Name unchanged without
// showing anything while AutoName is true. Otherwise one key, case ignored:
// K edits the name (at most 76 characters, then upper-cased), E the same and
// AutoName := true unless the edit was left with Esc, A AutoName := true and
// the name unchanged, any other key the name unchanged.
std::string NamenVorlegen(const std::string& AlterName, const std::string& Name,
                          const std::string& Aufforderung, bool& AutoName);

// Asks for one line: a window over the whole width from the smaller of row
// 22 and the cursor's row, showing frage and below it a line input of c
// (at most maxlaenge characters, maxviewlaenge visible). The caller tests
// EscPressed afterwards; after Esc c is unchanged.
void StringEingabe(const std::string& frage, std::string& c, uint8_t maxlaenge,
                   uint8_t maxviewlaenge);

}  // namespace gub
