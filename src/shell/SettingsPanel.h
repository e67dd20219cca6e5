// The check boxes of the settings panel. The bake lays the panel's words out around the same places.
#pragma once

#include "shell/GameStatus.h"

namespace app {

struct CheckBox {
    Stored GameStatus::*field;
    int value;
    Place place;
};

/// Box number n, counted from 1, has the tag 1000 + n.
inline constexpr std::array<CheckBox, 13> checkBoxes{{
    {&GameStatus::writingMode, 1, {230, 164, 52, 66, 100, 8, 32, 0}},
    {&GameStatus::writingMode, 2, {380, 164, 52, 66, 100, 8, 32, 0}},
    {&GameStatus::soundSetting, switchedOn, {305, 60, 42, 32, 88, 12, 32, 0}},
    {&GameStatus::soundSetting, switchedOff, {382, 60, 48, 32, 88, 12, 32, 0}},
    {&GameStatus::bgmSetting, switchedOn, {305, 27, 42, 22, 88, 14, 32, 0}},
    {&GameStatus::bgmSetting, switchedOff, {382, 27, 48, 22, 88, 14, 32, 0}},
    {&GameStatus::language, languageEnglish, {260, 254, 52, 100, 100, 10, 32, 0}},
    {&GameStatus::language, languageSpanish, {260, 229, 52, 92, 100, 10, 32, 0}},
    {&GameStatus::language, languageFrench, {260, 204, 52, 84, 100, 10, 32, 0}},
    {&GameStatus::skipWord, pageSkipped, {305, 122, 42, 52, 88, 8, 32, 0}},
    {&GameStatus::skipWord, pageShown, {382, 122, 48, 52, 88, 8, 32, 0}},
    {&GameStatus::skipCounting, pageSkipped, {305, 93, 42, 40, 88, 8, 32, 0}},
    {&GameStatus::skipCounting, pageShown, {382, 93, 48, 40, 88, 8, 32, 0}},
}};

} // namespace app
