/*
 * Launches the app on a prepared data folder and drives it frame by frame, with queries that read
 * the driver's node tree and events. Whatever waits for a condition goes through waitUntil, which
 * runs the frames; the queries run none. Once the app is up, the journal's watcher collects the
 * names of missing assets in missing_, which the destructor checks.
 */
#include "support/Player.h"

#include "engine/Files.h"
#include "shell/LoadS.h"

#include <ranges>

namespace support {
namespace {

namespace fs = std::filesystem;
using drive::NodeView;

const fs::path bakedAssets = fs::path(BINARY_DIR) / "assets";

app::HostOptions prepare(const Launch& launch, const fs::path& scratch) {
    const app::HostOptions options{.screen = app::designSize(launch.platform),
                                   .phone = launch.platform == app::platform1136 || launch.platform == app::platform960,
                                   .data = launch.data.empty() ? scratch : launch.data,
                                   .assets = launch.assets.empty() ? bakedAssets : launch.assets};
    engine::Store store(options.data / "settings.xml");
    for (const auto& [key, value] : launch.settings) store.write(key, value);
    return options;
}

std::optional<NodeView> topmost(const std::vector<NodeView>& nodes, std::string_view image) {
    // The last match in the tree counts as the topmost, so the search runs backwards.
    for (const auto& node : nodes | std::views::reverse)
        if (node.shown && node.image == image) return node;
    return std::nullopt;
}

} // namespace

// Scratch comes before Driver among the bases, so path() is ready when prepare needs it, and the
// settings are stored before the driver is built.
Player::Player(const Launch& launch)
    : Driver(prepare(launch, path()), launch.seed, launch.visible), expectsWholeAssets_(launch.assets.empty()) {
    auto& watcher = engine::Engine::current().journal.watcher;
    // The earlier watcher is copied into record before it is replaced, so it still gets each
    // event.
    watcher = [this, record = watcher](std::string_view kind, std::string_view name) {
        if (kind == "missing") missing_.emplace(name);
        record(kind, name);
    };
}

Player::Player(app::SceneId scene, const Launch& launch) : Player(launch) {
    goTo(scene);
}

Player::~Player() {
    if (expectsWholeAssets_) {
        EXPECT_THAT(missing_, testing::IsEmpty()) << "These assets are missing.";
    }
}

void Player::goTo(app::SceneId scene) {
    app::LoadS::goTo(scene);
    waitForScene();
}

void Player::waitForScene() {
    // The transition must first be seen to begin: without this the wait for its absence would end
    // at once, still in the old scene.
    EXPECT_TRUE(waitUntil([] { return engine::stage().transition() != nullptr; }, 0.1)) << "No scene was asked for.";
    waitUntil([] { return engine::stage().transition() == nullptr; });
}

bool Player::waitUntil(const std::function<bool()>& condition, double longest) {
    // The condition comes before the clock, so one that already holds costs no frame, and one that
    // turns true on the last frame still counts.
    for (const double end = time() + longest; !condition(); frame())
        if (time() >= end) return false;
    return true;
}

void Player::tap(engine::Vec2 point) {
    down(point);
    frame();
    up(point);
}

void Player::tapImage(std::string_view image) {
    tap(imageNode(image).box.centre());
}

bool Player::shows(std::string_view image) const {
    return topmost(tree(), image).has_value();
}

NodeView Player::imageNode(std::string_view image) const {
    if (const auto node = topmost(tree(), image)) return *node;
    throw std::runtime_error(fmt::format("{} is not shown", image));
}

std::optional<NodeView> Player::tagged(int tag) const {
    const auto nodes = tree();
    const auto found = std::ranges::find(nodes, tag, &NodeView::tag);
    return found == nodes.end() ? std::nullopt : std::optional(*found);
}

std::vector<NodeView> Player::childrenOf(int tag) const {
    auto nodes = tree();
    std::erase_if(nodes, [&](const NodeView& node) { return node.parent != tag; });
    return nodes;
}

std::vector<std::string> Player::take(std::string_view kind) {
    std::vector<std::string> names;
    for (auto& event : takeEvents())
        if (event.kind == kind) names.push_back(std::move(event.name));
    return names;
}

fs::path assetsWith(const Scratch& folder, const std::map<std::string, std::optional<std::string>>& changes) {
    const fs::path assets = folder / "assets";
    fs::remove_all(assets);
    fs::create_directory(assets);
    // A folder comes before its contents here, so the parent exists when a link is made.
    for (const auto& entry : fs::recursive_directory_iterator(bakedAssets)) {
        const fs::path copy = assets / entry.path().lexically_relative(bakedAssets);
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(entry, copy);
    }
    for (const auto& [name, bytes] : changes) {
        // The link goes first, since a write that followed it would change the baked file itself.
        // Without bytes the name stays left out.
        fs::remove(assets / name);
        EXPECT_TRUE(!bytes || engine::writeFile(assets / name, *bytes));
    }
    return assets;
}

std::string screenName(const testing::TestParamInfo<app::PlatformType>& info) {
    const glm::ivec2 size = app::designSize(info.param);
    return fmt::format("{}x{}", size.x, size.y);
}

} // namespace support
