// The program's surroundings: command line, environment, program
// directory, memory budget, and the one way out of the program.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gub::platform {

// Command line arguments as code page 437 texts; ParamStr(0) is the program.
int ParamCount();
std::string ParamStr(int i);
void SetCommandLine(std::vector<std::string> args);

// An environment variable as code page 437 text; empty when unset.
std::string GetEnv(const std::string& name);

// The directory of the executable, where the data files are installed
// (no trailing '/'). Tests may point it elsewhere.
std::string ProgramDirectory();
void SetProgramDirectory(const std::string& dir);

// The largest free heap block: what the memory budget still leaves (the
// budget less what the program has allocated), never more than the system
// still offers (its available memory, the address-space limit). The budget
// is 256 MB in all; SetMemoryBudget leaves `bytes` more than the program
// holds now (tests set it low to reach the guards on free memory).
long MaxAvail();
void SetMemoryBudget(long bytes);
// The total free memory: what the system has available, never less than
// MaxAvail (MaxAvail where the system does not say).
long MemAvail();
// For tests: after `count` more allocations by the throwing allocation
// functions, the next one throws std::bad_alloc, once; negative: none.
void FailAllocationAfter(long count);

// Exit procedures, as modules chain them at start-up: at the end of the
// program, however it ends, they run last installed first.
using ExitProc = void (*)();
void AddExitProc(ExitProc proc);

// Ends the program: exit procedures, unfinished rewrites removed, terminal
// restored, exit code.
[[noreturn]] void Halt(int code);

// Ends the program on an internal error: exit procedures (windows closed),
// terminal restored, then the message (code page 437) on stderr, exit 2.
[[noreturn]] void FatalError(const std::string& message);

// Restores the terminal (installed by the terminal front end); also run on
// SIGTERM and SIGHUP.
void SetTerminalRestore(void (*restore)(), void (*emergency)());

// Runs the program's body with the command line: a ProgramError or any
// other escaping exception reaches FatalError (a std::bad_alloc with
// kSpeicherVoll); a normal end is Halt(0). SIGCHLD is put back to its
// default first, so that every child's exit status reaches the program.
[[noreturn]] void RunMain(int argc, char** argv, const std::function<void()>& body);

}  // namespace gub::platform
