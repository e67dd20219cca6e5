// Measures the app against yardsticks of the same run, so that the figures say little about the machine.
#include "bench/Screens.h"
#include "support/GamePlayer.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

using support::Player;

/// One row of the table, which can go into the README as it stands.
void report(std::string_view work, double figure, double limit, std::string_view unit) {
    fmt::print("| {} | {:.3g} {} | at most {:g} {}{} |\n", work, figure, unit, limit, unit,
               figure > limit ? ", not reached" : "");
    std::fflush(stdout);
}

/// From starting a program until it says that its first picture is there.
double secondsToPicture(std::vector<const char*> command) {
    command.push_back(nullptr);
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_adddup2(&output, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&output, STDERR_FILENO, "/dev/null", O_WRONLY, 0); // "There is no sound card"
    pid_t child = 0;
    bool shown = false;
    const double seconds = secondsFor([&] {
        posix_spawn(&child, command[0], &output, nullptr, const_cast<char**>(command.data()), environ);
        close(ends[1]);
        char word = 0;
        shown = read(ends[0], &word, 1) == 1;
    });
    waitpid(child, nullptr, 0);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&output);
    if (!shown) throw std::runtime_error(fmt::format("{} showed no picture", command[0]));
    return seconds;
}

void showFirstPicture(const std::filesystem::path& data) {
    app::DesktopHost host({.data = data});
    host.launch();
    host.engine().draw();
    host.engine().window->present();
    engine::renderer().finish();
    std::cout << "shown" << std::endl;
}

void measureLaunch() {
    // In a window, as a user sees it, and with whatever sound the machine has: looking for a card takes time too.
    const VirtualDisplay display;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("SDL_AUDIODRIVER");
    const support::Scratch data;
    Samples bare, ours;
    for (int run = 0; run < 15; ++run) {
        bare.push_back(secondsToPicture({BINARY_DIR "/bare-window"}));
        ours.push_back(secondsToPicture({"/proc/self/exe", "--first-picture", data.path().c_str()}));
    }
    report("launch to the first picture in a window, with no sound card here, against a bare window",
           median(ours) / median(bare), 1.5, "x");
    fmt::print(stderr, "The bare window showed its first picture after {:.0f} ms, the app after {:.0f} ms\n",
               1000 * median(bare), 1000 * median(ours));
}

void measureTour() {
    const struct {
        const char* work;
        Samples (*play)(Player&);
        double share, limit;
    } stops[]{{"frame, 99th percentile: writing", writing, 0.99, 3},
              {"frame, 99th percentile: tracing", tracing, 0.99, 3},
              {"frame, 99th percentile: painting", painting, 0.99, 3},
              {"frame, 99th percentile: twenty bursts", twentyBursts, 0.99, 3},
              {"frame, 99th percentile: transitions", transitions, 0.99, 3},
              {"frame, 99th percentile: dragging the strip", draggingTheStrip, 0.99, 3},
              {"frame, 99th percentile: train games", trainGames, 0.99, 3},
              {"opening a colouring page, the slowest", openingPages, 1, 13},
              {"saving a painting, the slowest", savingPaintings, 1, 30},
              {"building a scene, the slowest", buildingScenes, 1, 40}};

    Player player;
    engine::audio().openSpeaker();
    // F is measured afresh before and after each figure, so that a change in the machine's load falls on both.
    Samples floors{Floor().measure()};
    for (const auto& [work, play, share, limit] : stops) {
        const double figure = percentile(play(player), share);
        floors.push_back(Floor().measure());
        report(work, figure / std::midpoint(floors.rbegin()[1], floors.back()), limit, "F");
    }
    fmt::print(stderr, "F, clearing and blending three full-screen layers at 1024x768, was {:.2f} to {:.2f} ms\n",
               1000 * std::ranges::min(floors), 1000 * std::ranges::max(floors));
    report("peak memory over that tour", peakMemory(), 175, "MB");
}

/// A table of its own, after the other.
void measureScreens() {
    const auto costs = measureScreensInAWindow();
    fmt::print("\n| screen, left alone in a window | share of a core | if drawn in every frame | aim |\n|---|---|---|---|\n");
    for (const auto& [screen, still, now, before] : costs) {
        // A moving screen is drawn in every frame either way, so it may cost what it did, and a tenth more for noise.
        const double limit = still ? 5 : std::round(110 * before);
        fmt::print("| {}, {} | {:.3g} % | {:.0f} % | at most {:g} %{} |\n", screen, still ? "still" : "moving",
                   100 * now, 100 * before, limit, 100 * now > limit ? ", not reached" : "");
    }
    std::fflush(stdout);
}

/// What a frame of one moment of play costs, and what the scene holds then.
struct Moment {
    double frameTime = 0, memory = 0;
    long nodes = 0, drawCalls = 0;
};

