#include "shell/UnsavedWork.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

namespace {

using namespace app;

TEST(UnsavedWork, WaitsForTheDiskButKeepsNothingThatCouldNotBeMade) {
    const support::Scratch scratch;
    // A folder that is not there refuses every write.
    const auto painting = scratch.path() / "missing" / "painting.png";
    UnsavedWork work;

    EXPECT_FALSE(work.save({{{painting, "older"}}, "qzsaved"}));
    ASSERT_NE(work.waiting(painting), nullptr);

    // A painting that could not be encoded does not take the place of the one that waits.
    EXPECT_FALSE(work.save({{{painting, ""}}, "qzsaved"}));
    ASSERT_NE(work.waiting(painting), nullptr);
    EXPECT_EQ(*work.waiting(painting), "older");

    work.forget();
    EXPECT_FALSE(work.save({{{painting, ""}}, "qzsaved"}));
    EXPECT_EQ(work.waiting(painting), nullptr);
}

} // namespace
