/*
 * Picks the recording of an animal's name by kind, language and count. The rows follow the order
 * of the names in AnimalKind.cpp, and a kind is its row's place counted from 1. Missing rows at
 * the end would still compile and leave empty file names, so a new animal needs its row here as
 * well.
 */
#include "numberwriting/AnimalWordTable.h"

namespace app::AnimalWordTable {
namespace {

// An empty plural means that the singular's file serves for both.
struct Voices {
    std::string_view singular, plural;
};

// The numbered files are the alphabet's words. A French plural sounds like its singular, but for "chevaux".
constexpr std::array<ByLanguage<Voices>, animalKindCount> voices{{
    {{"w03.mp3", "wbears.mp3"}, {"sw30.mp3", "ssosos.mp3"}, {"fw28.mp3"}},
    {{"w04.mp3", "wbees.mp3"}, {"sw01.mp3", "ssabejas.mp3"}, {"fw01.mp3"}},
    {{"w06.mp3", "wcats.mp3"}, {"sw11.mp3", "ssgatos.mp3"}, {"fw05.mp3"}},
    {{"w07.mp3", "wdogs.mp3"}, {"ssperro.mp3", "ssperros.mp3"}, {"ffchien.mp3"}},
    {{"w10.mp3", "welephants.mp3"}, {"sw08.mp3", "sselefantes.mp3"}, {"fw08.mp3"}},
    {{"w12.mp3", "wfoxes.mp3"}, {"sw47.mp3", "sszorros.mp3"}, {"ffrenard.mp3"}},
    {{"w16.mp3", "whorses.mp3"}, {"sw05.mp3", "sscaballos.mp3"}, {"fw06.mp3", "ffchevaux.mp3"}},
    {{"w51.mp3", "wzebras.mp3"}, {"sw06.mp3", "sscebras.mp3"}, {"fw44.mp3"}},
    {{"w13.mp3", "wgiraffes.mp3"}, {"ssjirafa.mp3", "ssjirafas.mp3"}, {"fw12.mp3"}},
    {{"w19.mp3", "wjellyfishes.mp3"}, {"ssmedusa.mp3", "ssmedusas.mp3"}, {"fw24.mp3"}},
    {{"w23.mp3", "wladybugs.mp3"}, {"ssmariquita.mp3", "ssmariquitas.mp3"}, {"ffcoccinelle.mp3"}},
    {{"w24.mp3", "wlions.mp3"}, {"sw21.mp3", "ssleones.mp3"}, {"fw22.mp3"}},
    {{"w26.mp3", "wmonkeys.mp3"}, {"sw24.mp3", "ssmonos.mp3"}, {"ffsinge.mp3"}},
    {{"w30.mp3", "wowls.mp3"}, {"sw04.mp3", "ssbuhos.mp3"}, {"fw14.mp3"}},
    {{"w31.mp3", "wpenguins.mp3"}, {"sw32.mp3", "sspinguinos.mp3"}, {"fw29.mp3"}},
    {{"w35.mp3", "wrabbits.mp3"}, {"ssconejo.mp3", "ssconejos.mp3"}, {"fw21.mp3"}},
    {{"w38.mp3", "wsnakes.mp3"}, {"sw37.mp3", "sserpientes.mp3"}, {"fw35.mp3"}},
    {{"w39.mp3", "wtigers.mp3"}, {"sw38.mp3", "sstigres.mp3"}, {"fw36.mp3"}},
    {{"w44.mp3", "wvultures.mp3"}, {"ssaguila.mp3", "ssaguilas.mp3"}, {"ffvautour.mp3"}},
    {{"w46.mp3", "wwhales.mp3"}, {"sw03.mp3", "ssballenas.mp3"}, {"fw03.mp3"}},
}};

} // namespace

std::string voice(AnimalKind kind, Language language, int count) {
    const auto& files = voices.at(kind - 1)[language];
    // Two conditions must hold for the plural: more than one animal, and a file of its own. In
    // French, three horses give "ffchevaux.mp3", but three bears fall back on "fw28.mp3". A count
    // of 0 gives the singular.
    return std::string(count > 1 && !files.plural.empty() ? files.plural : files.singular);
}

} // namespace app::AnimalWordTable
