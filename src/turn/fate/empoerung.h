// The vassal rebellion, order EM (phase 106): a vassal rises against its
// overlord with an estimate of the soldiers in the overlord's home army.
// The closer the estimate, the likelier each try succeeds; the favours buy
// tries. Success costs bribes, frees the tribe and may take some of the
// overlord's other vassals along; failure costs a reconciliation gift and a
// fifth of the economic index.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// EM estimate: favours + 1 tries (none for negative favours), each a
// success when R > |S - E| / max(S, 1), else when a second R < 0.05. The
// cost, 10 G per soldier of sp times (Abfallkand + 1), is at least 0.
void EMProc(int16_t sp, std::string c);

}  // namespace gub
