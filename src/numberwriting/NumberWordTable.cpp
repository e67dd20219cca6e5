#include "numberwriting/NumberWordTable.h"

#include <fmt/core.h>

namespace app::NumberWordTable {
namespace {

constexpr std::array<ByLanguage<std::string_view>, lastNumber + 1> words{{
    {"zero", "cero", "zéro"},
    {"one", "uno", "un"},
    {"two", "dos", "deux"},
    {"three", "tres", "trois"},
    {"four", "cuatro", "quatre"},
    {"five", "cinco", "cinq"},
    {"six", "seis", "six"},
    {"seven", "siete", "sept"},
    {"eight", "ocho", "huit"},
    {"nine", "nueve", "neuf"},
    {"ten", "diez", "dix"},
    {"eleven", "once", "onze"},
    {"twelve", "doce", "douze"},
    {"thirteen", "trece", "treize"},
    {"fourteen", "catorce", "quatorze"},
    {"fifteen", "quince", "quinze"},
    {"sixteen", "dieciséis", "seize"},
    {"seventeen", "diecisiete", "dix-sept"},
    {"eighteen", "dieciocho", "dix-huit"},
    {"nineteen", "diecinueve", "dix-neuf"},
    {"twenty", "veinte", "vingt"},
}};

constexpr ByLanguage<std::string_view> voicePrefix{"neng", "sn", "fn"};

} // namespace

std::string_view word(int number, Language language) {
    return words.at(number)[language];
}

std::string voice(int number, Language language) {
    return fmt::format("{}{:02}.mp3", voicePrefix[language], number);
}

} // namespace app::NumberWordTable
