/*
 * Finds the cards, cars and round of a train game by node tag and plays rounds in real frames or
 * in long leaps. A round lasts as long as its layer has a parent; listen() and leapThroughRound()
 * hold on to that layer and watch for its removal.
 */
#include "support/GamePlayer.h"

#include "shell/VoiceLine.h"

#include <algorithm>
#include <numeric>

namespace support {
namespace {

constexpr int cardCount = 4, memoryCardCount = 12, memoryPictureTag = 261;

} // namespace

// The round's tag is also the base for its cards and items: in sceneGameTwo slot 0 has card 301
// and item 311, elsewhere 201 and 211.
GamePlayer::GamePlayer(app::SceneId game, const Launch& launch)
    : Player(game, launch), roundTag_(game == app::sceneGameTwo ? 300 : 200) {}

engine::Node& GamePlayer::game() {
    return *engine::stage().scene()->children().front();
}

int GamePlayer::onlyCard(const std::function<bool(const std::string&)>& isRight) const {
    std::vector<int> slots;
    for (int slot = 0; slot < cardCount; ++slot)
        if (isRight(item(slot).imageName())) slots.push_back(slot);
    if (slots.size() != 1) throw std::runtime_error(fmt::format("{} cards are right", slots.size()));
    return slots.front();
}

int GamePlayer::cardWith(const std::string& image) const {
    return onlyCard([&](const std::string& shown) { return shown == image; });
}

int GamePlayer::carCount() {
    return game().child(trainTag)->child(carTag + 3) ? 4 : 3;
}

int GamePlayer::gap() {
    for (int car = 0; car < carCount(); ++car)
        if (trainPart(cargoTag + car).opacity == 0) return car;
    throw std::runtime_error("the train has no gap");
}

std::vector<int> GamePlayer::pairs() const {
    std::vector<int> cards(memoryCardCount);
    std::iota(cards.begin(), cards.end(), 0);
    // Sorts card indices by picture name, so equal pictures become neighbours.
    std::ranges::sort(cards, {}, [&](int card) { return roundLayer().child(memoryPictureTag + card)->imageName(); });
    return cards;
}

Cues GamePlayer::listen(double seconds) {
    const double start = time();
    // Shared ownership keeps the layer alive after the scene drops it, so parent() can still be
    // asked.
    const auto round = roundLayer().shared_from_this();
    Cues cues;
    while (round->parent()) {
        for (auto& name : heard()) cues.push_back({time() - start, std::move(name)});
        if (time() - start >= seconds) return cues;
        frame();
    }
    takeEvents();
    cues.push_back({time() - start, nextRound});
    return cues;
}

Cues GamePlayer::successRun(const std::vector<std::string>& voices) {
    Cues cues{{0, "btngame.mp3"}};
    double time = 1.85;
    for (const auto& voice : voices) {
        // With a voice and breath of 1.4 s together, the next sound is due at 1.85 + 1.4 = 3.25 s,
        // not at 2.85 s.
        cues.push_back({time, voice});
        // The next name, or the cheer, is due a second later, but not before a breath after the end of this one.
        time = std::max(time + 1, time + app::audio().lengthOf(voice) + app::VoiceLine::breath);
    }
    cues.insert(cues.end(), {{time, "correct.mp3"}, {time + 3.8, nextRound}});
    return cues;
}

void GamePlayer::leap(double seconds) {
    engine::Engine::current().advance(seconds);
}

void GamePlayer::leapThroughRound(const std::function<void()>& move) {
    const auto round = roundLayer().shared_from_this();
    for (int leaps = 0; round->parent(); ++leaps) {
        if (leaps == 100) throw std::runtime_error("the round does not end");
        takeEvents();
        move();
        // The move may itself have ended the round; another leap would then run into the next one.
        if (round->parent()) leap(3.5);
    }
}

void GamePlayer::leapToNextRound() {
    leapThroughRound([] {});
}

void GamePlayer::skipRounds(int count) {
    for (int round = 0; round < count; ++round) {
        const auto order = roundLayer().child(memoryPictureTag) ? pairs() : std::vector{0, 1, 2, 3};
        // The turn lives in the closure and wraps round, so each step taps the next card until the
        // right one ends the round.
        leapThroughRound([&, turn = std::size_t{0}]() mutable {
            const engine::Vec2 point = card(order[turn++ % order.size()]).position;
            down(point);
            up(point);
            if (order.size() == memoryCardCount) leap(0.2);
        });
    }
    takeEvents();
}

// Reads the first run of digits, so "bgm07.mp3" gives 7. A name without digits throws.
int numberIn(const std::string& file) {
    return std::stoi(file.substr(file.find_first_of("0123456789")));
}

} // namespace support
