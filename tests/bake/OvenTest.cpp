// Bakes a small content folder of its own, from the sources to the files.
#include "bake/core/Oven.h"

#include "bake/core/Source.h"
#include "bake/sound/SoundRecipe.h"
#include "engine/Files.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives each test a temporary folder of its own, with sources under content and baked files under
// assets. A test edits the sources, calls bakeContent and compares the results of baked, so one
// test's leavings cannot reach another.
class OvenTest : public testing::Test {
protected:
    // These sources make three pictures in two families: dot1.png and dot2.png, with radii 3 and
    // 6, and box.png. The dots take their colour from the palette and their shape from the kit,
    // while the box uses neither; the tests count on that difference.
    OvenTest() {
        write("kit/palette.svg", R"(<svg><let red="#ff0000"/></svg>)");
        write("kit/dot.svg", R"(<svg><circle r="{r}" fill="{red}"/></svg>)");
        draw("dots.svg", R"(<bake count="2" file="dot{n}.png"/><include href="kit/dot.svg" r="{3 * n}"/>)");
        draw("box.svg", R"(<bake file="box.png"/><rect width="4" height="4"/>)");
    }

    ~OvenTest() override { fs::remove_all(root); }

    // Must return void, because ASSERT_TRUE leaves the function by a plain return.
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories((content / name).parent_path());
        ASSERT_TRUE(engine::writeFile(content / name, text));
    }

    void draw(const std::string& name, const std::string& body) const {
        write(name, R"(<svg width="8" height="8">)" + body + "</svg>");
    }

    // Returns how many jobs were run, which is 0 when nothing needs baking. The Studio and Plan
    // are made anew each time, so what one bake passes on to the next is what lies on disk.
    int bakeContent() const {
        Studio studio(content);
        Plan plan(studio, SOURCE_DIR "/tools/bake");
        plan.addContent();
        return runJobs(plan.jobs(), assets);
    }

    // Leaves out .ledger, so that two results compare by the baked files alone.
    std::map<std::string, std::string> baked() const {
        std::map<std::string, std::string> files;
        for (const auto& file : fs::directory_iterator(assets))
            if (file.path().filename() != ".ledger") files[file.path().filename()] = readSource(file);
        return files;
    }

    // mkdtemp fills in the name inside the temporary string and returns a pointer into it, which
    // root copies before that string is gone. root must stay declared above content and assets, as
    // members are initialised in order of declaration.
    const fs::path root = mkdtemp((fs::temp_directory_path() / "bake-XXXXXX").string().data());
    const fs::path content = root / "content", assets = root / "assets";
};

