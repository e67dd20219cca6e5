/*
 * Gives the picture files, names and genders of the animals, looked up by kind and language. Kinds
 * count from 1 and the table from 0, so each lookup takes one off. A row's place is what ties a
 * name to its picture number and to the voices in AnimalWordTable, so a change of order here has
 * to be made there too.
 */
#include "numberwriting/AnimalKind.h"

#include <fmt/core.h>

namespace app {
namespace {

// The default gender lets an entry leave its third value out.
struct Name {
    std::string_view singular, plural;
    Gender gender = Gender::masculine;
};

constexpr Gender f = Gender::feminine;

/// A name is masculine unless it is marked `f`. English names have no gender, and are left unmarked.
constexpr std::array<ByLanguage<Name>, animalKindCount> names{{
    {{"bear", "bears"}, {"oso", "osos"}, {"ours", "ours"}},
    {{"bee", "bees"}, {"abeja", "abejas", f}, {"abeille", "abeilles", f}},
    {{"cat", "cats"}, {"gato", "gatos"}, {"chat", "chats"}},
    {{"dog", "dogs"}, {"perro", "perros"}, {"chien", "chiens"}},
    {{"elephant", "elephants"}, {"elefante", "elefantes"}, {"éléphant", "éléphants"}},
    {{"fox", "foxes"}, {"zorro", "zorros"}, {"renard", "renards"}},
    {{"horse", "horses"}, {"caballo", "caballos"}, {"cheval", "chevaux"}},
    {{"zebra", "zebras"}, {"cebra", "cebras", f}, {"zèbre", "zèbres"}},
    {{"giraffe", "giraffes"}, {"jirafa", "jirafas", f}, {"girafe", "girafes", f}},
    {{"jellyfish", "jellyfishes"}, {"medusa", "medusas", f}, {"méduse", "méduses", f}},
    {{"ladybug", "ladybugs"}, {"mariquita", "mariquitas", f}, {"coccinelle", "coccinelles", f}},
    {{"lion", "lions"}, {"león", "leones"}, {"lion", "lions"}},
    {{"monkey", "monkeys"}, {"mono", "monos"}, {"singe", "singes"}},
    {{"owl", "owls"}, {"búho", "búhos"}, {"hibou", "hiboux"}},
    {{"penguin", "penguins"}, {"pingüino", "pingüinos"}, {"pingouin", "pingouins"}},
    {{"rabbit", "rabbits"}, {"conejo", "conejos"}, {"lapin", "lapins"}},
    {{"snake", "snakes"}, {"serpiente", "serpientes", f}, {"serpent", "serpents"}},
    {{"tiger", "tigers"}, {"tigre", "tigres"}, {"tigre", "tigres"}},
    {{"vulture", "vultures"}, {"buitre", "buitres"}, {"vautour", "vautours"}},
    {{"whale", "whales"}, {"ballena", "ballenas", f}, {"baleine", "baleines", f}},
}};

} // namespace

std::string animalBodyImage(AnimalKind kind) {
    // The kind is padded to two digits: 7 gives "anim07b.png".
    return fmt::format("anim{:02}b.png", kind);
}

std::string animalFaceImage(AnimalKind kind) {
    return fmt::format("anim{:02}f.png", kind);
}

Gender animalGender(AnimalKind kind, Language language) {
    // The bounds are checked: kind 0, which stands for no animal yet, throws std::out_of_range.
    return names.at(kind - 1)[language].gender;
}

std::string_view animalName(AnimalKind kind, Language language, int count) {
    const auto& name = names.at(kind - 1)[language];
    // A count of 0 takes the singular, like 1. The view points into the constant table, so it
    // stays valid for the whole run of the program.
    return count > 1 ? name.plural : name.singular;
}

} // namespace app
