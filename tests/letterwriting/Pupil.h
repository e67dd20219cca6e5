// A player in the letter-writing scene, who knows the way to each of its pages.
#pragma once

#include "letterwriting/StrokeCanvas.h"
#include "support/Writing.h"

namespace support {

inline constexpr int captionTag = 301, letterTag = 302, pictureTag = 303, labelTag = 305;
inline constexpr int capitalTag = 901, smallTag = 1001;

/// A sound, and how many seconds after some moment it starts.
using Cue = std::pair<std::string, double>;

class Pupil : public Player {
public:
    explicit Pupil(const Launch& launch = {}, app::Language language = app::languageEnglish)
        : Player(app::ByLanguage<app::SceneId>{app::sceneWriteABC, app::sceneWriteSABC, app::sceneWriteABCF}[language],
                 launch) {
        takeEvents();
    }

    engine::Rect box(int tag) const { return tagged(tag).value().box; }
    void tapTag(int tag) { tap(box(tag).centre()); }
    void press(const std::string& stem) { tapImage(app::sizedImage(stem)); }

    /// Taps a balloon, and waits for the page that follows.
    void choose(int balloonTag) {
        tapTag(balloonTag);
        wait(0.9);
    }
    void revealWords() {
        for (const int tag : {pictureTag, pictureTag + 1})
            if (tagged(tag)) tapTag(tag);
    }
    /// From the chooser to a writing page at rest, with nothing heard yet.
    void open(int balloonTag) {
        choose(balloonTag);
        if (tagged(captionTag)) revealWords();
        wait(3.5);
        takeEvents();
    }
    void writeWell() { write(*this, shownWriting(*this)); }
    /// Begins with the last stroke.
    void writeBadly() { write(*this, {shownWriting(*this).back()}); }

    /// The buttons that are shown, without prefix and size: "home", "upper".
    std::vector<std::string> buttons() const {
        std::vector<std::string> names;
        for (const auto& node : tree())
            if (node.shown && node.image.starts_with("btn"))
                names.push_back(node.image.substr(3, node.image.find_first_of("29.") - 3));
        return names;
    }

    /// Expects just these sounds within the next seconds, counted from the frame before this one.
    void expectCues(double seconds, const std::vector<Cue>& cues) {
        const double start = time() - 1.0 / framesPerSecond;
        wait(seconds);
        std::vector<Cue> played;
        for (const auto& event : takeEvents())
            if (event.kind == "effect") played.emplace_back(event.name, event.time - start);
        std::vector<testing::Matcher<Cue>> expected;
        for (const auto& [name, at] : cues)
            expected.push_back(testing::Pair(testing::MatchesRegex(name), testing::DoubleNear(at, 0.04)));
        EXPECT_THAT(played, testing::ElementsAreArray(expected));
    }

    template <class T>
    static std::vector<T*> nodesOfType() {
        std::vector<T*> found;
        engine::stage().scene()->forEach([&](engine::Node& node) {
            if (auto* typed = dynamic_cast<T*>(&node)) found.push_back(typed);
        });
        return found;
    }
    static engine::Color inkAt(engine::Vec2 point) {
        return canvas().read({point.x, canvas().size.y - point.y, 1, 1}).at(0, 0);
    }
    static bool isClean() {
        const engine::Image ink = canvas().read();
        return ink == engine::Image(ink.width(), ink.height());
    }

private:
    static app::StrokeCanvas& canvas() { return *nodesOfType<app::StrokeCanvas>().at(0); }
};

} // namespace support
