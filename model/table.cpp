#include "model/table.h"

#include "model/modelhost.h"

namespace {

void ReplaceAll(std::string& text, const std::string& marker, const std::string& replacement)
{
    size_t at = 0;
    while ((at = text.find(marker, at)) != std::string::npos) {
        text.replace(at, marker.size(), replacement);
        at += replacement.size();
    }
}

}  // namespace

std::string TranslateTableLabel(const std::string& text)
{
    std::string label = text;
    ReplaceAll(label, "#LOBBY#", ModelTranslate("STR_LOBBY"));
    ReplaceAll(label, "#closed#", " " + ModelTranslate("STR_CLOSED"));
    ReplaceAll(label, "#open#", " " + ModelTranslate("STR_OPEN"));
    ReplaceAll(label, "#waiting#", ModelTranslate("STR_WAITING"));
    return label;
}

std::string Table::GetLabel() const { return TranslateTableLabel(host); }
