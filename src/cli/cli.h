#pragma once
// The command line: list, export, import and print without opening a window,
// for scripts and scheduled jobs. Runs without a display.

namespace cli {

// Exit statuses of a command.
inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_FAILED = 1;  // the reason is on standard error; no partial output is left
inline constexpr int EXIT_USAGE = 2;   // unknown option, missing argument, conflicting options

// Runs the command that `argv` names and returns the process's exit status.
// Builds its own Qt application object; call it instead of opening windows
// whenever the program was given arguments.
int run(int argc, char* argv[]);

}  // namespace cli
