/*
 * Places what scenes draw: each function adds the offset of the running screen class, which
 * `Place` picks when it is called.
 */
#include "shell/CommonS.h"

#include "shell/HostCalls.h"

namespace app {

Vec2 CommonS::upccp(float x, float y, float dx2048, float dy2048, float dx1136, float dy1136, float dx1024640,
                    float dy1024640) {
    return sccp(2 * x, 2 * y, dx2048, dy2048, dx1136, dy1136, dx1024640, dy1024640);
}

Vec2 CommonS::uccp(float x, float y) {
    return Place::centred(x, y)();
}

Vec2 CommonS::sccp(float x, float y, float dx2048, float dy2048, float dx1136, float dy1136, float dx1024640,
                   float dy1024640) {
    // The zero base point makes `Place` yield its offset alone, so x and y, doubled already when
    // they come from `upccp`, are not doubled again.
    return Vec2(x, y) + Place{0, 0, dx2048, dy2048, dx1136, dy1136, dx1024640, dy1024640}();
}

void CommonS::adstatus(unsigned /*value*/) {
    host::callActivity(host::adstatus, 0);
}

} // namespace app
