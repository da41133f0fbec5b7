#pragma once
// The fixed list of system messages that need nothing but one translated text:
// for each id sent by the server, the translation key of its text and whether
// the text goes to a modal message box or to the system status line. Ids with
// a decision, a side effect or several texts are handled by code of their own
// (see systemmessage.h) and are deliberately absent here.
#include <string>
#include <vector>

struct SystemMessageEntry {
    int id = 0;
    std::string key;     // always a MSG_ translation key
    bool popup = false;  // true: modal message box; false: status line
};

// Filled during static initialisation and never changed afterwards.
extern const std::vector<SystemMessageEntry> SystemMessageTable;
