#include "engine/FrameLoop.h"
#include "host/DesktopHost.h"

#include <CLI/CLI.hpp>

#include <csignal>

int main(int argc, char** argv) try {
    app::HostOptions options;
    CLI::App command("Scribblemoor: letters and numbers for small children", "scribblemoor");
    app::addHostOptions(command, options);
    command.add_flag("--fullscreen", options.fullscreen, "Fill the whole display");
    if (const auto code = app::parseCommandLine(command, argc, argv)) return *code;

    std::signal(SIGXFSZ, SIG_IGN); // A file-size limit is then a failed write, like a full disk.
    // A display that breaks off while the app writes to it is then a lost display, which keeps the work.
    std::signal(SIGPIPE, SIG_IGN);
    engine::catchRefusals(); // Such as those that come once another program has destroyed the window.
    app::DesktopHost host(options);
    host.launch();
    {
        // The window's close, SIGHUP, SIGTERM and SIGINT end the loop. A display or a window lost until the work is
        // kept keeps it, and ends the program there; one lost as the host closes the window only ends the program,
        // whose application has gone.
        engine::FrameLoop loop(host.engine(), host.application());
        loop.run();
        host.quit();
    }
    return 0;
} catch (const app::AlreadyOpen& error) {
    std::cerr << "scribblemoor: " << error.what() << '\n';
    app::showNotice(error.what()); // Started from a desktop, the line above is seen by nobody.
    return 1;
} catch (const std::exception& error) {
    std::cerr << "scribblemoor: " << error.what() << '\n';
    return 1;
}
