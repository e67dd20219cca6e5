// The scene in which the child picks a number, counts that many animals and writes it.
#pragma once

#include "letterwriting/WritingScene.h"
#include "numberwriting/CountingPage.h"
#include "numberwriting/NumberChooser.h"

namespace app {

class Write123 : public WritingScene {
public:
    Write123();

private:
    Lesson lesson() const override;
    Ref<MenuItem> buildChooser() override;
    void tapPage(Vec2 location) override;
    void afterSuccess() override;
    void resetBtn() override;
    void moveWriteMain() override;

    void tapChooser(Vec2 location);
    void setTouchedLetter();
    void closePages();

    /// Opens the counting page, whose first count cuts the number's name short if it is still being said. There is
    /// nothing to count for zero, whose writing page opens with it.
    void setAnimal();
    /// Leads to the writing page, from the counting page or, where that is switched off, at once.
    void moveWrite();
    void resetAnimalLayer();
    void removeAnimalLayer();
    void setWriteLayer();
    void setWriteNumber();
    void writeOn() { writingEnabled = true; }

    Ref<NumberChooser> chooserLayer_;
    Ref<CountingPage> animalLayer_;
    int currentNumber_ = -1;
    /// 0 before the first counting page.
    AnimalKind lastAnimalKind_ = 0;
    bool chooserTapsOpen_ = true;
};

} // namespace app
