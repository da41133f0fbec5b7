#include "app/language.h"

// Where the interface and card language come from at start-up. Until the
// settings store answers, both default to English.
void Language::Init()
{
    Init(ENGLISH, ENGLISH);
}
