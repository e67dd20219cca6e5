/*
 * Keeps the settings in memory and passes each change on to the store at once.
 */
#include "shell/GameStatus.h"

#include "engine/Engine.h"

namespace app {

using engine::store;

constexpr auto reviewKey = "isreview";

Stored::Stored(const Setting& setting)
    : key_(setting.key), value_(store().integer(setting.key, setting.fallback, setting.least, setting.most)) {}

// The range is applied on reading only, so the caller must keep to it: a `crayonColor` of 9 would
// hold for this run and be read as 3 at the next.
Stored& Stored::operator=(int value) {
    value_ = value;
    store().write(key_, value);
    return *this;
}

std::unique_ptr<GameStatus> GameStatus::instance;

GameStatus::GameStatus() : reviewDone(store().boolean(reviewKey, false)) {}

GameStatus& GameStatus::sharedInstance() {
    // `make_unique` cannot reach the private constructor.
    if (!instance) instance.reset(new GameStatus);
    return *instance;
}

void GameStatus::markReviewDone() {
    reviewDone = true;
    store().write(reviewKey, true);
}

} // namespace app
