// The program's start-up and its outermost loop: the title and the
// announced steps of the start-up (tables, configuration, globals, setup
// file, command line, help file, start templates, spell table, name
// syllables, phrase lists, page head), then main menu, turn and print step
// until the game master confirms the quit.
//
// The command line: an argument that begins with '-', or with '/' and then
// only letters and digits ("/N", "/Z50"), is a switch; any other argument is
// plain (a Linux path such as /home/gm/MEINE is plain). "/N" loads the
// newest state file of the game directory; every other switch belongs to the
// viewer or the editor. The first plain argument names a configuration (its
// file name without extension, in the program directory); every further one
// names a state file of the game directory by its name alone.
#pragma once

#include <string>

namespace gub {

// The start-up and the main loop; returns when the quit was confirmed. An
// unreadable spell table ends the program with exit code 1 after its error
// window.
void Gubstart();

// The start values of the globals, the game record and the four built-in
// start templates (price profiles drawn, the standard tribe's first).
void InitVar();

// Evaluates the command line; KonfEingelesen := a configuration named on it
// was read.
void Parameterauswerten(bool& KonfEingelesen);


}  // namespace gub
