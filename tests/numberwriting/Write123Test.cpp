// Choosing, counting and writing numbers, by touch.
#include "numberwriting/AnimalWordTable.h"
#include "numberwriting/NumberWordTable.h"
#include "shell/VoiceLine.h"
#include "support/Voices.h"
#include "support/Writing.h"

#include <ranges>

namespace app {
namespace {

using namespace support;
using namespace testing;
using drive::NodeView;

// An animal's index, counted from zero, is added to each of these bases: the third animal is 1003,
// its face 1053 and its badge 2103.
constexpr int tagCountingPage = 1000, tagFirstAnimal = 1001, tagFirstFace = 1051, tagFirstBadge = 2101;
constexpr int tagNumberWord = 2200, tagAnimalName = 2300;

// With counting skipped, a balloon opens the writing page directly.
const Launch countingOff{.settings = {{"qzskipcounting", pageSkipped}}};

// A player on the number scene, with the steps that the tests string together: choose a number,
// count its animals, write it. The steps take the events they cause along the way, so that a later
// listen begins with what the test itself sets off.
class Child : public Player {
public:
    explicit Child(const Launch& launch = {}) : Player(sceneWrite123, launch) {}

    void tapTagged(int tag) { tap(tagged(tag).value().box.centre()); }
    void press(std::string_view button) { tapImage(sizedImage(button)); }

    /// Returns once the number's first page takes touches.
    void choose(int number) {
        // Zero's balloon has tag 901, so seven's has 908.
        tapTagged(901 + number);
        wait(1.4);
        // Drops the sound of the balloon and whatever opened the page, which would otherwise turn
        // up in the next listen.
        takeEvents();
    }
    /// At a child's pace, one a second.
    void countAll(int number) {
        for (int i = 0; i < number; ++i) {
            // The pause falls between taps and not after the last one, so callers can time the
            // finale from the moment this returns.
            if (i > 0) wait(1);
            tapTagged(tagFirstAnimal + i);
        }
        // A count's sound starts a frame after its tap, so the last number is still to come here
        // and is left for the caller to hear.
        takeEvents();
    }
    void writeRightly() {
        write(*this, shownWriting(*this));
        // A failed ASSERT leaves this method but not the test that called it, which then goes on
        // to its next line.
        ASSERT_TRUE(shows("good.png"));
    }

    // The kind is the two digits that follow the first four characters of the image name, so "07"
    // gives 7. It needs a counting page with an animal on it, as value() throws when the tag is
    // not found.
    AnimalKind animalKind() const { return std::stoi(tagged(tagFirstAnimal).value().image.substr(4, 2)); }
    std::string words() const { return tagged(tagNumberWord).value().text + " " + tagged(tagAnimalName).value().text; }

    // The names come in the order of the list below and not in their order on the screen, so
    // ElementsAre can compare them directly.
    std::vector<std::string> buttons() const {
        std::vector<std::string> shown;
        for (const std::string name : {"home", "back", "reset", "crayon", "era", "sound"})
            if (shows(sizedImage("btn" + name))) shown.push_back(name);
        return shown;
    }

