// The printer "LPT1": a sink for print jobs. By default a pipe to the
// system's print spooler `lp`, which is handed the job as text it prints
// (UTF-8, bold and underline overstruck, line and page feeds, its geometry
// as lp's options); the environment variable GUB_PRINTER names another
// command (split at blanks, run directly), or a file when it begins with
// '/' or '.' (output is appended to it), which gets the job's bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gub::platform {

// "LPT1" or "PRN" in any case: the names that open the printer.
bool IsPrinterName(const std::string& name);

// What GUB_PRINTER names: a file when it begins with '/' or '.', else
// another command (its words); unset or blank, the spooler lp (the
// default).
struct PrinterSink {
  enum class Kind { Spooler, Command, File };
  Kind kind = Kind::Spooler;
  std::string file;                           // File: its path
  std::vector<std::string> command = {"lp"};  // Spooler, Command: program and words
};
// The sink GUB_PRINTER names now.
PrinterSink CurrentPrinterSink();

// The sink can take output: a file can be opened for appending, a command
// is found and executable.
bool PrinterReady(const PrinterSink& sink);
bool PrinterReady();  // the current sink

// ---- The spooler's text --------------------------------------------------------

// The styles the spooler's text filter shows by overstriking.
enum class PrintStyle { Bold, Underline };

// A job as the spooler's text, built piece by piece: UTF-8; a bold
// character as itself, backspace, itself; an underlined one behind an
// underscore and a backspace (a blank stays plain); line feeds and tabs
// kept; a form feed ends the line and the page in hand; carriage returns
// (so CR LF is LF) and other control characters dropped.
struct SpoolerText {
  std::string utf8;
  bool bold = false;
  bool underline = false;
  std::size_t column = 0;   // columns of the line in hand
  std::size_t lines = 0;    // lines ended on the page in hand
  std::size_t widest = 0;   // the widest line ended so far
  std::size_t longest = 0;  // the most lines of a page ended so far
};

// Code page 437 text (with its line and page feeds) appended.
void AppendSpoolerText(SpoolerText& t, std::string_view cp437);
void SetSpoolerStyle(SpoolerText& t, PrintStyle style, bool on);

// lp's options for the text: text/plain; lines and characters per inch
// so that the longest page and the widest line fit within quarter-inch
// margins on A4 and on Letter alike (at least 6 lines and 10 characters).
std::vector<std::string> SpoolerOptions(const SpoolerText& t);

// ---- Jobs ------------------------------------------------------------------------

// One print job for its sink, decided as the job starts, in the one form
// that sink takes: the spooler the text, a command or file the bytes
// (code page 437 with the control-code table's codes); the other stays
// empty. The spooler shows the job under its title (code page 437; none
// when empty).
struct PrinterJob {
  PrinterSink sink;
  std::string bytes;
  SpoolerText text;
  std::string title;
};

// The spooler takes a job's text, a command or file its bytes.
bool TakesText(const PrinterSink& sink);
// Appended to the job's form: the codes to its bytes, the text (code page
// 437) to its spooler's text; plain text is the same bytes in both.
void AppendToJob(PrinterJob& job, std::string_view codes, std::string_view text);

// Hands one print job to its sink, the text to the spooler (with the
// title, when there is one), the bytes to a command or file; a command is
// started, fed and waited for. A failure goes to the critical-error
// handler (retry repeats the whole job); true when the job was delivered
// or the error ignored; false with the code pending when it failed. A job
// whose form is empty is not handed on.
bool PrintJob(const PrinterJob& job);
// A job of plain bytes, untitled, to the current sink (the spooler gets
// their text).
bool PrintJob(const std::string& bytes);

}  // namespace gub::platform