Moment look(support::Player& player, Floor& floor) {
    // The simulated clock starts sounds faster than they end, and mixing them would slow the frames down.
    engine::audio().pauseEffects();
    engine::audio().pauseMusic();
    const auto wholeFrame = [&] {
        engine::Engine::current().advance(0);
        engine::renderer().forgetWindow(); // Drawn whether or not it changed.
        player.rasterise();
    };
    // Frames and floors take turns, so that a change in the machine's mood falls on both. Of three spells the
    // quickest counts, as the machine's other work can only slow a spell down.
    Moment moment{.frameTime = std::numeric_limits<double>::infinity(), .memory = residentMemory()};
    for (int spell = 0; spell < 3; ++spell) {
        Samples ratios(200);
        std::ranges::generate(ratios,
                              [&] { return processorSecondsFor(wholeFrame) / floor.sample(processorSecondsFor); });
        moment.frameTime = std::min(moment.frameTime, median(ratios));
    }
    engine::stage().scene()->forEach([&](engine::Node&) { ++moment.nodes; });
    const long calls = engine::renderer().drawCalls();
    wholeFrame();
    moment.drawCalls = engine::renderer().drawCalls() - calls;
    engine::audio().resumeMusic();
    engine::audio().resumeEffects();
    return moment;
}

/// Compares one moment of play with the same moment after `playOn`, and after playing on as long again.
void measureWear(Player& player, const std::array<std::string, 3>& moments, const std::function<void()>& playOn) {
    Floor floor;
    const Moment start = look(player, floor);
    playOn();
    const Moment middle = look(player, floor);
    playOn();
    const Moment end = look(player, floor);

    const auto growth = [](double from, double to) { return 100 * (to / from - 1); };
    const auto over = [&](int from) { return fmt::format("from {} to {}", moments.at(from), moments.at(from + 1)); };
    report("growth of frame time " + over(0), growth(start.frameTime, middle.frameTime), 5, "%");
    report("growth of memory " + over(0), growth(start.memory, middle.memory), 5, "%");
    report("growth of frame time " + over(1), growth(middle.frameTime, end.frameTime), 2, "%");
    report("growth of memory " + over(1), growth(middle.memory, end.memory), 2, "%");
    fmt::print(
        "| nodes in the scene, and draw calls in its frame, at {}, {} and {} | {}, {}, {}; {}, {}, {} | no more at "
        "the end than in the middle{} |\n",
        moments[0], moments[1], moments[2], start.nodes, middle.nodes, end.nodes, start.drawCalls, middle.drawCalls,
        end.drawCalls, end.nodes > middle.nodes || end.drawCalls > middle.drawCalls ? ", not reached" : "");
    std::fflush(stdout);
}

/// Whole cycles, so that the round at the end is of the first one's kind.
void measureRounds(app::SceneId game, int rounds, std::string_view kind) {
    support::GamePlayer player(game);
    engine::audio().openSpeaker();
    player.wait(3);
    const auto round = [&](int number) { return fmt::format("{} round {}", kind, number); };
    measureWear(player, {round(1), round(rounds + 1), round(2 * rounds + 1)}, [&] {
        player.skipRounds(rounds);
        player.wait(3);
    });
}

void measureLetters() {
    constexpr int alphabets = 8, letters = 26;
    Player player(app::sceneWriteABC, {.settings = {{app::setting::skipWord.key, app::pageSkipped}}});
    engine::audio().openSpeaker();
    const auto chooseA = [&] {
        player.tapImage("balb01.png");
        player.wait(3);
    };
    chooseA();
    constexpr int written = alphabets * letters;
    const auto atLetter = [](int number) { return fmt::format("letter {}", number); };
    measureWear(player, {atLetter(1), atLetter(written + 1), atLetter(2 * written + 1)}, [&] {
        for (int alphabet = 0; alphabet < alphabets; ++alphabet) {
            for (int letter = 0; letter < letters; ++letter) writeOneLetter(player);
            chooseA();
        }
    });
}

/// Memory is measured for a whole process, so each part has one of its own.
bool runApart(void (*part)()) {
    if (fork() == 0) {
        part();
        std::exit(0);
    }
    int status = 0;
    wait(&status);
    return status == 0;
}

} // namespace
} // namespace bench

int main(int argc, char** argv) try {
    using namespace bench;
    const std::vector<std::pair<std::string, void (*)()>> parts{
        {"tour", measureTour},
        {"launch", measureLaunch},
        {"letter-train", [] { measureRounds(app::sceneGameOne, 1001, "letter"); }},
        {"number-train", [] { measureRounds(app::sceneGameTwo, 1000, "number"); }},
        {"letters", measureLetters},
        {"window", measureScreens}};
    const std::string ownTable = "window";

    std::string only;
    std::filesystem::path firstPicture;
    CLI::App command("Measures Scribblemoor's speed and memory, with no display", "scribblemoor-bench");
    command.add_option("part", only, "Measure this part alone")->check(CLI::IsMember(parts));
    command.add_option("--first-picture", firstPicture)->group("");
    if (const auto code = app::parseCommandLine(command, argc, argv)) return *code;

    if (!firstPicture.empty()) { // In the display and with the sound that the launch's part has chosen.
        showFirstPicture(firstPicture);
        return 0;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (only != ownTable) fmt::print("| work | measured | aim |\n|---|---|---|\n");
    std::fflush(stdout); // Before the parts' processes take a copy of what is still waiting.
    for (const auto& [name, part] : parts)
        if ((only.empty() || only == name) && !runApart(part)) return 1;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "scribblemoor-bench: " << error.what() << '\n';
    return 1;
}
