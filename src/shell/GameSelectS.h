// The chooser between the letter train and the number train.
#pragma once

#include "shell/CommonS.h"

namespace app {

class GameSelectS : public CommonS {
public:
    GameSelectS() : CommonS(sceneGameSelect) {}
    ~GameSelectS() override;
    bool init() override;

private:
    void displayBackground();
    void displayMainMenu();
    static void MenuAction(MenuItem& item);
    static void moveToHome();
    static void moveToWrite();
    static void moveToNumber();
};

} // namespace app
