// The early orders of a turn, before the upkeep: the spells and scrolls to
// be cast this year (ZZ, SR), the garrotte against another tribe's spells
// (GG), the anti-magic sweep, temple plundering (PT), the sphere of
// invulnerability (SU), buying food (KL), slaughtering pigs (SV) and the
// soldiers' pay (ZU).
//
// Every handler is a ProcType: tribe sp (which exists) and the numbers of
// its order line. A field or tribe number that names no field or no
// existing tribe, and an amount below 0 or a number beyond the field that
// stores it, make the order do nothing and give the game master one line
// naming tribe, order and number (econtool.h).
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// ZZ spell parameter (phase 6): the known spell is queued for this year
// (AddTheSpell) and leaves the known spells whatever the queue did.
void Zaubimerk(int16_t sp, std::string c);

// SR spell parameter (phase 6): the same with a spell scroll.
void Rollenmerk(int16_t sp, std::string c);

// GG field (phase 7, tribe switch GGSchalter): for 100 Natternblut, 5 MN
// and 5 magicians every cast queued this year by the tribe living in the
// field is gone; the caster gets the garrotte medal.
void GGProc(int16_t sp, std::string c);

// Phase 8: every tribe whose anti-magic cast passes its test is a caster;
// each caster gives every tribe with queued casts one chance of 99 - MN in
// 100 to lose them all.
void AntimagieAussprechen();

// PT (phase 9): the temple's treasure for the tribe, its faith and favours
// gone, its home army's moral shaken and its priests made slaves.
void PluenTemp(int16_t sp, std::string c);

// SU (phase 10, tribe switch SUSchalter): 5000 gold, 50 diamonds and 50
// sulphur, with the year's gold upkeep in reserve, weave the sphere of
// invulnerability for this year.
void SUProc(int16_t sp, std::string c);

// KL amount (phase 11): food at twice the market price, cut to the need and
// what the gold left after it buys at the price of 4 LE, and to the gold.
void KaufLeb(int16_t sp, std::string c);

// SV amount (phase 12): one LE per pig slaughtered, at most the pigs held.
void SVProc(int16_t sp, std::string c);

// ZU amount (phase 13, tribe switch Soldatenboost): the soldiers' pay
// becomes amount + 2 gold, at most four times the present pay and never
// less; the rise boosts the armies this year, by 2 gold or more their moral.
void ZUProc(int16_t sp, std::string c);

}  // namespace gub
