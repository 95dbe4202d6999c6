// The print menu between print runs. So far it offers "Drucken" and
// "Quit"; the parameters, the section choice and the game master's report
// come with the full menu.
#pragma once

namespace gub {

// One pass of the print menu: sets druckquit (Esc, "Quit") or menuequit
// ("Drucken").
void Druckmenue();

}  // namespace gub
