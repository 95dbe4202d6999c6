// Holy wars: a tribe with the right to one (Djihad, gained by a spell)
// declares it against the tribe living in a field (DJ, phase 95); every
// later year the war is judged (phase 96): it ends when the enemy is gone
// or its chief was killed (morale 99 on all the tribe's fields), and it is
// given up when the tribe did not attack the enemy that year (tribe switch
// DjihadVerfolgt, set by the army phase; morale 0).
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// DJ field. Refused for a field off the map (the game master's line), a
// tribe without the right and a field where nobody lives; otherwise the
// home tribe becomes the enemy (a running war is replaced), one right is
// spent and the war is fresh this year (switch DjihadFrisch), told to the
// tribe, to all and to the enemy.
void DJProc(int16_t sp, std::string c);

// Phase 96: judges every tribe slot's holy war that was not declared this
// year.
void Djihadergebnis();

}  // namespace gub
