// The critical-error handler: a device error (a read-only or full disk, an
// input/output error, an unreachable printer) is answered by the user in a
// German window instead of failing silently: ignore it, retry the
// operation, or end the program with exit code 3.
#pragma once

#include <string>

#include "platform/files.h"

namespace gub {

// The last dialog was answered with F (ignore) and nobody asked since.
extern bool HardErrorFlag;

// True, and the flag cleared, when the last critical error was ignored.
bool HardError();

// The handler: shows "KRITISCHER HARDWAREFEHLER" with the DOS error code
// in German and reads keys straight from the keyboard until F (Ignore), W
// (Retry) or Q (the program ends at once with exit code 3).
platform::CriticalAnswer HardwareFehler(int code, const std::string& device,
                                        platform::Access access);

// The exit procedure: the handler that was installed before comes back.
void ExitNeu();

// Module start: HardwareFehler installed (the previous handler kept),
// ExitNeu chained as exit procedure, the flag cleared.
void HFehlerUnitInit();

}  // namespace gub
