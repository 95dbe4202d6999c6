// The print menu between print runs: the print parameters, the per-tribe
// print settings, the choice of report sections with its presets, the game
// master's report and the text viewer; and the check when the menu is
// left, which offers to correct print switches and death marks that no
// longer fit the game and to save the corrected state.
//
// Every menu here sets the short cuts Alt-X, Alt-M and Alt-T before it
// opens: they leave the menu as Esc does and pass the key on.
#pragma once

namespace gub {

// One pass of the print menu "Druckmenue": sets druckquit (Esc, "Quit",
// a short cut; then Druckschalterkontrolle runs) or menuequit ("Drucken"),
// or runs one of the other items.
void Druckmenue();

// The submenu "Druckparameter" with its status lines, until Esc or "Quit".
void Parameter();
// The six status lines of the parameter window, from its top row.
void ParamStatus();

// The form "Druckparameter" over the print settings. A right margin not
// above its left one (paper and disk) is raised to left + 1, a narrow
// right margin below the right margin to it, each with a message; then
// the control-code table named in the form is loaded ("<name> nicht
// gefunden." when it cannot be).
void DruckFormat();
// The tribe list and, for the chosen tribe, the form "Spieler konfigurieren"
// (print switch, soft copy, output format, compact tribe data, individual
// print configuration), until Esc in the list.
void Spielerkonfiguration();

// The section menu: an item 1..18 flips its section, items 19..24 apply a
// preset; shown again on the same item until Esc.
void Druckumfang();

// The check when the print menu is left: a finished game is pointed out;
// death marks may be cleared (and their tribes made computer-led); print
// switches of computer-led or dead tribes may be cleared; after any change
// the state may be saved under the current turn's name.
void Druckschalterkontrolle();

}  // namespace gub
