/*
 * Looks up the scale of an animal's picture by how many share the page.
 */
#include "numberwriting/AnimalScaleTable.h"

#include "numberwriting/ByCount.h"

namespace app::AnimalScaleTable {
namespace {

struct Row {
    int upTo;
    ByPlatform<float> scale;
};

// Rows must rise by upTo, since the first that fits is taken: 9 animals use the row for 10.
constexpr auto rows = std::to_array<Row>({
    {2, {.others = 1.0F}},
    {3, {.others = 0.8F}},
    {6, {.p2048 = 0.7F, .others = 0.6F}},
    {8, {.p2048 = 0.58F, .others = 0.55F}},
    {10, {.p2048 = 0.48F, .others = 0.45F}},
    {15, {.p2048 = 0.4F, .others = 0.37F}},
    {20, {.p2048 = 0.35F, .others = 0.3F}},
});

} // namespace

float scale(int count, PlatformType platform) {
    return rowForCount(rows, count).scale[platform];
}

} // namespace app::AnimalScaleTable
