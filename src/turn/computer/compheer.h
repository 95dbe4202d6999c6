// Army, magic and message rules of the order generator: the mercenary
// budget, new spells, monsters, army supplies, catapults, the march,
// bringing armies home, the dragon bid, spells and scrolls, the clay
// serpent, scrolls, the riddle, the archmage duel, the rebellion and the
// insult. Each rule tests its gates in order, draws what it needs, writes
// its orders through SchreibeBef and books them on the working accounts
// of comp.h.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

void Soeldnerbudgetsetzen(int32_t sp);  // no order
void NeueZauber(int32_t sp);            // ZW
void Monsterstationieren(int32_t sp);   // MO, GO, KO
void Heeresversorgung(int32_t sp);      // VS
void Katapulte(int32_t sp);             // AR
void Heerzug(int32_t sp);               // HB; the rest of the budget back to gold
void HeereHeimholen(int32_t sp);        // HV
void Drachengebot(int32_t sp);          // DR
void ZauberUndRolle(int32_t sp);        // ZZ, then SR
void Sonderbefehle(int32_t sp);         // TS, SG, WZ, ED
void Rebellion(int32_t sp);             // EM

// The order ZauberStr ("ZZ" or "SR") for spell Zauberspruch, with its
// target when it takes one.
void BitgubsZaubern(int32_t sp, int32_t Zauberspruch, const std::string& ZauberStr);

// The insult: with T > 1, chance 1/2 and a human-led existing top of the
// enemy list e, the lines "#MV e sp" and a random line of SchimpfListe go
// to the tail (not counted, not shown).
void Gegnerschimpfe(std::string& Anhang, int32_t sp);

}  // namespace gub
