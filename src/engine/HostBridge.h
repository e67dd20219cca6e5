// The methods that the host application offers, found by class path, name and signature.
#pragma once

#include "engine/Journal.h"

#include <map>
#include <optional>
#include <variant>

namespace engine {

/// An object of the host's, which the app only hands back.
using HostObject = void*;
using HostValue = std::variant<std::monostate, int, std::string, HostObject>;

struct HostMethodId {
    enum Kind { staticMethod, instanceMethod };

    std::string_view classPath, name, signature;
    Kind kind;

    auto operator<=>(const HostMethodId&) const = default;
};

/// A static method gets no object.
using HostMethod = std::function<HostValue(HostObject object, const HostValue& argument)>;

class HostBridge {
public:
    explicit HostBridge(const Journal& journal) : journal_(journal) {}

    /// The id's texts must outlive the bridge.
    void offer(const HostMethodId& id, HostMethod method) { methods_[id] = std::move(method); }
    void withdraw(const HostMethodId& id) { methods_.erase(id); }

    /// Nothing if the host has no such method, or if an instance method is given no object.
    std::optional<HostValue> call(const HostMethodId& id, HostObject object = nullptr, const HostValue& argument = {});

private:
    const Journal& journal_;
    std::map<HostMethodId, HostMethod> methods_;
};

} // namespace engine
