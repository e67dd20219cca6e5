// The drive tool's language: one command a line, and one line of JSON in answer to each.
#pragma once

#include "drive/Driver.h"

namespace drive {

/// A bad command changes nothing, and its answer has an "error".
std::string answer(Driver& driver, const std::string& line);

} // namespace drive
