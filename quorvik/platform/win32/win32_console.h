#pragma once
// Console output of the windowed program. quorvik.exe has no console of its
// own, so the answers of its command-line options would go nowhere when it
// is run from cmd or PowerShell.

namespace quorvik::platform {

// Points stdout and stderr at the console of the process that started this
// one (cmd, PowerShell), each only when it does not already lead somewhere
// (a pipe or a file of a redirection stays as it is). Does nothing without
// such a console. Call it before the first output.
void attach_parent_console();

}  // namespace quorvik::platform
