#include "app/language.h"

#include "app/config.h"

// The interface and card language come from the settings store: the language
// in effect for this run (a change made in the options dialog waits for the
// next start) and the card language. Without a settings store both are English.
void Language::Init()
{
    Init(TheConfig().languageInEffect, TheConfig().cardLanguage);
}
