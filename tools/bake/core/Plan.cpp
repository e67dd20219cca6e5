/*
 * Collects the jobs of a bake and gives each the fingerprint of the code behind it. follow() sets
 * the recipe's fingerprint before running the recipe, and add() puts it on jobs that bring none;
 * images and plain files carry that of the core folder instead, so editing a recipe leaves them
 * alone. Nothing is drawn here: the jobs hold closures that the oven calls later, so the Studio
 * must outlive them.
 */
#include "bake/core/Plan.h"

#include "bake/core/Raster.h"
#include "bake/core/Source.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace bake {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != end(entry); ++entry) {
        if (entry->path().filename() == "node_modules") entry.disable_recursion_pending();
        if (entry->is_regular_file()) files.push_back(entry->path());
    }
    // Directory iteration has no set order, and the fingerprint of a folder depends on the order
    // in which its files are joined.
    std::ranges::sort(files);
    return files;
}

std::string fingerprintOfFolder(const fs::path& folder) {
    std::string all;
    for (const auto& file : filesUnder(folder)) all += readSource(file);
    return fingerprint(all);
}

} // namespace

// coreCode_ reads the member code_, since the parameter has been moved from; code_ must therefore
// stay declared before it.
Plan::Plan(Studio& studio, fs::path code)
    : studio_(studio), code_(std::move(code)), coreCode_(fingerprintOfFolder(code_ / "core")) {}

void Plan::follow(const std::string& folder, const std::function<void(Plan&)>& recipe) {
    recipeCode_ = fingerprintOfFolder(code_ / folder);
    blaming(content() / folder, [&] { recipe(*this); });
}

void Plan::add(Job job) {
    if (job.code.empty()) job.code = recipeCode_;
    jobs_.push_back(std::move(job));
}

// The input is the fully expanded SVG, so a change in the palette or in an included drawing bakes
// the image again if it alters that text.
void Plan::addImage(const std::string& output, const std::string& drawing, Variables variables) {
    add({.outputs = {output},
         .source = content() / drawing,
         .input = [&studio = studio_, drawing,
                   variables = std::move(variables)] { return studio.expand(drawing, variables); },
         .make = [](const std::string& svg) { return std::vector{rasterise(svg).encode()}; },
         .code = coreCode_});
}

void Plan::addFile(const std::string& output, fs::path source, std::string bytes) {
    add({.outputs = {output},
         .source = std::move(source),
         .input = [bytes = std::move(bytes)] { return bytes; },
         .make = [](const std::string& input) { return std::vector{input}; },
         .code = coreCode_});
}

void Plan::addContent() {
    for (const auto& file : filesUnder(content())) {
        if (file.extension() == ".svg") {
            const auto drawing = file.lexically_relative(content()).string();
            for (auto& output : studio_.outputs(drawing)) addImage(output.file, drawing, std::move(output.variables));
        } else if (file.extension() == ".plist") {
            // Parsed only to catch malformed XML; the bytes are copied as they are.
            if (const auto result = pugi::xml_document().load_file(file.c_str()); !result)
                throw BadSource(file, result.description());
            addFile(file.filename(), file, readSource(file));
        }
    }
}

std::string fingerprint(std::string_view bytes) {
    // Padded to 16 digits: a hash of 255 gives 00000000000000ff.
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

} // namespace bake
