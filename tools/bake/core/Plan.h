// The list of everything to bake, which the recipes fill and the oven works through.
#pragma once

#include "bake/core/Studio.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

/// Makes one asset, or several that come out of the same work. Jobs run side by side, in no set order.
struct Job {
    /// Names under the assets folder.
    std::vector<std::string> outputs;
    /// The file to blame if the job fails.
    std::filesystem::path source;
    /// Everything that the result depends on, but for the recipe's own code. It should be cheap: it is asked for at
    /// every bake, and the job runs only if it has changed.
    std::function<std::string()> input;
    /// Gives the bytes of each output, from what `input` gave.
    std::function<std::vector<std::string>(const std::string& input)> make;
    /// Stands for the code that does the work; the plan fills it in.
    std::string code;
};

class Plan {
public:
    /// `code` is the folder of the bake's own sources: changing a recipe bakes that recipe's jobs again.
    Plan(Studio& studio, std::filesystem::path code);

    Studio& studio() const { return studio_; }
    const std::filesystem::path& content() const { return studio_.content(); }
    const std::vector<Job>& jobs() const { return jobs_; }

    /// Runs a recipe, whose code is in the given folder under the bake's.
    void follow(const std::string& folder, const std::function<void(Plan&)>& recipe);

    void add(Job job);
    /// A PNG of a drawing, which is named by its path under content/.
    void addImage(const std::string& output, const std::string& drawing, Variables variables = {});
    /// An asset whose bytes are already at hand.
    void addFile(const std::string& output, std::filesystem::path source, std::string bytes);
    /// Every image that a drawing under content/ asks for, and a copy of every property list there.
    void addContent();

private:
    Studio& studio_;
    std::filesystem::path code_;
    std::string coreCode_, recipeCode_;
    std::vector<Job> jobs_;
};

/// A short text that changes whenever `bytes` does.
std::string fingerprint(std::string_view bytes);

} // namespace bake
