/*
 * Passes notes to the watcher if one is set; a missing asset is noted each time but printed only
 * once per journal.
 */
#include "engine/Journal.h"

#include <iostream>

namespace engine {

void Journal::note(std::string_view kind, std::string_view name) const {
    if (watcher) watcher(kind, name);
}

void Journal::noteMissing(const std::string& asset) {
    if (named_.insert(asset).second) std::cerr << "Missing or damaged asset: " << asset << '\n';
    note("missing", asset);
}

} // namespace engine
