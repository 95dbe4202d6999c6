// The generator of random names: names of beginning, vowel syllables and
// middle syllables, and an ending, drawn from the syllable file "GUBNAMEN".
//
// The file: "##" lines are comments, empty lines are skipped, a line
// beginning with "#" is a section heading (trimmed, upper-cased), every
// other line holds blank-separated entries of the current section:
// #ANFANG, #MITTE, #ENDE, #VOKALE, #UN-R-VOKALE (vowel syllables after which
// no syllable beginning with "r" may follow), #VOKALANFANG (beginnings that
// start with a vowel). A heading that occurs twice collects both places.
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

// Schreibschalter of ZufallsName.
constexpr uint8_t AllesKlein = 0;             // letters as the syllables have them
constexpr uint8_t AnfangsBuchstabeGross = 1;  // the first letter upper-cased
constexpr uint8_t AllesGross = 2;             // every letter upper-cased

// Vowel syllables are drawn over this many positions, whatever the count read.
constexpr int16_t MaxVok = 29;

// The syllable lists and their counts.
extern TextListe Anfang, Mitte, Ende, Voks, UnRVoks, Vokalanfang;
extern int16_t MaxAnf, MaxMitte, MaxEnde, MaxVoks, MaxUnRVoks, MaxVokalAnf;
extern bool NamenSchoninitialisiert;  // the syllable file was read
extern bool KeineRSilbeBitte;         // no syllable beginning with "r" next

// Module start (and reset for tests): empty lists, nothing read, no flag.
void NamGenUnitInit();

// Reads the syllable file Dateiname. A missing or unreadable file is shown
// in an error window and leaves the generator unread. A section that is
// empty, or a middle or ending section whose every entry is a syllable of
// two or more letters beginning with "r", is shown in an error window; the
// generator then gives only its fallback name.
void InitZufallsnamen(const std::string& Dateiname);

// A random name growing up to Maxlaenge characters (it may come out a
// little longer), cased by Schreibschalter. Empty while the file is unread.
std::string ZufallsName(uint8_t Maxlaenge, uint8_t Schreibschalter);

// The name ZufallsName gives when a section of the file is unusable (before
// casing).
inline constexpr const char* ErsatzName = "Namenlos";

}  // namespace gub
