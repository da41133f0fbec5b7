/*
 * Turns the markers in a table's host text into translated words, each replacement working on the
 * previous one's result.
 */
#include "model/table.h"

#include "model/modelhost.h"
#include "model/tournamenttext.h"

std::string TranslateTableLabel(const std::string& text)
{
    std::string label = orgtext::ReplaceAll(text, "#LOBBY#", ModelTranslate("STR_LOBBY"));
    // The added space parts the word from a name before it: "x#closed#" becomes "x Closed" in
    // English.
    label = orgtext::ReplaceAll(label, "#closed#", " " + ModelTranslate("STR_CLOSED"));
    label = orgtext::ReplaceAll(label, "#open#", " " + ModelTranslate("STR_OPEN"));
    return orgtext::ReplaceAll(label, "#waiting#", ModelTranslate("STR_WAITING"));
}

std::string Table::GetLabel() const { return TranslateTableLabel(host); }
