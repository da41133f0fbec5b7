// Cutting chat and log text at its links.
#include "controls/richtextctrl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds chat text with its link marks, cuts it with SplitChatLinks and compares the parts in
// order. Marked turns each bar of a readable case into the 0x02 character, so a case cannot
// contain a literal bar. Label is passed along as the function that turns a link's name into the
// text shown.
wxString Marked(const char* text)
{
    wxString s = wxString::FromUTF8(text);
    s.Replace("|", wxString(wxUniChar(0x02)));
    return s;
}

// Changes the shown text only: "@#LOBBY#" is displayed as "Lobby" while its target keeps the raw
// name.
wxString Label(const wxString& name)
{
    return name == "#LOBBY#" ? wxString("Lobby") : name;
}

// An empty target marks a plain run.
struct Part {
    const char* text;
    const char* target;
};

struct LinkCase {
    const char* text;  // "|" stands for 0x02
    std::vector<Part> parts;
};

TEST(SplitChatLinks, LinksAndPlainRuns)
{
    const LinkCase cases[] = {
        {"hello", {{"hello", ""}}},
        {"", {}},
        {"|$player7|", {{"player7", "$player7"}}},
        {"hi |$anna| and |$bob|!", {{"hi ", ""}, {"anna", "$anna"}, {" and ", ""}, {"bob", "$bob"}, {"!", ""}}},
        {"join |@#LOBBY#|", {{"join ", ""}, {"Lobby", "@#LOBBY#"}}},
        {"|@Table 4|", {{"Table 4", "@Table 4"}}},
        {"see |#results#the results| now", {{"see ", ""}, {"the results", "#results"}, {" now", ""}}},
        {"|#page|", {{"page", "#page"}}},
        {"a|xb", {{"a#xb", ""}}},            // 0x02 before an ordinary character shows as "#"
        {"end|", {{"end", ""}}},             // a final 0x02 shows nothing
        {"|$open link", {{"$open link", ""}}},  // no closing 0x02: plain
        {"|#target#open", {{"#target#open", ""}}},
        {"|$|", {{"", "$"}}},
        {"♠ |$anna| ♥", {{"♠ ", ""}, {"anna", "$anna"}, {" ♥", ""}}},
    };
    for (const LinkCase& c : cases) {
        const auto parts = SplitChatLinks(Marked(c.text), Label);
        // The counts must agree before the loop, which indexes both lists with the same i.
        ASSERT_EQ(c.parts.size(), parts.size()) << c.text;
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(wxString::FromUTF8(c.parts[i].text), parts[i].text) << c.text << " part " << i;
            EXPECT_EQ(wxString::FromUTF8(c.parts[i].target), parts[i].target) << c.text << " part " << i;
        }
    }
}

}  // namespace
