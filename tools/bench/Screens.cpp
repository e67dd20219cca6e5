#include "bench/Screens.h"

#include "engine/FrameLoop.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {

VirtualDisplay::VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string number = std::to_string(ends[1]);
    const std::array<const char*, 9> command{"Xvfb",         "-displayfd", number.c_str(), "-screen", "0",
                                             "1280x1024x24", "-nolisten",  "tcp",          nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed =
        posix_spawnp(&server_, command[0], &actions, nullptr, const_cast<char**>(command.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    // The server writes the number of the display once it takes clients.
    std::string display;
    for (char digit = 0; !failed && read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (failed || display.empty()) throw std::runtime_error("cannot start Xvfb, which measuring in a window needs");
    setenv("DISPLAY", (":" + display).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

namespace {

using namespace std::chrono_literals;
using support::Player;

/// Has the window drawn in every frame, as the frame loop did before it learnt to leave a still picture alone.
class DrawnEveryFrame : public engine::Node {
    void onFrame(float /*seconds*/) override { engine::renderer().forgetWindow(); }
};

struct Screen {
    const char* name;
    bool still;
    void (*reach)(Player& player);
};

constexpr Screen screens[]{
    {"the settings panel", true,
     [](Player& player) {
         player.goTo(app::sceneMenu);
         player.tapImage("btnsetting960.png");
     }},
    {"the letter chooser", true, [](Player& player) { player.goTo(app::sceneWriteABC); }},
    {"a letter's writing page before the first stroke", true, openWritingPage},
    {"the number chooser", true, [](Player& player) { player.goTo(app::sceneWrite123); }},
    {"a number's writing page before the first stroke", true,
     [](Player& player) {
         app::status().skipCounting = app::pageSkipped;
         player.goTo(app::sceneWrite123);
         player.tapImage("baln07.png");
         player.wait(3);
     }},
    {"the review popup", true,
     [](Player& player) {
         player.goTo(app::sceneWrite123);
         app::status().homeReturnCount = 1;
         player.tapImage(app::sizedImage("btnhome"));
     }},
    {"the page strip", true, [](Player& player) { openBookAt(player, 1); }},
    {"a colouring page before the first stroke", true,
     [](Player& player) {
         openBookAt(player, 1);
         player.tap(player.tagged(203).value().box.centre());
         player.wait(1);
     }},
    {"the letter train between rounds", true,
     [](Player& player) {
         player.goTo(app::sceneGameOne);
         player.wait(5);
     }},
    {"the number train between rounds", true,
     [](Player& player) {
         player.goTo(app::sceneGameTwo);
         player.wait(5);
     }},
    // Its buttons and bubbles never stop.
    {"the menu", false, [](Player& player) { player.goTo(app::sceneMenu); }},
};

/// In the child: reaches the screen on the simulated clock, then hands it to the frame loop until it is told to end.
[[noreturn]] void show(const Screen& screen, bool everyFrame, int ready) try {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    {
        Player player({.visible = true});
        screen.reach(player);
        if (everyFrame) engine::stage().scene()->add(std::make_shared<DrawnEveryFrame>());
        const char word = 'r';
        if (write(ready, &word, 1) != 1) std::_Exit(1);
        engine::FrameLoop(player.host().engine(), player.host().application()).run();
    }
    std::_Exit(0);
} catch (const std::exception& error) {
    std::cerr << "scribblemoor-bench: " << error.what() << '\n';
    std::_Exit(1); // Whatever happens, the child never goes on with the parent's work.
}

/// Seconds of processor time that a process has used, in all its threads.
double processorSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string field;
    for (int skipped = 0; skipped < 13; ++skipped) stat >> field; // The name has no spaces: it is ours.
    double user = 0, system = 0;
    if (!(stat >> user >> system)) throw std::runtime_error("the system does not tell a process's time");
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The share of a core that the screen costs once it has settled.
double costOf(const Screen& screen, bool everyFrame) {
    constexpr std::chrono::milliseconds settling = 1500ms, measuring = 5s;
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        show(screen, everyFrame, ends[1]);
    }
    close(ends[1]);
    char word = 0;
    const bool shown = read(ends[0], &word, 1) == 1;
    close(ends[0]);
    double share = 0;
    if (shown) {
        std::this_thread::sleep_for(settling);
        const double before = processorSeconds(child);
        std::this_thread::sleep_for(measuring);
        share = (processorSeconds(child) - before) / std::chrono::duration<double>(measuring).count();
    }
    kill(child, SIGTERM); // The window closes as if the user had closed it.
    int status = 0;
    waitpid(child, &status, 0);
    if (!shown || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} could not be shown in a window", screen.name));
    return share;
}

} // namespace

std::vector<ScreenCost> measureScreensInAWindow() {
    const VirtualDisplay display;
    std::vector<ScreenCost> costs;
    for (const auto& screen : screens) {
        // Turn about, so that the machine's other work falls on both ways alike. A still screen needs no more than
        // one turn to tell the two apart.
        Samples now, before;
        for (int turn = 0; turn < (screen.still ? 1 : 5); ++turn) {
            now.push_back(costOf(screen, false));
            before.push_back(costOf(screen, true));
        }
        costs.push_back({screen.name, screen.still, median(now), median(before)});
    }
    return costs;
}

} // namespace bench
