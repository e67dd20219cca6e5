/*
 * Plays set pieces of the app through a Player and returns times in seconds. Each piece first
 * brings the app to the right screen, setting the shared status() before it goes to a scene that
 * is to start from it, and then films only the part that counts. Some pieces return every filmed
 * frame, while others return one time for each page, painting or scene. Lookups by tag need their
 * scene to be showing, so the order of going, waiting and tapping matters.
 */
#include "bench/Tour.h"

#include "shell/LoadS.h"
#include "support/Writing.h"

#include <algorithm>

namespace bench {
namespace {

using namespace app;
using support::Hand;
using support::Player;

// Offsets from the first tags start at 0, so firstBalloonTag + 1 is the second balloon.
constexpr int firstBalloonTag = 901, firstAnimalTag = 1001, dotLayerTag = 1000, firstTraceThumbnailTag = 1201;
constexpr int pictureCount = 52, picturesOnAPage = 6;

Vec2 middleOf(const Player& player, int tag) {
    return player.tagged(tag).value().box.centre();
}

Vec2 thumbnail(const Player& player, int picture) {
    // Thumbnails have every other tag: picture 1 has 203 and picture 2 has 205.
    return middleOf(player, 2 * picture + 201);
}

void append(Samples& all, const Samples& more) {
    all.insert(all.end(), more.begin(), more.end());
}

/// A tap and the frame that shows what it did.
double timeOfTap(Player& player, Vec2 point) {
    player.rasterise();
    // The first sample covers the touches as well as the frame, because film starts its clock
    // before `play` runs.
    return film(player,
                [&] {
                    player.down(point);
                    player.up(point);
                    player.frame();
                })
        .front();
}

/// To and fro over the whole picture, from a corner of its background.
void scribble(Player& player, float speed) {
    support::Path path;
    // The x alternates between 170 and 860 while y falls from 720 to 90, which makes seven long
    // slanting strokes without lifting the hand.
    for (int turn = 0; turn < 8; ++turn) path.emplace_back(turn % 2 ? 860 : 170, 720 - 90 * turn);
    Hand(speed, 10, 1).draw(player, path);
    player.wait(0.2);
}

/// Opens a picture, lets `paint` work on it, and gives the time of the check button.
double visitPicture(Player& player, int picture, const std::function<void()>& paint) {
    openBookAt(player, picture);
    player.tap(thumbnail(player, picture));
    player.wait(0.5);
    paint();
    // The button is looked up before timeOfTap is entered, so the search is not in the time.
    const double closing = timeOfTap(player, player.imageNode("btncheck2048.png").box.centre());
    player.wait(0.5);
    return closing;
}

} // namespace

void openBookAt(Player& player, int picture) {
    // Pages count from 0: pictures 1 to 6 give page 0, picture 7 gives page 1 and picture 52 gives
    // page 8.
    status().drawPage = (picture - 1) / picturesOnAPage;
    player.goTo(sceneDrawingBook);
    player.wait(1);
}

void openWritingPage(Player& player) {
    status().skipWord = pageSkipped;
    player.goTo(sceneWriteABC);
    player.tap(middleOf(player, firstBalloonTag + 1));
    player.wait(2);
}

// Needs a writing page that is ready for its first stroke. The long wait at the end brings the
// next page, so calls can follow one another.
void writeOneLetter(Player& player) {
    write(player, shownWriting(player));
    if (!player.shows("good.png")) throw std::runtime_error("a letter was not accepted");
    player.rasterise(); // With no frame ever shown, the graphics driver would queue up the ink of letter after letter.
    player.wait(8);
    player.takeEvents();
}

Samples writing(Player& player) {
    openWritingPage(player);
    // Read before filming, so that finding the strokes does not count towards the first frame.
    const auto strokes = shownWriting(player);
    return film(player, [&] {
        write(player, strokes, {Hand::slow, 10, 1});
        player.wait(4);
    });
}

Samples tracing(Player& player) {
    player.goTo(sceneTrace);
    player.tap(middleOf(player, firstTraceThumbnailTag + 9));
    player.wait(1);
    support::Path path;
    // The layer has other children too; the dots are those whose z equals the layer's tag.
    for (const auto& dot : player.childrenOf(dotLayerTag))
        if (dot.z == dotLayerTag) path.push_back(dot.box.centre());
    // Carries the stroke one step past the last dot: after (100, 100) and (120, 110) comes (140,
    // 120). This needs at least two dots.
    path.push_back(2.0F * path.back() - path[path.size() - 2]);
    return film(player, [&] {
        Hand(Hand::slow, 10, 1).draw(player, path);
        player.wait(5);
    });
}

Samples painting(Player& player) {
    Samples frames;
    for (int tool = 1; tool <= 3; ++tool) {
        status().drawTool = tool;
        // The tool's number serves as the picture's, so each tool paints a picture of its own.
        // Only the scribble is filmed, and the time that visitPicture returns for the check button
        // is dropped.
        visitPicture(player, tool, [&] { append(frames, film(player, [&] { scribble(player, Hand::quick); })); });
    }
    return frames;
}

Samples twentyBursts(Player& player) {
    constexpr int animals = 20;
    player.goTo(sceneWrite123);
    player.tap(middleOf(player, firstBalloonTag + animals));
    player.wait(1.5);
    // All twenty animals, tags 1001 to 1020, are tapped before filming starts, so the samples hold
    // what follows the taps and not the taps themselves.
    for (int i = 0; i < animals; ++i) player.tap(middleOf(player, firstAnimalTag + i));
    return film(player, [&] { player.wait(5); });
}

Samples transitions(Player& player) {
    Samples frames;
    for (int visit = 1; visit <= 4; ++visit) {
        status().gameSelectCount = visit;
        for (const auto scene : {sceneGameSelect, sceneGameOne, sceneMenu, sceneDrawingBook}) {
            LoadS::goTo(scene);
            // LoadS::goTo need not start the transition at once. Filming begins when there is one
            // and ends when it is gone, so the frames before it are left out.
            player.waitUntil([] { return stage().transition() != nullptr; });
            append(frames, film(player, [&] { player.waitUntil([] { return stage().transition() == nullptr; }); }));
        }
    }
    return frames;
}

Samples draggingTheStrip(Player& player) {
    openBookAt(player, 1);
    return film(player, [&] {
        // The last page is (52 - 1) / 6 = 8, so eight drags are enough to go from page 0 to the
        // end if each turns one page.
        for (int page = 0; page < 8; ++page) {
            Hand(Hand::quick, 0, 1).draw(player, {{850, 400}, {150, 400}});
            player.wait(0.6);
        }
    });
}

Samples trainGames(Player& player) {
    Samples frames;
    for (const auto& [game, firstCardTag] : {std::pair{sceneGameOne, 201}, {sceneGameTwo, 301}}) {
        player.goTo(game);
        for (int turn = 0; turn < 40; ++turn) {
            append(frames, film(player, [&] { player.wait(1.5); }));
            // The four cards are tapped in turn, whether or not they are right. The tap falls
            // outside the film, and what it sets off shows in the next turn's frames.
            player.tap(middleOf(player, firstCardTag + turn % 4));
        }
    }
    return frames;
}

Samples openingPages(Player& player) {
    Samples times;
    for (int picture = 1; picture <= pictureCount; ++picture) {
        Samples tries(3);
        // The book is opened anew for each try, and the median of three keeps one disturbed try
        // from standing for the page.
        std::ranges::generate(tries, [&] {
            openBookAt(player, picture); // The first page of a visit costs the most.
            return timeOfTap(player, thumbnail(player, picture));
        });
        times.push_back(median(tries));
    }
    return times;
}

Samples savingPaintings(Player& player) {
    Samples times;
    for (int picture = 1; picture <= picturesOnAPage; ++picture) {
        // Goes round the three tools: picture 1 gets tool 2, picture 2 gets tool 3 and picture 3
        // gets tool 1.
        status().drawTool = picture % 3 + 1;
        times.push_back(visitPicture(player, picture, [&] { scribble(player, Hand::quick); }));
    }
    return times;
}

Samples buildingScenes(Player& player) {
    Samples times;
    // Counts through the scene numbers, so those between sceneMenu and sceneGameTwo must follow
    // one another without gaps.
    for (int scene = sceneMenu; scene <= sceneGameTwo; ++scene) {
        Samples tries(3);
        std::ranges::generate(tries, [&] {
            LoadS::goTo(SceneId{scene});
            // This frame is not timed; the sample is the one after it.
            player.frame();
            const double building = film(player, [&] { player.frame(); }).front();
            player.wait(0.5);
            return building;
        });
        times.push_back(median(tries));
    }
    return times;
}

} // namespace bench
