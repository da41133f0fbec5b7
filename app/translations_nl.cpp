/*
 * Maps the card letters to Dutch ones, such as Q to V.
 */
#include "app/language.h"

const char* const dutchTable[] = {
    "AKQJT98765432=AHVBT98765432",
};
const std::size_t dutchTableSize = sizeof(dutchTable) / sizeof(*dutchTable);
