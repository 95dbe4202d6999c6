// The lantern parade (LU, phase 94): once in a game a tribe's soldiers
// parade through a field it controls, the people cheer and the army's
// morale sinks; every later LU order makes the soldiers refuse, and the
// tribe decimates them.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// LU field soldiers. Refused, in this order: a field off the map (the game
// master's line, nothing else), no soldiers asked, a field the tribe does
// not control, a field without soldiers; a second parade (tribe switch
// KenntLU) costs a tenth of the field's soldiers, rounded up; fewer
// soldiers than asked parade all there are, at least three. The parade
// draws two names and lowers the morale by the share of soldiers marching.
void LUProc(int16_t sp, std::string c);

}  // namespace gub
