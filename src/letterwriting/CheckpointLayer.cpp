/*
 * Reads a letter's or number's listed stroke points and lays an invisible sprite at each. The
 * sprites' bounding boxes, in list order, then go to the stroke judge.
 */
#include "letterwriting/CheckpointLayer.h"

#include "letterwriting/StrokeOrderList.h"

namespace app {
namespace StrokeCheckpoint {

static Ref<Sprite> create(const WritingGuide& guide, int number, Vec2 listed) {
    auto checkpoint = Sprite::cut(std::string(WritingGuide::checkpointImage), WritingGuide::checkpointCell(number));
    checkpoint->position = guide.checkpointPosition(listed);
    checkpoint->setScale(guide.checkpointScale);
    checkpoint->visible = false;
    return checkpoint;
}

} // namespace StrokeCheckpoint

CheckpointLayer::CheckpointLayer(const WritingGuide& guide) {
    const auto list = assets().propertyList(guide.strokeOrderFile);
    std::vector<Rect> boxes;
    for (int number = 1; const Vec2 listed : StrokeOrderList::positions(*list, guide.keyNumber)) {
        // The box is taken after `create` has set position and scale, so it is the area in the
        // layer's space. Tags start at 801, for number 1.
        boxes.push_back(add(StrokeCheckpoint::create(guide, number, listed), base, base + number)->boundingBox());
        ++number;
    }
    judge = StrokeJudge(std::move(boxes));
}

} // namespace app
