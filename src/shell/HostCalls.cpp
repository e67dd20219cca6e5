/*
 * Passes calls to the host bridge and turns its loosely typed answers into plain optional values.
 */
#include "shell/HostCalls.h"

#include "engine/Engine.h"

namespace app::host {
namespace {

// Empty when there is no answer and also when the answer holds another type, so callers have a
// single failure to deal with.
template <class Result>
std::optional<Result> ask(const Id& method) {
    const auto answer = engine::hostBridge().call(method);
    if (!answer || !std::holds_alternative<Result>(*answer)) return std::nullopt;
    return std::get<Result>(*answer);
}

} // namespace

void callActivity(const Id& method, const engine::HostValue& argument) {
    engine::hostBridge().call(method, ask<engine::HostObject>(returnActivityObj).value_or(nullptr), argument);
}

std::optional<std::string> storageRoot() {
    return ask<std::string>(getPath);
}

} // namespace app::host
