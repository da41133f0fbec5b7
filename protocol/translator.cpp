/*
 * Holds the one global translator pointer, null until something sets it.
 */
#include "protocol/translator.h"

Translator* translator = nullptr;