    /// Waits, and gives the sounds that have not been taken yet, each with its time from now.
    std::vector<std::pair<double, std::string>> listen(double seconds) {
        // Read before the wait, so a sound made earlier but not yet taken gets a time just below
        // zero. The tolerance of At lets it pass as 0.
        const double start = time();
        wait(seconds);
        std::vector<std::pair<double, std::string>> sounds;
        for (const auto& event : takeEvents())
            if (event.kind == "effect") sounds.emplace_back(event.time - start, event.name);
        return sounds;
    }
};

// The tolerance of 0.06 s is between three and four frames at 60 a second, which absorbs the
// frames that taps take.
auto At(double seconds, const Matcher<std::string>& sound) {
    return Pair(DoubleNear(seconds, 0.06), sound);
}

TEST(NumberChooser, TakesOneBalloonAndOpensItsPageAfterAMoment) {
    Child child;
    EXPECT_THAT(child.buttons(), ElementsAre("home"));
    child.tapImage("baln07.png");
    // The second balloon must be ignored while the first one is opening its page, so neng09.mp3 is
    // not among the sounds.
    child.tapImage("baln09.png");
    EXPECT_THAT(child.listen(0.7), ElementsAre(At(0, "neng07.mp3")));
    EXPECT_TRUE(child.shows("baln07.png"));

    // Brings the time since the balloon to a little over 0.85 s, past the 0.8 s after which the
    // page opens.
    child.wait(0.15);
    EXPECT_FALSE(child.shows("baln07.png"));
    // Seven animals and nothing more: faces and badges are added as animals are counted.
    EXPECT_THAT(child.childrenOf(tagCountingPage), SizeIs(7));
    EXPECT_THAT(child.buttons(), ElementsAre("back"));
}

ON_EVERY_SCREEN(NumberScreens);

TEST_P(NumberScreens, EveryBalloonIsInSightAndClearOfTheOthersAndOfTheHomeButton) {
    const Child child({.platform = GetParam()});
    const Rect screen = Rect::between({0, 0}, designSize());
    // The home button's box is shrunk by 4, so a balloon may reach slightly over its edge.
    std::vector<Rect> taken{child.imageNode(sizedImage("btnhome")).box.grown(-4)};
    for (const auto& balloon : child.childrenOf(900)) {
        EXPECT_TRUE(screen.contains(balloon.box.origin()) && screen.contains(balloon.box.farCorner())) << balloon.image;
        // Each balloon is compared with those before it and then joins them, so every pair is
        // compared once.
        for (const Rect& other : taken) EXPECT_FALSE(balloon.box.intersects(other)) << balloon.image;
        taken.push_back(balloon.box);
    }
    // Also proves that all 21 balloons were found, as the loop would pass on an empty list.
    EXPECT_THAT(taken, SizeIs(1 + 21));
}

TEST_P(NumberScreens, TheWordsOfEveryCountFitTheScreenAsACentredPair) {
    for (const int language : {languageEnglish, languageSpanish, languageFrench}) {
        Child child({.platform = GetParam(), .settings = {{"qzlanguage", language}}});
        child.choose(20);
        // Pages are drawn afresh until one shows the animal with the language's longest name.
        while (child.animalKind() != (language == languageEnglish ? 10 : 11)) {
            child.press("btnback");
            child.choose(20);
        }
        // Each tap raises the count by one, so all twenty pairs of words are measured on a single
        // page.
        for (int i = 0; i < 20; ++i) {
            child.tapTagged(tagFirstAnimal + i);
            SCOPED_TRACE(child.words());
            const Rect number = child.tagged(tagNumberWord)->box, name = child.tagged(tagAnimalName)->box;
            EXPECT_GE(number.x, 0);
            // The gap between the two words is 60 points whatever their lengths.
            EXPECT_NEAR(name.x - number.right(), 60, 1);
            // The space to the right of the name equals the space to the left of the number, which
            // is what centres the pair.
            EXPECT_NEAR(designSize().x - name.right(), number.x, 2);
        }
    }
}

TEST(CountingPage, CountsEachAnimalOnceInTheOrderOfTheTaps) {
    Child child({.settings = {{"qzlanguage", languageSpanish}}});
    child.choose(3);
    const AnimalKind kind = child.animalKind();

    // One agrees with the animal's name, but is counted as "uno".
    child.tapTagged(tagFirstAnimal + 2);
    EXPECT_EQ(child.words(),
              fmt::format("{} {}", NumberWordTable::word(1, languageSpanish, animalGender(kind, languageSpanish)),
                          animalName(kind, languageSpanish, 1)));
    // This animal has been counted already, so the tap does nothing: the next one still gives two,
    // and no third sound is heard.
    child.tapTagged(tagFirstAnimal + 2);
    child.tapTagged(tagFirstAnimal);
    // The second count is said at once, and the first fades out under it.
    EXPECT_THAT(child.listen(1.5), ElementsAre(At(0, "sn01.mp3"), At(0, "sn02.mp3")));
    EXPECT_EQ(child.words(), fmt::format("dos {}", animalName(kind, languageSpanish, 2)));
    // Badges follow the order of the taps and not the places of the animals, so the third animal
    // carries 1 and the first carries 2.
    EXPECT_EQ(child.tagged(tagFirstBadge + 2).value().image, "count01.png");
    EXPECT_EQ(child.tagged(tagFirstBadge).value().image, "count02.png");

    // A counted animal stands still under its face; the one that is left goes on pulsing.
    EXPECT_EQ(child.tagged(tagFirstFace).value().image, animalFaceImage(kind));
    EXPECT_EQ(child.tagged(tagFirstFace)->box, child.tagged(tagFirstAnimal)->box);
    EXPECT_GT(child.tagged(tagFirstAnimal + 1)->box.width, child.tagged(tagFirstAnimal)->box.width);
    EXPECT_FALSE(child.tagged(tagFirstFace + 1));

    // The name, tapped while the number is said, cuts it short.
    child.tapTagged(tagNumberWord);
    child.wait(0.2);
    // A tap on the number word makes the badge of the latest count swell, here to more than 1.3
    // times the width of the other badge.
    EXPECT_GT(child.tagged(tagFirstBadge)->box.width, 1.3 * child.tagged(tagFirstBadge + 2)->box.width);
    child.tapTagged(tagAnimalName);
    child.wait(3);
    EXPECT_THAT(child.heard(), ElementsAre("sn02.mp3", AnimalWordTable::voice(kind, languageSpanish, 2)));
}

TEST(CountingPage, AQuickFirstCountCutsTheNumberThatOpenedThePageShort) {
    Child child;
    child.choose(2);
    child.countAll(2);
    // Long enough for the finale to end and the writing page to open, since that page holds the
    // reset button pressed next.
    child.wait(7);
    child.takeEvents();
    // Reset brings the counting page back and says its number again. The tap that follows falls
    // into that voice.
    child.press("btnreset");
    child.tapTagged(tagFirstAnimal);
    const double tapped = child.time();
    child.wait(1);
    const auto heard =
        heardVoices(child.takeEvents(), [](const std::string& sound) { return sound.starts_with("neng"); });
    ASSERT_THAT(heard, SizeIs(2));
    EXPECT_EQ(heard[0].name, "neng02.mp3");
    EXPECT_EQ(heard[1].name, "neng01.mp3");
    // The tap was over when the time was read, and its voice starts one frame later.
    EXPECT_NEAR(heard[1].start, tapped + 1.0 / 60, 1e-6);
    // The number that was cut does not stop dead: it fades for cutFade from the start of the new
    // voice.
    EXPECT_NEAR(heard[0].end, heard[1].start + Audio::cutFade, 1.0 / 60);
}

TEST(CountingPage, TheFinaleWaitsForALongNumberOnlyWhileSoundIsOn) {
    for (const int sound : {switchedOn, switchedOff}) {
        Child child({.settings = {{"qzlanguage", languageSpanish}, {"qzmusic", sound}}});
        child.choose(17);
        const std::string number =
            NumberWordTable::voice(17, languageSpanish, animalGender(child.animalKind(), languageSpanish));
        // Unless the number outlasts the 0.7 s, the expected wait below would not be above zero
        // and the two sound settings would look alike.
        ASSERT_GT(audio().lengthOf(number) + VoiceLine::breath, 0.7) << "The name is due 0.7 s after the number.";
        // The taps follow one another frame by frame, so the number being said when the finale
        // begins is the last one.
        for (int i = 0; i < 17; ++i) child.tapTagged(tagFirstAnimal + i);
        const double counted = child.time();
        ASSERT_TRUE(child.waitUntil([&] { return child.shows("17.png"); }, 9));
        // If the voice and its breath came to 1.2 s, the finale would end 0.5 s late, at 6.5 s.
        // With sound off there is nothing to wait for, and it ends at 6.0 s.
        const double wait = sound == switchedOn ? audio().lengthOf(number) + VoiceLine::breath - 0.7 : 0;
        EXPECT_NEAR(child.time() - counted, 6.0 + wait, 2.0 / 60) << "sound " << sound;
    }
}

// The parameter is a language together with the interval between taps.
class CountingAloud : public TestWithParam<CountingPace> {};
INSTANTIATE_TEST_SUITE_P(, CountingAloud, everyCountingPace(), paceName);

TEST_P(CountingAloud, EachTapIsAnsweredAtOnceByItsOwnNumberAndTheFinaleWaitsForEachVoice) {
    const auto [language, interval] = GetParam();
    Child child({.settings = {{"qzlanguage", language}}});
    child.choose(20);
    std::vector<CountingTap> taps;
    for (int i = 0; i < 20; ++i) {
        if (i > 0) child.wait(interval - 1.0 / 60); // A tap takes a frame.
        child.tapTagged(tagFirstAnimal + i);
        taps.push_back({child.time(), NumberWordTable::voice(i + 1, language)});
    }
    child.wait(6);
    // Effects and the btnok sounds may play over a number, so they are left out before the voices
    // are checked for overlap.
    const auto heard = heardVoices(child.takeEvents(), [](const std::string& sound) {
        return !sound.starts_with("effect") && !sound.starts_with("btnok");
    });
    // Compares the times and names of the taps with the voices, so taps must be listed in the
    // order they were made.
    expectEachTapAnsweredAlone(taps, heard);
    // Then the finale's number and the animal's name.
    EXPECT_THAT(heard, SizeIs(22));
}

TEST(CountingPage, ATapOnTwoAnimalsCountsBothAndSaysTheHigherCount) {
    // On a full page, the rows overlap at the height of their pulse.
    Child child({.platform = platform960});
    child.choose(20);
    child.wait(0.9);
    // The first and the sixth animal stand in neighbouring rows. The point shared by their boxes
    // is found from where they are at this moment, so the tap has to follow at once.
    const Rect shared = child.tagged(tagFirstAnimal)->box.overlap(child.tagged(tagFirstAnimal + 5)->box);
    // Without a shared area the tap would not test anything, so the test stops here.
    ASSERT_FALSE(shared.isEmpty());
    child.tap(shared.centre());
    // One tap counts both animals, but two voices would start together, so "one" is not said at
    // all.
    EXPECT_THAT(child.listen(0.1), ElementsAre(At(0, "neng02.mp3")));
}

TEST(CountingPage, NoTwoVoicesSoundAtOnceOnThePageOfAnyNumberInAnyLanguage) {
    const auto isVoice = [](const std::string& sound) {
        return !sound.starts_with("effect") && !sound.starts_with("btnok");
    };
    for (const Language language : allLanguages) {
        Child child({.settings = {{"qzlanguage", language}}});
        std::set<Gender> onesNamed;
        for (int number = 1; number <= 20; ++number) {
            SCOPED_TRACE(fmt::format("{} in language {}", number, language));
            child.choose(number);
            // The page of one, once for a masculine name and once for a feminine one where the language has them.
            while (number == 1 && language != languageEnglish &&
                   onesNamed.contains(animalGender(child.animalKind(), language))) {
                child.press("btnreset");
                child.takeEvents();
            }
            const AnimalKind kind = child.animalKind();
            onesNamed.insert(animalGender(kind, language));
            // As fast as the frames go: each count cuts the one before it short.
            for (int i = 0; i < number; ++i) child.tapTagged(tagFirstAnimal + i);
            // Covers the whole finale, with the extra time that a long number adds to it.
            child.wait(9);
            const auto events = child.takeEvents();

            const auto voices = heardVoices(events, isVoice);
            // At least the last count, the finale's number and the animal's name. The indexing
            // from the end below relies on it.
            ASSERT_GE(voices.size(), 3U);
            for (std::size_t i = 1; i < voices.size(); ++i)
                EXPECT_LE(voices[i - 1].end, voices[i].start + 0.08)
                    << voices[i - 1].name << " and then " << voices[i].name;

            // The finale names the animal once the number has been said, and leaves as much later.
            const auto& said = voices.at(voices.size() - 2);
            // The last voice is the animal's name and the one before it the finale's number,
            // however many counts were cut short earlier.
            const auto& named = voices.back();
            EXPECT_EQ(said.name, NumberWordTable::voice(number, language, animalGender(kind, language)));
            EXPECT_EQ(named.name, AnimalWordTable::voice(kind, language, number));
            // The name comes 0.7 s after the number, or 0.1 s after its end if that is later: a
            // voice of 0.5 s gives 0.7 s, and one of 0.9 s gives 1.0 s.
            EXPECT_NEAR(named.start - said.start, std::max(0.7, audio().lengthOf(said.name) + 0.1), 0.04);
            // Searching from the back finds the last effect, which is the sound of the exit and
            // not an earlier one.
            const auto exit = std::ranges::find(events | std::views::reverse, "effect", &drive::Event::kind);
            EXPECT_NEAR(exit->time - named.start, 2.1, 0.04) << exit->name;
            child.press("btnback");
        }
        EXPECT_THAT(onesNamed, SizeIs(language == languageEnglish ? 1 : 2));
    }
}

TEST(CountingPage, TheFinaleLeadsToTheWritingPageByEachOfTheFourExits) {
    Child child;
    child.choose(2);
    std::set<std::string> exits;
    // The exit is drawn by chance, so pages are repeated until all four have been seen. If they
    // are drawn evenly, 40 pages miss one about 4 times in 100,000.
    for (int page = 0; page < 40 && exits.size() < 4; ++page) {
        const AnimalKind kind = child.animalKind();
        child.countAll(2);
        child.tapTagged(tagAnimalName); // Too late: the finale takes no taps.
        // Ends after the exit's sound at 5.4 s and before the writing page opens, so the loop
        // below still finds the animals.
        const auto sounds = child.listen(5.85);
        ASSERT_THAT(sounds, ElementsAre(At(0, "neng02.mp3"), At(1.0, "btnok.mp3"), At(2.6, "neng02.mp3"),
                                        At(3.3, AnimalWordTable::voice(kind, languageEnglish, 2)),
                                        At(5.4, MatchesRegex("effect[1-4].mp3"))));
        exits.insert(sounds.back().second);
        // An exit can fade the animals, shrink them or move them off either side, and any one of
        // these counts as gone.
        for (const auto& node : child.childrenOf(tagCountingPage))
            EXPECT_TRUE(node.opacity < 40 || node.box.width < 50 || node.box.right() < 0 || node.box.x > designSize().x)
                << node.tag << " is still in sight after " << sounds.back().second;
        EXPECT_FALSE(child.shows("02.png"));

        // A sliding page is still on its way when the writing page opens. Its exit must not take the new page too.
        child.wait(0.2);
        EXPECT_TRUE(child.shows("02.png"));
        EXPECT_THAT(child.buttons(), ElementsAre("back", "reset", "crayon", "era", "sound"));
        // Goes back to a new counting page, which the next round of the loop counts without
        // choosing again.
        child.press("btnreset");
        EXPECT_THAT(child.listen(1), ElementsAre(At(0, "neng02.mp3")));
        ASSERT_THAT(child.childrenOf(tagCountingPage), SizeIs(2));
        // The new page must show another animal than the last, which lets the child see that the
        // page is a fresh one.
        EXPECT_NE(child.animalKind(), kind);
        EXPECT_FALSE(child.shows("02.png"));
    }
    EXPECT_THAT(exits, SizeIs(4));
}

TEST(Write123, BackStopsWhateverIsUnderWay) {
    Child child;
    // The size of the node tree before anything has been opened. Coming back to this same number
    // shows that a page has left nothing behind.
    const auto nodes = child.tree().size();
    const auto expectBackToEndIt = [&] {
        child.takeEvents();
        child.press("btnback");
        // Removes the sound of the back button, so that the silence expected next covers anything
        // still on a timer.
        child.takeEvents();
        // Seven seconds outlast both the finale and the success timeline, so a step that was not
        // stopped would be heard.
        EXPECT_THAT(child.listen(7), IsEmpty());
        EXPECT_THAT(child.buttons(), ElementsAre("home"));
        EXPECT_EQ(child.tree().size(), nodes);
    };
    // In the finale, before the exit, during it, and while the outline fades in.
    for (const double seconds : {0.5, 5.0, 5.6, 6.1}) {
        SCOPED_TRACE(seconds);
        child.choose(1);
        child.countAll(1);
        child.wait(seconds);
        expectBackToEndIt();
    }
    // Zero has no animals to count, so this round goes straight to writing and presses back during
    // the success timeline.
    child.choose(0);
    child.writeRightly();
    expectBackToEndIt();
}

TEST(Write123, ZeroShowsAnEmptyBoxAndIsWrittenAtOnce) {
    Child child({.platform = platform960, .settings = {{"qzlanguage", languageFrench}}});
    child.choose(0);
    // With counting switched on, zero has a reset button too, and pressing it must bring back the
    // box and the word.
    child.press("btnreset");
    EXPECT_THAT(child.imageNode("numberbox.png").box.centre(), IsAt({140, 336}));
    EXPECT_EQ(child.tagged(tagNumberWord).value().text, "zéro");
    EXPECT_THAT(child.buttons(), ElementsAre("back", "reset", "crayon", "era", "sound"));

    // The outline has not begun to fade in, and writing must be accepted all the same.
    ASSERT_EQ(shownOutline(child).opacity, 0);
    child.writeRightly();
    // Just past the 6.2 s at which the success of a short number leads on, so the counting page of
    // one is open: a single animal, and back as its one button.
    child.wait(6.3);
    EXPECT_THAT(child.childrenOf(tagCountingPage), ElementsAre(Field(&NodeView::tag, tagFirstAnimal)));
    EXPECT_THAT(child.buttons(), ElementsAre("back"));
}

// The times are in seconds from the success. Ten and eleven stand on either side of the change
// from 4.3 and 6.2 to 4.5 and 6.6, and twenty has no next number, so it leads back to the chooser.
TEST(Write123, ASuccessIsSaidTwiceAndLeadsOnUntilTwenty) {
    const struct {
        int number;
        double secondVoice, next;
        const char *nextSound, *nextImage;
    } cases[] = {{0, 4.3, 6.2, "neng01.mp3", "01.png"},
                 {10, 4.3, 6.2, "neng11.mp3", "11.png"},
                 {11, 4.5, 6.6, "neng12.mp3", "12.png"},
                 {20, 4.5, 6.6, "button.mp3", "baln00.png"}};
    for (const auto& [number, secondVoice, next, nextSound, nextImage] : cases) {
        SCOPED_TRACE(number);
        Child child(countingOff);
        child.choose(number);
        EXPECT_FALSE(child.tagged(tagCountingPage));
        // There is no reset button here, as there is no counting page to go back to.
        EXPECT_THAT(child.buttons(), ElementsAre("back", "crayon", "era", "sound"));

        child.writeRightly();
        // Voice files carry two digits, so 0 gives neng00.mp3.
        const auto voice = fmt::format("neng{:02}.mp3", number);
        EXPECT_THAT(child.listen(7), ElementsAre(At(0, "correct.mp3"), At(1.3, "btnok2.mp3"), At(2.8, voice),
                                                 At(secondVoice, voice), At(next, nextSound)));
        EXPECT_TRUE(child.shows(nextImage));
    }
}

// Matches a node by tag, level and the centre of its box, so that one expectation covers where it
// is and what it lies over.
auto StandsAt(int tag, int z, Vec2 centre) {
    return AllOf(Field("tag", &NodeView::tag, tag), Field("z", &NodeView::z, z),
                 Field("box", &NodeView::box, Property(&Rect::centre, IsAt(centre))));
}

TEST(Write123, ButtonsCrayonsAndStampsHaveTheirOwnPlacesAndLevels) {
    Child child(countingOff);
    EXPECT_THAT(child.imageNode("btnhome2048.png").box.centre(), IsAt({62, 700}));
    // The stamp of ten stands 16 points to the right of that of eleven, which is in the middle of
    // the screen.
    for (const auto& [number, stampX] : {std::pair(10, 528), {11, 512}}) {
        child.choose(number);
        // The last stroke alone leaves out the checkpoints of the others, which is judged a
        // mistake and brings up the try stamp.
        write(child, {shownWriting(child).back()});
        EXPECT_THAT(child.imageNode("try.png"), StandsAt(1601, 1500, {stampX, 384}));
        child.press("btnback");
    }
    child.choose(1);
    EXPECT_THAT(shownOutline(child), StandsAt(601, 600, {512, 384}));
    EXPECT_THAT(child.imageNode("btnback2048.png").box.centre(), IsAt({60, 702}));
    EXPECT_THAT(child.imageNode("btncrayon2048.png").box.centre(), IsAt({952, 688})) << "where reset would be";
    child.writeRightly();
    EXPECT_THAT(child.imageNode("good.png"), StandsAt(1600, 1500, {512, 384}));

    child.press("btncrayon");
    child.wait(0.6);
    EXPECT_THAT(child.imageNode("cyellow.png"), StandsAt(1413, 1400, {824, 600}));
    // With the 0.6 s above this makes over 7 s since the success, past the 6.2 s at which the next
    // number opens.
    child.wait(6.5);
    EXPECT_FALSE(child.tagged(1400)) << "the next number finds the case put away";
    child.writeRightly();
}

TEST(Write123, TheReviewPopupCoversTheChooserAndKeepsItsTaps) {
    Child child;
    // With the count at 1, this press of the home button brings up the popup.
    status().homeReturnCount = 1;
    child.press("btnhome");
    EXPECT_THAT(child.imageNode("bgtransblack.png"), StandsAt(1601, 1600, {512, 384}));
    EXPECT_THAT(child.imageNode("review.png"), StandsAt(1602, 1601, {512, 384}));
    // The popup lies over the chooser, so this tap must not reach the balloon. If it did,
    // neng00.mp3 would be heard below.
    child.tapImage("baln00.png");
    child.tapImage("btnlater.png");
    EXPECT_THAT(child.listen(1), Each(Pair(_, "button.mp3")));
    // Once the popup is closed the chooser must take taps again, and the balloon opens its page as
    // usual.
    child.choose(1);
    EXPECT_THAT(child.buttons(), ElementsAre("back"));
}

TEST(Write123, AFailureStampKeepsItsTwoSecondsThroughTheNextFailureButNotThroughTheEraser) {
    Child child(countingOff);
    child.choose(1);
    // A tap on the last checkpoint with none of the others passed is the quickest way to make a
    // mistake.
    const Vec2 lastCheckpoint = child.childrenOf(800).back().box.centre();
    const auto stamps = [&] { return std::ranges::count(child.tree(), "try.png", &NodeView::image); };
    const auto stampsAfterMistake = [&](double pause) {
        child.wait(pause);
        child.tap(lastCheckpoint);
        return stamps();
    };
    EXPECT_EQ(stampsAfterMistake(0), 1);
    EXPECT_EQ(stampsAfterMistake(0.9), 1) << "nothing is judged before the reload";
    // About 1.1 s after the first mistake the page judges again. The first stamp still has most of
    // a second left, so both are there.
    EXPECT_EQ(stampsAfterMistake(0.2), 2);
    // Now about 2.2 s after the first mistake: its stamp has gone, the second is 1.1 s old and
    // this tap adds a third, which makes two.
    EXPECT_EQ(stampsAfterMistake(1.1), 2) << "the first has gone";
    // The stamps still on the page would last longer by themselves, but the eraser takes them away
    // at once.
    child.press("btnera");
    EXPECT_EQ(stamps(), 0);
}

TEST(Write123, AMistakeOrTheEraserGivesTheSameNumberAgain) {
    Child child(countingOff);
    child.choose(12);
    write(child, {shownWriting(child).back()});
    EXPECT_THAT(child.heard(), ElementsAre("wrong.mp3"));
    // The page takes writing again about a second after a mistake, so an earlier stroke would not
    // be judged.
    child.wait(1.05);
    child.writeRightly();

    child.takeEvents();
    // Pressed right after a success. Erasing must also stop the timeline, or the number would be
    // said again and thirteen would open within the seven seconds.
    child.press("btnera");
    child.press("btnsound");
    EXPECT_THAT(child.listen(7), ElementsAre(At(0, "button.mp3"), At(0, "neng12.mp3")));
    EXPECT_EQ(shownOutline(child).image, "12.png");
    child.writeRightly();
}

/// Of the numbers that have one after them, the one whose name takes longest to say, for a quick tap to fall into.
int longestNamedNumber(Language language) {
    int longest = 1;
    // Stops before the last number, as the tests also need the voice of number + 1. On equal
    // lengths the smaller number is kept.
    for (int number = 2; number < NumberWordTable::lastNumber; ++number)
        if (audio().lengthOf(NumberWordTable::voice(number, language)) >
            audio().lengthOf(NumberWordTable::voice(longest, language)))
            longest = number;
    return longest;
}

constexpr double frame = 1.0 / drive::Driver::framesPerSecond;

// The parameter is a language and the interval between quick or slow taps.
class NumberVoices : public TestWithParam<CountingPace> {};
INSTANTIATE_TEST_SUITE_P(, NumberVoices, quickAndSlowTaps(), paceName);

TEST_P(NumberVoices, EachTapIsAnsweredAtOnceAndAlone) {
    const auto [language, pace] = GetParam();
    /// What a child taps to hear a number: a count is the next animal.
    enum class Spot { balloon, soundButton, resetButton, animal };
    using enum Spot;
    const struct {
        const char* pages;
        Launch launch;
        /// Taps begin on the chooser, or on the writing page once the animals have been counted.
        bool onTheChooser;
        // The order of the taps matters: each spot has to be on the page that the earlier ones
        // have opened.
        std::vector<Spot> spots;
    } cases[]{
        {"the chooser and the writing page",
         {.settings = {{"qzlanguage", language}, {"qzskipcounting", pageSkipped}}},
         true,
         {balloon, soundButton, soundButton, soundButton, soundButton, soundButton, soundButton}},
        {"the writing page, and the counting page that its reset button brings back",
         {.settings = {{"qzlanguage", language}}},
         false,
         {soundButton, soundButton, soundButton, resetButton, animal, animal, animal}},
    };
    for (const auto& [pages, launch, onTheChooser, spots] : cases) {
        SCOPED_TRACE(pages);
        Child child(launch);
        const int number = longestNamedNumber(language);
        if (!onTheChooser) {
            child.choose(number);
            child.countAll(number);
            // The sound button appears with the writing page, so waiting for it works however long
            // the finale takes in this language.
            ASSERT_TRUE(child.waitUntil([&] { return child.shows(sizedImage("btnsound")); }, 9));
            child.takeEvents();
        }
        std::vector<CountingTap> taps;
        int counted = 0;
        for (const Spot spot : spots) {
            // The writing page opens 0.8 s after the balloon. A tap takes a frame.
            if (!taps.empty()) child.wait((taps.size() == 1 && onTheChooser ? 0.9 : pace) - frame);
            switch (spot) {
            case balloon: child.tapTagged(901 + number); break;
            case soundButton: child.press("btnsound"); break;
            case resetButton: child.press("btnreset"); break;
            // The index is used before it goes up, so the first tap goes to animal 0 and leaves
            // counted at 1, the number that is expected to be said for it.
            case animal: child.tapTagged(tagFirstAnimal + counted++); break;
            }
            taps.push_back({child.time(), NumberWordTable::voice(spot == animal ? counted : number, language)});
        }
        child.wait(2);
        expectEachTapAnsweredAlone(taps, heardVoices(child.takeEvents()));
    }
}

TEST_P(NumberVoices, TheSuccessTimelineWaitsForANumberThatIsTappedAndMovesOnAsMuch) {
    const auto [language, pace] = GetParam();
    for (const auto& taps : soundButtonOverSuccess) {
        SCOPED_TRACE(taps.when);
        Child child({.settings = {{"qzlanguage", language}, {"qzskipcounting", pageSkipped}}});
        // The longest name gives a tap the best chance of falling into a voice, and it always has
        // a number after it.
        const int number = longestNamedNumber(language);
        const std::string name = NumberWordTable::voice(number, language);
        // The number said twice, and the next one, which the step that opens it says; the longer words from eleven on
        // are given more time.
        const bool isShort = number <= 10;
        // Each entry is a voice and the seconds from the success at which it is due when nobody
        // taps.
        const std::vector<TimelineVoice> timeline{{name, 2.8},
                                                  {name, isShort ? 4.3 : 4.5},
                                                  {NumberWordTable::voice(number + 1, language), isShort ? 6.2 : 6.6}};
        child.choose(number);
        child.writeRightly();
        // The verdict's timers count from the frame in which the finger lifted.
        const double success = child.time() - frame;
        // The expected times are worked out from the taps made on the way, so the press is handed
        // over as a function and is not made here.
        expectTimelineMakesRoomForTaps(child, success, timeline, taps, pace, name, [&] { child.press("btnsound"); });
    }
}

} // namespace
} // namespace app
