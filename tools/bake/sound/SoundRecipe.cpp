#include "bake/sound/SoundRecipe.h"

#include "bake/core/Source.h"
#include "bake/sound/Mp3.h"
#include "bake/sound/Notation.h"
#include "bake/sound/Orchestra.h"
#include "bake/sound/Program.h"
#include "bake/sound/Script.h"
#include "bake/sound/Speech.h"
#include "bake/sound/Tune.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr app::ByLanguage<const char*> languageKeys{"english", "spanish", "french"};

/// A train names a car every second, so what it says should end in time for a breath before the next, and at the most
/// still be dying away for the first tenth of a second of it. A counted animal is named 0.7 s after its number begins,
/// or once a longer number has ended. No train says a plural, which is hurried only past 1.5 s, as none is today.
constexpr Pace trainPace{.aim = 0.92, .most = 1.1}, numberPace{.aim = 0.7, .most = trainPace.most},
    pluralPace{.aim = 1.5, .most = 1.5};

Pace paceOf(Utterance::Kind kind) {
    switch (kind) {
    case Utterance::number: return numberPace;
    case Utterance::plural: return pluralPace;
    default: return trainPace;
    }
}

/// A job that makes one sound from its input, and encodes it.
void addMp3(Plan& plan, const std::string& name, const fs::path& source, std::function<std::string()> input,
            std::function<Sound(const std::string& input)> make) {
    auto encode = [make = std::move(make)](const std::string& from) { return std::vector{encodeMp3(make(from))}; };
    plan.add({.outputs = {name}, .source = source, .input = std::move(input), .make = std::move(encode)});
}

std::vector<Score> soundsOf(const Score& score) {
    if (!score.series) return {score};
    std::vector<Score> sounds(score.notes.size(), score);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        sounds[i].notes = {score.notes[i]};
        sounds[i].notes[0].start = 0;
    }
    return sounds;
}

void planTune(Plan& plan, const fs::path& file, const fs::path& soundFont) {
    const auto text = readSource(file);
    const auto score = blaming(file, [&] { return readTune(text); });
    for (int number = 1; const auto& sound : soundsOf(score)) {
        const auto name = file.stem().string() + (score.series ? fmt::format("{:02}", number++) : "") + ".mp3";
        const auto input = [=] { return soundFont.string() + text; };
        addMp3(plan, name, file, input, [=](const std::string&) { return perform(sound, soundFont); });
    }
}

void planTunes(Plan& plan, const fs::path& folder, const fs::path& soundFont) {
    for (const auto& file : std::set<fs::path>(fs::directory_iterator(folder), {}))
        if (file.extension() == ".tune") planTune(plan, file, soundFont);
}

/// A letter or a number is a recording, unless `speaker` respells it; the synthesiser says everything else.
void planVoice(Plan& plan, const std::string& file, const Utterance& utterance, const nlohmann::json& speaker,
               const fs::path& source) {
    const auto finished = [=, pace = paceOf(utterance.kind)](Sound voice) {
        try {
            return finishVoice(std::move(voice), pace);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}, '{}', {}", file, utterance.text, error.what()));
        }
    };
    const auto& respellings = speaker.at("respellings");
    const bool recorded = utterance.kind == Utterance::letter || utterance.kind == Utterance::number;

    if (recorded && !respellings.contains(utterance.text)) {
        const auto recording = fs::path(speaker.at("recordings").get<std::string>()) /
                               (utterance.kind == Utterance::letter ? "letters" : "digits") /
                               (utterance.text + ".g722");
        const auto input = [=] { return readSource(recording); };
        addMp3(plan, file, recording, input, [=](const std::string& bytes) { return finished(decodeG722(bytes)); });
        return;
    }

    auto command = split(speaker.at("synthesiser").get<std::string>(), ' ');
    command.push_back(respellings.value(utterance.text, utterance.text));
    const auto input = [=] { return nlohmann::json(command).dump(); };
    addMp3(plan, file, source, input,
           [=](const std::string&) { return finished(withClearConsonants(decodeWav(outputOf(command)))); });
}

} // namespace

void planSound(Plan& plan) {
    const auto folder = plan.content() / "sound";
    const auto source = folder / "performers.json";
    blaming(source, [&] {
        const auto performers = readJson(source);
        const auto soundFont = performers.at("instruments").get<std::string>();
        planTunes(plan, folder / "music", soundFont);
        planTunes(plan, folder / "effects", soundFont);
        for (const auto& [file, utterance] : voiceScript())
            planVoice(plan, file, utterance, performers.at(languageKeys[utterance.language]), source);
    });
}

} // namespace bake
