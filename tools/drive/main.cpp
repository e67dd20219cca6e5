#include "drive/Commands.h"

#include <CLI/CLI.hpp>

#include <csignal>

constexpr auto commandHelp = R"(Commands, one a line; points are design points, y upwards:
  wait SECONDS                  run frames of 1/60 s
  down|move|up|cancel ID X Y    one touch event
  background | foreground       what the host would report
  tree                          list the nodes of the running scene
  shot FILE                     write the screen as a PNG)";

int main(int argc, char** argv) try {
    app::HostOptions options;
    std::uint32_t seed = 0;
    bool draw = false;
    CLI::App command("Plays Scribblemoor from a script, with no display, on a simulated clock", "scribblemoor-drive");
    app::addHostOptions(command, options);
    command.get_option("--data")->required();
    command.add_option("--seed", seed, "The seed of every random choice (default 0)")->type_name("N");
    command.add_flag("--draw", draw, "Rasterise every frame");
    command.footer(commandHelp);
    if (const auto code = app::parseCommandLine(command, argc, argv)) return *code;

    std::signal(SIGXFSZ, SIG_IGN); // A file-size limit is then a failed write, like a full disk.
    drive::Driver driver(options, seed);
    // Each frame is painted whole, whether or not it changed, so that all the drawing that a frame can do is done.
    if (draw)
        driver.afterEachFrame = [&] {
            engine::renderer().forgetWindow();
            driver.rasterise();
        };
    for (std::string line; std::getline(std::cin, line);) std::cout << drive::answer(driver, line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "scribblemoor-drive: " << error.what() << '\n';
    return 1;
}
