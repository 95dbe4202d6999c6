// The editor's configuration: its file QX.KFG, a text's print settings
// file (.DVE), its directories, the completion of file names and the
// configuration menu; and its two-choice dialog and command shell, both
// used by the game too.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace gub {

// The user directory (QX.KFG and the other QX files) and the program
// directory (QX.HLP), each ending in '/'.
extern PathStr EnvPfad;
extern PathStr Programmpfad;
// The configuration file, EnvPfad + "QX.KFG" once the directories are known.
extern PathStr KfgName;
// Dateinamenformat appends DefaultExt to a name without extension.
extern bool DefaultExtAnhaengen;

// Reads KfgName: after the version line "Konfiguration V 2.00" every line
// key=value (split at its first '=', neither part trimmed) whose key
// matches one of the 74 keys (case ignored) sets it, so the last such line
// wins; '#' and ';' lines are comments. A Boolean is true for TRUE, + or
// JA; an empty Boolean or number changes nothing, an empty text empties
// it. TabSchrittweite is held in 1..100, ScrollwarteZeit in 0..32767,
// Scrollsprung in 1..80, Grafikkarte in 0..2; any other number beyond its
// type keeps the old value with a message. A wrong version line:
// "Falsche Konfigurationsversion.", nothing read. Returns the input/output
// result of opening (not 0: nothing read).
uint16_t Konfdateiladen();
// Rewrites KfgName with every key in its writer's form; Erfolg false (and
// "Speichern gescheitert.") when that failed.
void Konfdateispeichern(bool& Erfolg);
// KfgName := EnvPfad + "QX.KFG", then Konfdateiladen.
void Konfladen();

// The print settings beside the text Textname (its extension replaced by
// ".DVE"): eleven lines, margin, page length, header, footer, their
// lengths, an empty line, left printer margin, footer on the last page and
// header on the first ("TRUE"/"FALSE"), the control-code table.
void DVESpeichern(const std::string& Textname);
// Reads them, beside the text or else as EnvPfad + its name + ".DVE"; an
// empty name lets the user choose a .DVE file. Nothing when none opens.
// Only "TRUE" (case counts) is true; an empty or out-of-range number keeps
// the old value; a named control-code table is loaded.
void DVELaden(const std::string& Textname);

// EnvPfad := $QXU, else $QXF, else the program directory; Programmpfad :=
// $QXF, else the program directory.
void Pfadebestimmen();

// A name as the editor opens it: trimmed, expanded to its full path, its
// file-name part upper-cased, DefaultExt appended when it has no extension
// and DefaultExtAnhaengen is set.
std::string Dateinamenformat(const std::string& Name);

// The configuration menu: print options, control codes, colours, editing
// options, .DVE files, other options, loading and saving QX.KFG.
void Konfiguration();
void Farbenwahl();
void Editieroptionen();
void SonstigeOptionen();

// The text attribute found at the start (of the program, or of the editor
// shell): the command shell's window is drawn in it.
extern uint8_t StartTextAttr;

// A dialog under the title Kopf: its first line shows "-> " and the item
// Schalter names (Punkt1 when true), below them the two items (each cut to
// 30) as a menu starting on that item. Choosing an item sets Schalter (true
// for Punkt1) and shows the line anew; the dialog closes when the item was
// chosen with Enter, and on Esc, Alt-X, Alt-T or Alt-M, which leave
// Schalter as it was (the Alt keys are handed on).
void Zweiermenue(const std::string& Kopf, const std::string& Punkt1, const std::string& Punkt2,
                 bool& Schalter);

// The command shell: with at most 76800 bytes of memory free only
// "DOS-Shell wegen Speichermangels nicht aktiviert."; otherwise a screen
// with "Rückkehr zum Programm mit EXIT", the program named by "COMSPEC" run
// without arguments until it ends, and the screen put back as it was.
void ShellYourYaYasOut();

}  // namespace gub
