/*
 * Gives the label of a numbered picture in the language asked for, straight from a table fixed at
 * compile time. The row is found by the picture's number and the column by the language, so
 * nothing is searched or built at run time. The text returned points into string literals and
 * stays valid for as long as the program runs.
 */
#include "drawingbook/PictureWordTable.h"

namespace app::PictureWordTable {
namespace {

// A row's place is its picture's number less one, so a row can't be moved or put in between
// without giving other pictures the wrong word. Each row holds English, Spanish and French, in
// that order. A missing row at the end would still compile and leave empty words.
constexpr std::array<ByLanguage<std::string_view>, pictureCount> words{{
    {"Airplane", "Avión", "Avion"},
    {"Apple", "Manzana", "Pomme"},
    {"Bear", "Oso", "Ours"},
    {"Bee", "Abeja", "Abeille"},
    {"Candy", "Confite", "Bonbon"},
    {"Cat", "Gato", "Chat"},
    {"Dog", "Perro", "Chien"},
    {"Dolphin", "Delfín", "Dauphin"},
    {"Ear", "Oreja", "Oreille"},
    {"Elephant", "Elefante", "Éléphant"},
    {"Flower", "Flor", "Fleur"},
    {"Fox", "Zorro", "Renard"},
    {"Giraffe", "Jirafa", "Girafe"},
    {"Grape", "Uva", "Raisin"},
    {"Hamburger", "Hamburguesa", "Hamburger"},
    {"Horse", "Caballo", "Cheval"},
    {"Ice cream", "Helado", "Glace"},
    {"Iguana", "Iguana", "Iguane"},
    {"Jellyfish", "Medusa", "Méduse"},
    {"Juice", "Jugo", "Jus"},
    {"Kiwi", "Kiwi", "Kiwi"},
    {"Koala", "Koala", "Koala"},
    {"Ladybug", "Mariquita", "Coccinelle"},
    {"Lion", "León", "Lion"},
    {"Mantis", "Mantis", "Mante"},
    {"Monkey", "Mono", "Singe"},
    {"Nest", "Nido", "Nid"},
    {"Nose", "Nariz", "Nez"},
    {"Orange", "Naranja", "Orange"},
    {"Owl", "Búho", "Hibou"},
    {"Penguin", "Pingüino", "Pingouin"},
    {"Potato", "Patata", "Pomme de terre"},
    {"Quail", "Codorniz", "Caille"},
    {"Queen", "Reina", "Reine"},
    {"Rabbit", "Conejo", "Lapin"},
    {"Radish", "Rábano", "Radis"},
    {"Ship", "Barco", "Navire"},
    {"Snake", "Serpiente", "Serpent"},
    {"Tiger", "Tigre", "Tigre"},
    {"Train", "Tren", "Train"},
    {"Umbrella", "Paraguas", "Parapluie"},
    {"Unicorn", "Unicornio", "Licorne"},
    {"Violin", "Violín", "Violon"},
    {"Vulture", "Buitre", "Vautour"},
    {"Watermelon", "Sandía", "Pastèque"},
    {"Whale", "Ballena", "Baleine"},
    {"X-ray fish", "X-ray fish", "X-ray fish"},
    {"Xylophone", "Xilófono", "Xylophone"},
    {"Yacht", "Yate", "Yacht"},
    {"Yo-yo", "Yoyó", "Yo-yo"},
    {"Zebra", "Cebra", "Zèbre"},
    {"Zipper", "Cremallera", "Zip"},
}};

} // namespace

std::string_view word(int picture, Language language) {
    // Picture 1 reads row 0, "Airplane", and picture 52 reads row 51, "Zipper". For 0 or 53 at()
    // throws std::out_of_range.
    return words.at(picture - 1)[language];
}

} // namespace app::PictureWordTable
