// The printer job shared by the report printer and the editor's printing:
// collected in the form its sink takes (the printer's bytes or the
// spooler's text; the sink is the one GUB_PRINTER names when the job's
// first piece or readiness test starts it) and handed to that sink as one
// job; the sink is tested for readiness once per job. Also the screen output of
// printed text and the editor's own output routines, which print to the
// printer only, stop at the first failure (quit) and always show control
// words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gub {

// The sink takes output (tested once per job).
bool DruckerBereit();

// Text appended to the job, the same bytes in either form.
void DruckjobAnhaengen(std::string_view bytes);
// Printer codes (the initialisation, a line or page feed) appended: to the
// bytes as they are, to the spooler's text the text for them ("\n" for a
// line feed, "\f" for a page feed, nothing for the initialisation).
void DruckjobCodes(std::string_view codes, std::string_view text);
// A control word (its name, as Steuername gives it) with its code from the
// control-code table: the code to the bytes; to the spooler's text bold
// for FT .. ft and underline for UN .. un, nothing for any other word
// (wide, italic, narrow have no form there).
void DruckjobSteuerwort(const std::string& name, std::string_view code);

// A printed line appended to the job: rand blanks, the text with its
// control words (byte 28 and its letters), each as DruckjobSteuerwort
// takes it with its code from the control-code table, and the line feed's
// codes (to the spooler's text "\n").
void DruckjobZeile(std::size_t rand, std::string_view text, std::string_view vorschub);
// The printer's bytes of such a line, appended to out.
void Druckzeilenbytes(std::string& out, std::size_t rand, std::string_view text,
                      std::string_view vorschub);

// Hands the job on under the title (code page 437; the spooler shows it);
// false (with "Fehler beim Drucken!" and the device
// error shown) when the job failed.
bool DruckjobAbschicken(const std::string& titel);

// The text of a failed job's device error code (150 + critical-error code).
std::string Geraetefehler(uint16_t code);

// The name of a control word (byte 28 and its letters): the characters
// behind byte 28, trimmed, the first two.
std::string Steuername(const std::string& wort);

// s on the screen without line end: control words shown (SteuerZch and the
// letters in SteuerAttr) when MitStz, else hidden; byte 7 as "<BEL>", 8 as
// "<DEL>", 10 as a line end.
void Screenausgabe(std::string_view s, bool MitStz);
// s (cut to 20) in SteuerAttr; the colour restored.
void Screenctrl(const std::string& s);

// ---- The editor's output routines ------------------------------------------------

// Nothing while quit; a printer that is not ready sets quit with
// "Drucker nicht bereit."; else the bytes join the printer job.
void EdDruckString(const std::string& bytes, bool& quit);
// Printer codes, the same way (DruckjobCodes).
void EdDruckCodes(const std::string& codes, std::string_view text, bool& quit);
// A control word, the same way (DruckjobSteuerwort); one without a
// definition and without a style is not sent.
void EdPrtCtrlAusgabe(const std::string& wort, bool& quit);
void EdScreenausg(const std::string& s);
// Always echoed, in pieces of 79 characters without line ends.
void EdBildschirmmitdrucken(const std::string& s);

// Builds the character table of Konvertierungsliste (called whenever the
// list was loaded or changed): for each code the bytes behind the first
// '=' (else the first ':') of the first line whose number's low byte is
// that code.
void Konvertierungstabelle();

// One character of the editor's printing: with convert and a conversion
// for its code, those bytes; otherwise the character itself. The spooler's
// text, which knows every character, takes the character itself.
void DruckZeichen(char c, bool& convert, bool& quit);

// The job and the conversion table back to their start (for tests).
void ResetDruckjob();

}  // namespace gub
