// Copies a finished picture to the host's storage, where a parent can find it.
#pragma once

#include "shell/GameStatus.h"

#include <ctime>
#include <filesystem>

namespace app {

/// The name under the host's storage root.
std::string exportName(const std::tm& date, int number);

/// Takes the next free number, which stays taken even if the file cannot be written, and tells the host of the new
/// file. Nothing is exported unless `picture` is a whole image.
void exportPicture(const std::filesystem::path& picture, Stored& saveCount);

} // namespace app
