// How a foreign castle treats an army marching through its field, by its
// Durchzugstatus: 0 free passage, 1 an ambush of the garrison, 2 a toll of
// one gold per marching man, 3 the refund of the army's next supply price,
// 4 the garrison's sacrifice to stop the army. Clan friends are greeted
// instead of ambushed or stopped.
#pragma once

#include <cstdint>

namespace gub {

// a and b are tribes of the same clan above 0.
bool Clanfreunde(int32_t a, int32_t b);

// Tribe sp's army from f enters the castle field Nachfeld in a step that
// has not stopped: the castle's rule. A rule that stops the march sets
// Bewegungshalt and the army's Bewegungsziel := Nachfeld; so does the loss
// of all marching troops.
void Durchzug(int32_t sp, int32_t f, int32_t Nachfeld, bool& Bewegungshalt);

// The garrison of Burgfeld attacks the army from Eindringling (mode 1).
void Ueberfall(int32_t Burgfeld, int32_t Eindringling);

// The garrison of Burgfeld sacrifices itself to stop the army from
// Eindringling: nothing below 2 men or among overlord friends; otherwise
// the army is stopped when Q >= 1 or on a draw below Q (Q the garrison's
// strength over the marching strength + 1), and both sides lose men.
void Aufopferung(int32_t Burgfeld, int32_t Eindringling, bool& Bewegungshalt);

}  // namespace gub
