// The first scene: the splash picture, which fades away to the main menu.
#pragma once

#include "shell/CommonS.h"

namespace app {

class IntroS : public CommonS {
public:
    ~IntroS() override;
    bool init() override;

private:
    static void moveToMenuScene();
};

} // namespace app
