/*
 * Looks a host method up by its whole id and runs it; a refused call leaves no note in the
 * journal.
 */
#include "engine/HostBridge.h"

namespace engine {

std::optional<HostValue> HostBridge::call(const HostMethodId& id, HostObject object, const HostValue& argument) {
    const auto found = methods_.find(id);
    if (found == methods_.end() || (id.kind == HostMethodId::instanceMethod && !object)) return std::nullopt;
    journal_.note("host", id.name);
    return found->second(object, argument);
}

} // namespace engine
