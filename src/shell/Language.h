// The languages that the app teaches. The numbers are those kept in the settings.
#pragma once

#include <array>

namespace app {

enum Language : int { languageEnglish = 1, languageSpanish = 2, languageFrench = 3 };

inline constexpr std::array allLanguages{languageEnglish, languageSpanish, languageFrench};

/// A value that differs by language.
template <class T>
struct ByLanguage {
    T english, spanish, french;

    constexpr const T& operator[](Language language) const {
        return language == languageSpanish ? spanish : language == languageFrench ? french : english;
    }
};

} // namespace app
