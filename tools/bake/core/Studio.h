// Expands the drawings under content/ (SVG with variables, includes, icons and labels) into plain SVG.
#pragma once

#include "bake/core/Expression.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace pugi {
class xml_document;
}

namespace bake {

/// Once every element is defined, any number of threads may expand drawings at the same time.
class Studio {
public:
    /// Gives the SVG for an element of our own from its attributes; its text, if any, is the attribute "text".
    using Element = std::function<std::string(const Variables& attributes)>;

    struct Output {
        std::string file;
        Variables variables;
    };

    explicit Studio(std::filesystem::path content);

    const std::filesystem::path& content() const { return content_; }
    const Variables& palette() const { return palette_; }
    void define(const std::string& name, Element element);

    /// The images that a drawing asks for in its <bake> elements. Drawings are named by their path under content/.
    std::vector<Output> outputs(const std::string& drawing) const;
    std::string expand(const std::string& drawing, const Variables& variables = {}) const;

private:
    class Expansion;

    const pugi::xml_document& load(const std::string& drawing) const;

    std::filesystem::path content_;
    Variables palette_;
    std::map<std::string, Element, std::less<>> elements_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::shared_ptr<pugi::xml_document>> documents_;
};

/// An element's attribute, or `fallback` if it has none.
std::string attributeOr(const Variables& attributes, std::string_view name, std::string_view fallback);
double numberOr(const Variables& attributes, std::string_view name, double fallback);

} // namespace bake
