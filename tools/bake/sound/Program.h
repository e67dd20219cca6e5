// Runs another program, with no shell in between.
#pragma once

#include <string>
#include <vector>

namespace bake {

/// What the program wrote to its standard output. Throws if it cannot be started or does not succeed.
std::string outputOf(std::vector<std::string> command);

} // namespace bake
