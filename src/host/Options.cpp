/*
 * Ties the command line to the fields of HostOptions and turns the outcome of parsing into an exit
 * code. The options added first keep references to those fields, so the HostOptions object must
 * still be there when parseCommandLine runs and fills them.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace app {
namespace {

glm::ivec2 parseScreen(const std::string& text) {
    constexpr int longestSide = 8192;
    // Four digits at most keep std::stoi from overflowing, and the first may not be 0. So 0x600
    // fails here, while 9999x768 matches and is refused by the limit below.
    if (std::smatch sides; std::regex_match(text, sides, std::regex(R"(([1-9]\d{0,3})x([1-9]\d{0,3}))"))) {
        const glm::ivec2 size(std::stoi(sides[1]), std::stoi(sides[2]));
        if (size.x <= longestSide && size.y <= longestSide) return size;
    }
    // This is thrown while the command line is parsed, so parseCommandLine catches it like any
    // other bad option.
    throw CLI::ValidationError("--screen", "'" + text + "' is not a size in pixels such as 1024x768");
}

} // namespace

void addHostOptions(CLI::App& command, HostOptions& options) {
    command
        .add_option_function<std::string>(
            "--screen", [&](const std::string& text) { options.screen = parseScreen(text); },
            "The size of the screen in pixels (default 1024x768)")
        ->type_name("WxH");
    auto* phone = command.add_flag("--phone", options.phone, "Lay the app out for a phone");
    // Sets nothing, since a tablet is what phone = false means; it only refuses to go together
    // with --phone.
    command.add_flag("--tablet")->description("Lay the app out for a tablet (default)")->excludes(phone);
    command.add_option("--data", options.data, "Keep settings and paintings in DIR, and export to DIR/pictures")
        ->type_name("DIR");
    command.add_option("--assets", options.assets, "Take pictures and sounds from DIR")->type_name("DIR");
}

std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv) {
    command.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failed->get_name() + ": " + error.what() + " (see --help)\n";
    });
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the message and gives 0 for help. Its various error codes all become 2,
        // apart from the 1 that main returns for later failures.
        return command.exit(error) == 0 ? 0 : 2;
    }
}

} // namespace app
