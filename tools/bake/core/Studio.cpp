/*
 * Turns drawings with variables, conditions, loops and includes into plain SVG text. outputs()
 * lists the images a drawing asks for, each with its variables, and expand() walks the drawing's
 * tree with such a set and appends to one string as it goes. Each call to expand() has its own
 * Expansion, so threads share only the Studio: its palette and elements, which expansion just
 * reads, and its cache of parsed documents, which load() guards with a mutex.
 */
#include "bake/core/Studio.h"

#include "bake/core/Source.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <utility>

namespace bake {
namespace {

// The outermost include has depth 0, so 33 may be nested and the next one throws.
constexpr int deepestInclude = 32;

/// What the words of <bake each="..."> stand for.
const std::map<std::string, std::vector<Variables>> families{
    {"screen",
     {{{"screen", "2048"}, {"w", "1024"}, {"h", "768"}},
      {{"screen", "1024640"}, {"w", "1024"}, {"h", "640"}},
      {{"screen", "1136"}, {"w", "1136"}, {"h", "640"}},
      {{"screen", "960"}, {"w", "960"}, {"h", "640"}}}},
    {"size", {{{"size", "2048"}}, {{"size", "960"}}}},
    {"state", {{{"state", ""}, {"down", "0"}}, {{"state", "down"}, {"down", "1"}}}},
};

// Values are written between double quotes, so '>' and the single quote can stay as they are.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '"': result += "&quot;"; break;
        default: result += c;
        }
    }
    return result;
}

Variables merged(Variables base, const Variables& overrides) {
    for (const auto& [name, value] : overrides) base[name] = value;
    return base;
}

// Unlike in assign(), the attributes cannot see each other, only the scope. "if" is left out
// because children() has already acted on it.
Variables attributesOf(pugi::xml_node element, const Variables& scope) {
    Variables attributes;
    for (const auto attribute : element.attributes())
        if (std::string_view(attribute.name()) != "if")
            attributes[attribute.name()] = interpolate(attribute.value(), scope);
    return attributes;
}

/// Sets the element's attributes as variables in their order, so that each may use those before it.
void assign(pugi::xml_node element, Variables& scope) {
    for (const auto attribute : element.attributes()) scope[attribute.name()] = interpolate(attribute.value(), scope);
}

} // namespace

// Holds the output and the include counter of a single expansion. run() moves the text out, so an
// object serves for one run.
class Studio::Expansion {
public:
    explicit Expansion(const Studio& studio) : studio_(studio) {}

    std::string run(const std::string& drawing, const Variables& variables) {
        const auto root = studio_.load(drawing).document_element();
        const Variables scope = enter(root, variables);
        auto attributes = attributesOf(root, scope);
        attributes["xmlns"] = "http://www.w3.org/2000/svg";
        open("svg", attributes);
        children(root, scope, nullptr);
        return std::move(svg_) + "</svg>";
    }

private:
    /// The <include> being expanded, whose children fill the included drawing's <slot>.
    struct Caller {
        // The scope is borrowed from the call that is expanding the <include>, which lasts until
        // the included drawing is done. `outer` is the caller of the drawing that holds the
        // <include>.
        pugi::xml_node include;
        const Variables& scope;
        const Caller* outer;
        int depth;
    };

    // Arguments win over defaults, and defaults over the palette. The defaults are read in order,
    // so one may use those before it.
    Variables enter(pugi::xml_node root, const Variables& arguments) {
        Variables scope = merged(studio_.palette_, arguments);
        // The drawing being expanded gets "u1" and the first include "u2"; a drawing included
        // twice gets a new value each time. An argument named "uid" is overwritten.
        scope["uid"] = fmt::format("u{}", ++includes_);
        for (const auto fallback : root.child("defaults").attributes())
            if (!arguments.contains(fallback.name())) scope[fallback.name()] = interpolate(fallback.value(), scope);
        return scope;
    }

    // The scope is a copy, so a <let> reaches the siblings after it and what they contain, but not
    // the parent's later siblings. Text and comments between elements are not written out.
    void children(pugi::xml_node parent, Variables scope, const Caller* caller) {
        for (const auto child : parent.children()) {
            const auto condition = child.attribute("if");
            if (condition && !isTrue(evaluate(condition.value(), scope))) continue;
            const std::string_view name = child.name();
            if (name == "let")
                assign(child, scope);
            else if (child.type() == pugi::node_element && name != "bake" && name != "defaults")
                element(child, scope, caller);
        }
    }

