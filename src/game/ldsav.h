// The state file: a whole game between two turns (every field and tribe
// record, the game record with its mission table and the clan names) as a
// commented text file that the game master can read and mend with any
// editor. Written in version 2.38, read in versions 2.38 and 2.10.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Writes the game in memory to Name (cut to 79 characters) in version 2.38,
// through the safe rewrite: an existing file becomes its ".BAK" only once
// the new one is complete (a ".BAK" name keeps no backup). Erfolg := the
// file was written; an error is shown (Diskfehler) and leaves the old file.
// A text of a line of its own (a name, the title, a printer driver, a
// demon) that would not read back (ReadsBackAsLine) is a ProgramError
// before anything is written.
void LowLevelSave(const std::string& Name, bool& Erfolg);

// LowLevelSave into the pending group of files that take their names
// together (platform::CommitGroup): the name changes only at the commit.
void LowLevelSaveVormerken(const std::string& Name, bool& Erfolg);

// Reads Dateiname (version 2.38 or 2.10) into new records; only when the
// whole file was read and accepted do they replace the game in memory, the
// sizes in Kfg and Spieldatei (the name, its file name upper-cased), game
// switch 11 is set, 14 cleared and Erfolg := true. Otherwise the reason is
// shown, and the game, Kfg, Spieldatei and Erfolg stay as they were (callers
// pass FeldImSpeicher). Refused: an unknown version, a map side below 4 or
// above 90, fewer than 2 or more than 1024 tribes, more than 16 clans, more
// than 50 mission slots, a value that does not fit its record field or a
// turn number beyond the range of the turn file names, and a file that ends
// before its clan names (missing clan names at the end read as empty).
// With MitMeldung the writer's version and the progress are shown at the
// cursor's row.
void LowLevelLoad(const std::string& Dateiname, bool& Erfolg, bool MitMeldung);

// The disk menu's save dialog: asks for the file name without extension
// (proposing the current turn's state file), saves it with ".GUB" and, on
// success, makes the file saved (with ".GUB") Spieldatei.
void ASCIISave();

// The disk menu's load dialog: the file chooser in the game directory over
// "*.ASC *.GUB", then LowLevelLoad of the chosen file into FeldImSpeicher.
void ASCIILoad();

// The leading integer of the first word of a (StringWert); a keeps the rest,
// trimmed.
int32_t StripleftNr(std::string& a);

// The first word of a is "TRUE", "JA", "+" or "WAHR" in any case; a keeps
// the rest, trimmed.
bool StripleftBool(std::string& a);

}  // namespace gub
