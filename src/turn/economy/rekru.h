// How armies grow during the economic phases: ZB presses peasants into the
// army of a castle, mercenaries are hired with the pay of the HB and ZS
// orders, sub-chiefs pay a levy on both to their overlord, and the war
// drum's blessing and the dragon banner run out.
//
// A field number outside the map, a count or pay below 0, an army class
// outside 1..3 and an overlord that does not exist make the order (or the
// levy) do nothing and give the game master one line (econtool.h).
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Phase 28: RekruSteuer (dekl.h), the gold each overlord collects this turn
// from its sub-chiefs' recruiting and hiring, cleared.
void RekruIni();

// ZB field count (phase 29): NeuRekrus of a controlled castle += count.
void ZBProc(int16_t sp, std::string c);

// Phase 29, after all ZB: for every castle field in ascending order with
// recruits ordered, at most a third of the controller's peasants and as
// many as its gold pays (Soldatengoldkosten each) join the army; an
// overlord gets 10 per recruit (5 with war drum or dragon banner).
void Rekrutieren();

// Phase 30: the pay of every HB order (its third number), then of every ZS
// order, hires mercenaries in list order; mercenaries are held at twice the
// soldiers, and an army holding more loses the excess.
void ZSProc();

// Phase 31: each overlord's levies paid (IncGold).
void RekruAuszahl();

// Phase 32: per tribe one draw; below 0.2 the war drum's blessing ends.
// Every dragon banner ends.
void Enttrommeln();

}  // namespace gub