    void element(pugi::xml_node node, const Variables& scope, const Caller* caller) {
        const std::string_view name = node.name();
        auto attributes = attributesOf(node, scope);
        if (name == "repeat") {
            const auto counter = attributeOr(attributes, "var", "i");
            const double count = toNumber(attributes["count"]);
            // A count of 3 runs with 0, 1 and 2; zero or less writes nothing.
            for (int i = 0; i < count; ++i) children(node, merged(scope, {{counter, toText(i)}}), caller);
        } else if (name == "slot") {
            // The filling is expanded in the scope of the drawing that wrote it, so it does not
            // see the included drawing's variables. Passing `outer` makes a <slot> inside the
            // filling refer to the next include out, not to this one again. Without a caller the
            // slot stays empty.
            if (caller) children(caller->include, caller->scope, caller->outer);
        } else if (name == "include") {
            // The group carries the placing and effects, while all the attributes also go to the
            // included drawing as arguments.
            openGroup(attributes);
            include(attributes, {node, scope, caller, caller ? caller->depth + 1 : 0});
            svg_ += "</g>";
        } else if (const auto own = studio_.elements_.find(name); own != studio_.elements_.end()) {
            // The element's own text replaces any attribute named "text".
            if (node.text()) attributes["text"] = interpolate(node.text().get(), scope);
            openGroup(attributes);
            svg_ += own->second(attributes) + "</g>";
        } else {
            open(name, attributes);
            children(node, scope, caller);
            svg_ += fmt::format("</{}>", name);
        }
    }

    void include(const Variables& arguments, const Caller& caller) {
        const auto drawing = attributeOr(arguments, "href", "");
        // Without a limit, drawings that include each other would recurse until the stack ran out.
        if (caller.depth > deepestInclude) throw std::runtime_error(drawing + " includes itself");
        const auto root = studio_.load(drawing).document_element();
        // Names the included drawing in an error; one from deeper down already names its own file
        // and passes through unchanged.
        blaming(studio_.content_ / drawing, [&] { children(root, enter(root, arguments), &caller); });
    }

    void openGroup(Variables attributes) {
        std::erase_if(attributes, [](const auto& attribute) {
            const auto& name = attribute.first;
            return name != "transform" && name != "opacity" && name != "filter" && name != "clip-path";
        });
        open("g", attributes);
    }

    void open(std::string_view name, const Variables& attributes) {
        svg_ += fmt::format("<{}", name);
        for (const auto& [key, value] : attributes) svg_ += fmt::format(" {}=\"{}\"", key, escaped(value));
        svg_ += '>';
    }

    const Studio& studio_;
    std::string svg_;
    int includes_ = 0;
};

Studio::Studio(std::filesystem::path content) : content_(std::move(content)) {
    const std::string palette = "kit/palette.svg";
    blaming(content_ / palette, [&] {
        // Assigned straight into palette_, so a later colour may be built from an earlier one.
        for (const auto colours : load(palette).document_element().children("let")) assign(colours, palette_);
    });
}

void Studio::define(const std::string& name, Element element) {
    elements_[name] = std::move(element);
}

// The returned reference stays valid as long as the Studio, since documents are shared and never
// dropped from the cache. The lock is held while parsing, so no drawing is parsed twice, and an
// edit to a file already loaded goes unnoticed.
const pugi::xml_document& Studio::load(const std::string& drawing) const {
    const std::scoped_lock lock(mutex_);
    if (const auto known = documents_.find(drawing); known != documents_.end()) return *known->second;
    const auto text = readSource(content_ / drawing);
    auto document = std::make_shared<pugi::xml_document>();
    if (const auto result = document->load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw BadSource(content_ / drawing, fmt::format("line {}: {}", line, result.description()));
    }
    return *(documents_[drawing] = std::move(document));
}

std::vector<Studio::Output> Studio::outputs(const std::string& drawing) const {
    return blaming(content_ / drawing, [&] {
        std::vector<Output> outputs;
        for (const auto bake : load(drawing).document_element().children("bake")) {
            // Starts with one variant, so a <bake> without "each" still gives one. Each word then
            // multiplies the list: "screen state" makes 4 times 2, or 8 variants, and a count of 3
            // turns those into 24 outputs.
            std::vector<Variables> variants{palette_};
            std::istringstream words(bake.attribute("each").value());
            for (std::string word; words >> word;) {
                if (!families.contains(word)) throw std::runtime_error("there is no family '" + word + "'");
                // exchange() hands over the old list and leaves an empty one to be filled.
                for (const auto& variant : std::exchange(variants, {}))
                    for (const auto& member : families.at(word)) variants.push_back(merged(variant, member));
            }
            for (auto& variables : variants) {
                for (int n = 1; n <= bake.attribute("count").as_int(1); ++n) {
                    // Set before assign(), which works out the attributes afresh in each round, so
                    // that the file name can use the number.
                    variables["n"] = toText(n);
                    assign(bake, variables);
                    if (variables["file"].empty()) throw std::runtime_error("a <bake> has no file");
                    outputs.push_back({variables["file"], variables});
                }
            }
        }
        return outputs;
    });
}

std::string Studio::expand(const std::string& drawing, const Variables& variables) const {
    return blaming(content_ / drawing, [&] { return Expansion(*this).run(drawing, variables); });
}

std::string attributeOr(const Variables& attributes, std::string_view name, std::string_view fallback) {
    const auto attribute = attributes.find(name);
    // An attribute that is present but empty gives the empty string, not the fallback.
    return attribute == attributes.end() ? std::string(fallback) : attribute->second;
}

double numberOr(const Variables& attributes, std::string_view name, double fallback) {
    return toNumber(attributeOr(attributes, name, toText(fallback)));
}

} // namespace bake
