#pragma once
// Starting the running exe again with administrator rights.

#include <string>
#include <vector>

#include "quorvik/seams.h"

namespace quorvik::platform {

// Starts this process's exe with the given arguments through the system's
// elevation prompt (ShellExecuteEx, verb "runas") and returns once the new
// process has been created or the prompt was refused.
ElevatedStart start_self_elevated(const std::vector<std::string>& arguments);

}  // namespace quorvik::platform
