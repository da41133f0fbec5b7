#pragma once
// Case of single characters in every script, from the Unicode character
// data (scripts/unicode-case writes the tables): plain C++, the same on
// every machine and in every locale.
//  - Lower: the character's lower case where that is one character (İ,
//    whose lower case is two, stays as it is).
//  - Fold: what texts are compared by without regard to case: the lower
//    case, except that variant forms fold to the common one (ς and σ, ϐ and
//    β, ſ and s) and Cherokee small letters to their capitals.
namespace unicodecase {

char32_t Lower(char32_t c);
char32_t Fold(char32_t c);

}  // namespace unicodecase