TEST_F(OvenTest, BakesOnlyWhatHasChangedOrGone) {
    EXPECT_EQ(bakeContent(), 3);
    const auto first = baked();
    // A folder's time changes when a file in it is created, removed or renamed, so an equal time
    // shows that the idle bake did none of these.
    const auto touched = fs::last_write_time(assets);
    EXPECT_EQ(bakeContent(), 0);
    EXPECT_EQ(fs::last_write_time(assets), touched);

    fs::remove(assets / "box.png");
    EXPECT_EQ(bakeContent(), 1);
    EXPECT_EQ(baked(), first);

    // Both dots depend on the palette through an included file, and the box does not: two jobs,
    // not three.
    write("kit/palette.svg", R"(<svg><let red="#cc0000"/></svg>)");
    EXPECT_EQ(bakeContent(), 2);
    EXPECT_NE(baked().at("dot1.png"), first.at("dot1.png"));

    // Nothing is left to bake for this source, yet its old output must go.
    fs::remove(content / "box.svg");
    EXPECT_EQ(bakeContent(), 0);
    EXPECT_FALSE(fs::exists(assets / "box.png"));
}

// Each case breaks one file, expects an error that starts with that file's path, and puts the file
// back, so the cases do not build on one another. The assets must equal the first good bake after
// each failure.
TEST_F(OvenTest, ABrokenSourceIsNamedAndLeavesTheAssetsAsTheyWere) {
    struct Case {
        const char *file, *text, *reason;
    };
    const Case cases[]{
        {"box.svg", "<svg>\n<g></svg>", "line 2"},
        {"box.svg", R"(<svg width="{wide}"><bake file="box.png"/></svg>)", "'wide' is not set"},
        {"box.svg", R"(<svg width="0" height="0"><bake file="box.png"/></svg>)", ""},
        {"box.svg", R"(<svg><bake each="mood" file="box.png"/></svg>)", "no family 'mood'"},
        {"kit/dot.svg", R"(<svg><circle r="{n}"/></svg>)", "'n' is not set"},
        {"kit/dot.svg", R"(<svg><include href="kit/dot.svg"/></svg>)", "includes itself"},
        {"twin.svg", R"(<svg><bake file="box.png"/></svg>)", "box.png is made twice"},
        {"stars.plist", "<plist><dict></plist>", "mismatch"},
    };
    bakeContent();
    const auto good = baked();
    for (const auto& [file, text, reason] : cases) {
        SCOPED_TRACE(text);
        // Holds nothing for a file that the case adds, such as twin.svg; that one is removed
        // afterwards instead of restored.
        const auto before = engine::readFile(content / file);
        write(file, text);
        EXPECT_THAT([&] { bakeContent(); },
                    ThrowsMessage<BadSource>(AllOf(HasSubstr((content / file).string() + ": "), HasSubstr(reason))));
        EXPECT_EQ(baked(), good);
        if (before)
            write(file, *before);
        else
            fs::remove(content / file);
    }
}

// The second bake must fail like the first. Had the failed job been entered as done, it would be
// skipped and nothing would be thrown.
TEST_F(OvenTest, AJobThatFailedIsNotTakenForDone) {
    bakeContent();
    write("box.svg", R"(<svg width="0" height="0"><bake file="box.png"/></svg>)");
    EXPECT_THROW(bakeContent(), BadSource);
    EXPECT_THROW(bakeContent(), BadSource);
}

TEST_F(OvenTest, ABrokenTuneIsNamed) {
    fs::copy(SOURCE_DIR "/content/sound", content / "sound", fs::copy_options::recursive);
    write("sound/effects/wrong.tune", "tempo slow");
    Studio studio(content);
    Plan plan(studio, SOURCE_DIR "/tools/bake");
    // The error is expected while planning, before a job is run.
    EXPECT_THAT([&] { plan.follow("sound", planSound); },
                ThrowsMessage<BadSource>(HasSubstr("wrong.tune: line 1: 'slow' is not a number")));
}

TEST_F(OvenTest, AVoiceTooSlowToKeepItsPaceIsNamed) {
    fs::copy(SOURCE_DIR "/content/sound", content / "sound", fs::copy_options::recursive);
    auto performers = readJson(content / "sound/performers.json");
    // Stretches the speech to three times its length, more than hurrying the recording can make up
    // for.
    performers["english"]["synthesiser"] = "flite -voice slt --setf duration_stretch=3 -o /dev/stdout -t";
    write("sound/performers.json", performers.dump());
    Studio studio(content);
    Plan plan(studio, SOURCE_DIR "/tools/bake");
    plan.follow("sound", planSound);
    auto jobs = plan.jobs();
    // Leaves the one job under test, so the other sounds are not baked.
    std::erase_if(jobs, [](const Job& job) { return job.outputs.front() != "w01.mp3"; });
    EXPECT_THAT([&] { runJobs(jobs, assets); },
                ThrowsMessage<BadSource>(AllOf(HasSubstr("performers.json: w01.mp3, 'airplane', lasts"),
                                               HasSubstr("even hurried, over the 1.10 s that it has"))));
}

// Bakes five sounds again from the real content and compares them byte for byte with those of the
// build, so anything random in their making has to repeat itself from run to run.
TEST_F(OvenTest, SoundsComeOutTheSameEachTime) {
    Studio studio(SOURCE_DIR "/content");
    Plan plan(studio, SOURCE_DIR "/tools/bake");
    plan.follow("sound", planSound);

    // One of each making: instruments, noise, a hurried recording, and the two synthesisers.
    const std::vector<std::string> names{"correct.mp3", "shutter.mp3", "sn19.mp3", "w01.mp3", "fw01.mp3"};
    auto jobs = plan.jobs();
    std::erase_if(jobs, [&](const Job& job) { return std::ranges::count(names, job.outputs.front()) == 0; });
    runJobs(jobs, assets);
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print whole MP3 files on a failure.
    for (const auto& name : names)
        EXPECT_TRUE(readSource(assets / name) == readSource(BINARY_DIR "/assets/" + name)) << name;
}

} // namespace
} // namespace bake
