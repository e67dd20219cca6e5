/*
 * Copies a picture byte for byte into the host's storage under a dated, numbered name, then hands
 * the host its path. The picture is read and decoded before a number is chosen, so a missing or
 * broken one uses up no number.
 */
#include "drawingbook/ExportedPicture.h"

#include "engine/Files.h"
#include "engine/Image.h"
#include "shell/HostCalls.h"

#include <fmt/core.h>

namespace app {
namespace {

std::tm today() {
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    ::localtime_r(&now, &date);
    return date;
}

} // namespace

// Month and day are not padded: 5 March 2024 with number 7 ends in 2024350007.png.
std::string exportName(const std::tm& date, int number) {
    return fmt::format("/Kitoma/qzscreenshot{}{}{}{:04}.png", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                       number);
}

void exportPicture(const std::filesystem::path& picture, Stored& saveCount) {
    const auto root = host::storageRoot();
    if (!root) return;
    const auto bytes = engine::readFile(picture);
    if (!bytes || !engine::Image::decode(*bytes)) return;

    const std::tm date = today();
    int number = saveCount;
    // With an error code, exists() returns false instead of throwing, so an unreadable folder ends
    // the search.
    std::error_code unreadable;
    while (std::filesystem::exists(*root + exportName(date, number), unreadable)) ++number;
    saveCount = number + 1;

    const std::string path = *root + exportName(date, number);
    // An existing file is not overwritten, and the host hears only of a completed write.
    if (engine::writeFile(path, *bytes, engine::IfExists::fail)) host::callActivity(host::getFilePath, path);
}

} // namespace app
