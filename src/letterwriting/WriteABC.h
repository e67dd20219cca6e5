// The scene in which a child picks a letter, meets its words and writes it.
#pragma once

#include "letterwriting/LetterChooser.h"
#include "letterwriting/WordPage.h"
#include "letterwriting/WritingScene.h"

namespace app {

class WriteABC : public WritingScene {
public:
    WriteABC() : WriteABC(sceneWriteABC, languageEnglish) {}

protected:
    WriteABC(SceneId id, Language language);

private:
    Lesson lesson() const override;
    Ref<MenuItem> buildChooser() override;
    void tapPage(Vec2 location) override;
    bool isAside(Vec2 location) const override { return wordPageLayer_->columnIsAt(location); }
    void tapAside(Vec2 location) override { wordPageLayer_->tapColumn(location); }
    void celebrate() override { wordPageLayer_->celebrate(); }
    void afterSuccess() override;
    void resetBtn() override;
    void eraseBtn() override;
    void moveWriteMain() override;

    void changeCase();
    /// Takes down the writing page and starts over with the letter that `letterIndex_` now names, whose name the
    /// caller says.
    void startLetter();
    void showWords();
    void setPicLayer();
    void setPicLayerSmall();
    void setTouchedLetter();
    void setWriteAlphabet();

    const AlphabetTable& alphabet_;
    std::optional<LetterChooser> chooser_;
    Ref<ToggleItem> caseToggle_;
    Ref<WordPage> wordPageLayer_;
    int letterIndex_ = -1;
};

class WriteSABC : public WriteABC {
public:
    WriteSABC() : WriteABC(sceneWriteSABC, languageSpanish) {}
};

class WriteABCF : public WriteABC {
public:
    WriteABCF() : WriteABC(sceneWriteABCF, languageFrench) {}
};

} // namespace app
