/*
 * Reads the options, lets the recipes fill a plan from the content directory, then runs the plan's
 * jobs into the assets directory. Planning is finished before the first job runs, so the total is
 * known for the progress line.
 */
#include "bake/Recipes.h"
#include "bake/core/Oven.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

int main(int argc, char** argv) try {
    std::string content = SOURCE_DIR "/content";
    std::string assets = BINARY_DIR "/assets";
    CLI::App options("Makes Scribblemoor's pictures, sounds and data from their sources.");
    options.add_option("--content", content, "The sources")->check(CLI::ExistingDirectory)->capture_default_str();
    options.add_option("--assets", assets, "Where the assets go")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    // Must outlive the jobs, since some of them expand drawings through a reference to it.
    bake::Studio studio(content);
    bake::Plan plan(studio, SOURCE_DIR "/tools/bake");
    bake::planEverything(plan, BINARY_DIR "/font/lettering.ttf");

    const bool onTerminal = isatty(STDOUT_FILENO) != 0;
    const auto total = plan.jobs().size();
    const int ran = bake::runJobs(plan.jobs(), assets, [&](std::size_t done) {
        if (!onTerminal) return;
        // The carriage returns let each count overwrite the last. With no newline the text could
        // wait in the buffer, hence the flush.
        fmt::print("\rBaking {} of {}\r", done, total);
        std::fflush(stdout);
    });
    fmt::print("Baked {} of {} jobs; the others were up to date.\n", ran, total);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "scribblemoor-bake: {}\n", error.what());
    return 1;
}
