/*
 * Holds the English "key=text" entries and their count for language lookup.
 */
#include "app/language.h"

const char* const englishTable[] = {
    "AKQJT98765432=AKQJT98765432",
};
const std::size_t englishTableSize = sizeof(englishTable) / sizeof(*englishTable);
