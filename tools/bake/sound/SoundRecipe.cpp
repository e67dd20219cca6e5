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

/// A counted animal is named 0.7 s after its number begins, and a train names a car every second.
constexpr double numberSeconds = 0.7, otherSeconds = 0.92;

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
    const auto sounds = soundsOf(score);
    for (std::size_t i = 0; i < sounds.size(); ++i)
        plan.add({.outputs = {file.stem().string() + (score.series ? fmt::format("{:02}", i + 1) : "") + ".mp3"},
                  .source = file,
                  .input = [=] { return soundFont.string() + text; },
                  .make = [sound = sounds[i], soundFont](
                              const std::string&) { return std::vector{encodeMp3(perform(sound, soundFont))}; }});
}

void planTunes(Plan& plan, const fs::path& folder, const fs::path& soundFont) {
    for (const auto& file : std::set<fs::path>(fs::directory_iterator(folder), {}))
        if (file.extension() == ".tune") planTune(plan, file, soundFont);
}

/// A letter or a number is a recording, unless `speaker` respells it; the synthesiser says everything else.
void planVoice(Plan& plan, const std::string& file, const Utterance& utterance, const nlohmann::json& speaker,
               const fs::path& source) {
    const double seconds = utterance.kind == Utterance::number ? numberSeconds : otherSeconds;
    const auto& respellings = speaker.at("respellings");

    if (utterance.kind != Utterance::word && !respellings.contains(utterance.text)) {
        const auto recording = fs::path(speaker.at("recordings").get<std::string>()) /
                               (utterance.kind == Utterance::letter ? "letters" : "digits") /
                               (utterance.text + ".g722");
        plan.add({.outputs = {file},
                  .source = recording,
                  .input = [=] { return readSource(recording); },
                  .make =
                      [=](const std::string& bytes) {
                          return std::vector{encodeMp3(finishVoice(decodeG722(bytes), seconds))};
                      }});
        return;
    }

    auto command = split(speaker.at("synthesiser").get<std::string>(), ' ');
    command.push_back(respellings.value(utterance.text, utterance.text));
    plan.add({.outputs = {file},
              .source = source,
              .input = [=] { return nlohmann::json(command).dump(); },
              .make =
                  [=](const std::string&) {
                      const auto voice = withClearConsonants(decodeWav(outputOf(command)));
                      return std::vector{encodeMp3(finishVoice(voice, seconds))};
                  }});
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
