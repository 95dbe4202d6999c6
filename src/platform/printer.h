// The printer "LPT1": a sink for raw bytes. By default a pipe to the
// system's print spooler `lp`; the environment variable GUB_PRINTER names
// another command (split at blanks, run directly), or a file when it
// begins with '/' or '.' (output is appended to it).
#pragma once

#include <string>

namespace gub::platform {

// "LPT1" or "PRN" in any case: the names that open the printer.
bool IsPrinterName(const std::string& name);

// The sink can take output: a file can be opened for appending, a command
// is found and executable.
bool PrinterReady();

// Hands one print job to the sink: the bytes unconverted, the command
// started, fed and waited for. A failure goes to the critical-error
// handler (retry repeats the whole job); true when the job was delivered
// or the error ignored; false with the code pending when it failed. An
// empty job is not handed on.
bool PrintJob(const std::string& bytes);

}  // namespace gub::platform
