/*
 * Reads the node tree of the running scene, picks nodes by image name, tag or parent, and taps
 * their centres to bring the scene closer to its goal. moveTowardsGoal chooses the helper by
 * scene, finishScene repeats it with idle time between the moves, and leaveScene presses exits
 * until the scene number changes. No progress is remembered between calls: each move looks at the
 * tree, the settings or the saved files afresh, so it can take over from a scene in the middle of
 * things.
 */
#include "Goals.h"

#include "numberwriting/CountingPage.h"
#include "shell/GameStatus.h"
#include "support/Writing.h"

#include <algorithm>

namespace monkey {
namespace {

namespace fs = std::filesystem;
using namespace app;
using drive::NodeView;
using support::Player;
using Nodes = std::vector<NodeView>;

// Works on its own copy, so the caller's list stays whole, and the nodes that pass keep their
// order.
template <class Test>
Nodes those(Nodes nodes, Test test) {
    std::erase_if(nodes, std::not_fn(test));
    return nodes;
}

Nodes showing(const Player& player, std::string_view stem) {
    return those(inSight(player), [&](const NodeView& node) { return node.image.starts_with(stem); });
}

// The range leaves out its end: a first tag of 201 and a count of 4 take 201 to 204.
Nodes childrenInSight(const Player& player, int parent, int firstTag, int count) {
    return those(inSight(player), [&](const NodeView& node) {
        return node.parent == parent && node.tag >= firstTag && node.tag < firstTag + count;
    });
}

// The boxes were read before the first tap, so later taps go to the old places even if an earlier
// one moved something.
void tapEach(Player& player, const Nodes& nodes) {
    for (const auto& node : nodes) player.tap(node.box.centre());
}

// An empty list must not reach the modulo, which would divide by zero; it draws no random number
// either.
bool tapOne(Player& player, const Nodes& nodes, std::mt19937& random) {
    if (!nodes.empty()) player.tap(nodes[random() % nodes.size()].box.centre());
    return !nodes.empty();
}

// True means that there was something to tap, not that the tap had any effect.
bool press(Player& player, std::string_view stem) {
    const Nodes buttons = showing(player, stem);
    tapEach(player, buttons);
    return !buttons.empty();
}

bool hears(Player& player, const std::string& sound) {
    return std::ranges::count(player.heard(), sound) > 0;
}

bool changeSetting(Player& player) {
    constexpr int panelTag = 1000;
    if (!player.tagged(panelTag + 1)) press(player, "btnsetting");
    const int style = status().writingMode;
    // A count of 1 narrows the range to a single tag: style 1 taps 1002 and any other taps 1001.
    // If the panel is not in sight yet, nothing is tapped and a later move tries again.
    tapEach(player, childrenInSight(player, panelTag, panelTag + (style == 1 ? 2 : 1), 1));
    return status().writingMode != style;
}

bool tracePage(Player& player) {
    constexpr int dotLayer = 1000;
    // A z of 1000 tells the dots from the layer's other children. They are not filtered by sight,
    // unlike the nodes that most other helpers tap.
    tapEach(player, those(player.childrenOf(dotLayer), [](const NodeView& node) { return node.z == dotLayer; }));
    return hears(player, "btnok.mp3");
}

bool writeLesson(Player& player, std::mt19937& random) {
    constexpr int outlineLayer = 500, firstAnimal = 1001, mostAnimals = 20;
    // While the stamp shows, the || stops before any tap. Tapping one of the "bal" images uses up
    // the move, and neither case counts as a success.
    if (player.shows("good.png") || tapOne(player, showing(player, "bal"), random)) return false;
    // The press takes a frame, in which a success whose stamp has gone may move on to the next page.
    if (!showing(player, "case.png").empty()) press(player, "btncrayon");
    if (player.childrenOf(outlineLayer).empty()) {
        tapEach(player, showing(player, "pic"));
        tapEach(player, childrenInSight(player, CountingPage::level, firstAnimal, mostAnimals));
        return false;
    }
    // The stamp was absent when this call began, so finding it afterwards credits this very
    // writing.
    write(player, shownWriting(player));
    return player.shows("good.png");
}

// With the error code given, a folder that cannot be opened yields an empty map instead of an
// exception.
std::map<fs::path, fs::file_time_type> savedPaintings() {
    std::map<fs::path, fs::file_time_type> times;
    std::error_code noFolder;
    for (const auto& file : fs::directory_iterator(engine::writablePath(), noFolder))
        if (file.path().filename().string().starts_with("big")) times[file] = file.last_write_time();
    return times;
}

bool savePainting(Player& player, std::mt19937& random) {
    // Without the check button no painting is open, so this move only picks a frame and the
    // painting is left to a later one.
    if (showing(player, "btncheck").empty()) {
        tapOne(player, showing(player, "frame"), random);
        return false;
    }
    const auto before = savedPaintings();
    std::uniform_real_distribution<float> share(0.3F, 0.7F);
    // The stroke starts between 30 and 70 percent of each side: on a side of 1000 that is 300 to
    // 700, and it ends 60 further on, still clear of the edge.
    const Vec2 start = designSize() * Vec2{share(random), share(random)};
    support::Hand(support::Hand::quick, 0, 1).draw(player, {start, start + Vec2(60)});
    press(player, "btncheck");
    // Comparing the times as well as the names also catches a painting saved over an older file.
    return savedPaintings() != before;
}

/// Guesses at a card, but knows where the pairs of the memory round lie.
bool winRound(Player& player, int roundLayer, std::mt19937& random) {
    constexpr int firstMemoryPicture = 261, cardCount = 4;
    Nodes pictures = those(player.childrenOf(roundLayer), [](const NodeView& node) {
        return node.tag >= firstMemoryPicture && node.tag < firstMemoryPicture + 12;
    });
    // With no memory pictures this is a round of choosing: for layer 200, one of the cards 201 to
    // 204 is tapped at random.
    if (pictures.empty()) tapOne(player, childrenInSight(player, roundLayer, roundLayer + 1, cardCount), random);

    // A card that lies open alone must be matched first.
    std::map<std::string, int> open;
    for (const auto& picture : pictures) open[picture.image] += picture.shown ? 1 : 0;
    // Images with more open cards come first, and equal images lie side by side. If b has one card
    // open and a has none, the order is b, b, a, a; once the open b is dropped below, the taps go
    // to b, a, a and complete each pair in turn.
    std::ranges::sort(pictures, {}, [&](const NodeView& node) { return std::pair(-open[node.image], node.image); });
    for (const auto& picture : those(pictures, [](const NodeView& node) { return !node.shown; })) {
        player.tap(picture.box.centre());
        idle(0.5);
    }
    return hears(player, "correct.mp3");
}

} // namespace

bool moveTowardsGoal(Player& player, std::mt19937& random) {
    // A "btnlater" button is dealt with before the scene's own goal, and pressing it is the whole
    // move.
    if (press(player, "btnlater")) return false;
    switch (player.scene()) {
    case sceneMenu: return changeSetting(player);
    case sceneGameSelect: return true; // There is nothing to do here but to leave.
    case sceneTrace: return tracePage(player);
    case sceneDrawingBook: return savePainting(player, random);
    case sceneGameOne:
    case sceneGameOneS:
    case sceneGameOneF: return winRound(player, 200, random);
    case sceneGameTwo: return winRound(player, 300, random);
    default: return writeLesson(player, random);
    }
}

bool finishScene(Player& player, std::mt19937& random) {
    // Enough for a guesser never to lose every round.
    constexpr int mostMoves = 300;
    // A celebration that is already under way does not count.
    idle(15);
    // Goals are partly judged by sounds heard, so those from before the first move must be gone.
    player.takeEvents();
    for (int move = 0; move < mostMoves; ++move) {
        if (moveTowardsGoal(player, random)) return true;
        // At 2.5 s after each failed move, 300 moves give the scene at least 750 s. A move that
        // succeeds returns at once, with no idling after it.
        idle(2.5);
    }
    return false;
}

bool leaveScene(Player& player) {
    constexpr std::array waysOut{"btnlater", "btncancel", "btncheck", "btnback", "btnhome", "btntrace"};
    const int scene = player.scene();
    for (int presses = 0; presses < 6 && player.scene() == scene; ++presses) {
        // find_if serves for its early stop: the stems are tried in order, and the first one in
        // sight is the only one pressed in this round.
        std::ranges::find_if(waysOut, [&](const char* stem) { return press(player, stem); });
        idle(1);
    }
    return player.scene() != scene;
}

// A node without an image, such as a plain layer or a text, is left out even when it is shown.
Nodes inSight(const Player& player) {
    return those(player.tree(), [screen = Rect::between(Vec2(0), designSize())](const NodeView& node) {
        return node.shown && !node.image.empty() && screen.contains(node.box.centre());
    });
}

// Runs whole frames, so the time is rounded up: 0.25 s takes three frames, and zero or less takes
// none.
void idle(double seconds) {
    constexpr double longestFrame = 0.1;
    for (; seconds > 0; seconds -= longestFrame) engine::Engine::current().advance(longestFrame);
}

} // namespace monkey
