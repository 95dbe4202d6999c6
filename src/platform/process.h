// Running outside programs: our stand-in for the DOS program start.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace gub::platform {

// The DOS start results of ExecOut.
constexpr int kExecOk = 0;  // started and ended
constexpr int kExecNotFound = 2;
constexpr int kExecAccessDenied = 5;
constexpr int kExecOutOfMemory = 8;
constexpr int kExecBadFormat = 11;

// Runs program with the argument text split at blanks, directly (never
// through a shell; a program without '/' is searched in PATH), and waits
// for its end; the display is handed to the child meanwhile. Returns the
// start result; the child's exit status is kept for ExitStatus().
int ExecOut(const std::string& program, const std::string& arguments);
// The same with the arguments given one by one (a blank inside one stays).
int ExecWords(const std::string& program, const std::vector<std::string>& arguments);
// ExecOut for a program the user works in (the command shell): the terminal
// it starts on shows the lines (code page 437) first.
int ExecOutAfter(const std::vector<std::string>& lines, const std::string& program,
                 const std::string& arguments);

// The words of a command text, split at runs of blanks.
std::vector<std::string> SplitAtBlanks(const std::string& text);

// The file that runs for a program name: the name itself when it holds a
// separator, else the first executable of that name in PATH; empty when
// there is none.
std::string FindProgram(const std::string& program);

// The exit status of the program ExecOut ran last (128 + the signal when
// a signal ended it; kExitStatusLost when its end could not be learnt; 0
// before any run or after a failed start).
constexpr int kExitStatusLost = 255;
int ExitStatus();

// Waits for the end of the child pid and takes its status; false when it
// cannot be had (with SIGCHLD ignored the system reaps children unasked).
// A caller counts that as a failure, never as success.
bool WaitForChild(pid_t pid, int& status);

// The command shell: "COMSPEC" from the environment, else $SHELL, else
// /bin/sh.
std::string CommandShell();

}  // namespace gub::platform
