// How the tournament-side windows are registered with the toolkit: their
// class names, bases and whether the toolkit can make them by name, and the
// entries of their static event tables (event kind and window id) as one
// table per class; the two next-round criterion lists.
#include "tournaments/callsheetpanel.h"
#include "tournaments/participantaddframe.h"
#include "tournaments/participantinfoframe.h"
#include "tournaments/participantlistctrl.h"
#include "tournaments/scoreeditordialog.h"
#include "tournaments/teamssetupframe.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/tournamentinfoframe.h"
#include "tournaments/vugraphoperatorframe.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/choicebk.h>
#include <wx/event.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The static tables are the classes' own (protected) members.
template <typename T>
struct TableOf : T {
    // Reading the table through a struct derived from T is what gives access to the protected
    // static. No TableOf object is made, so the windows need no default constructor.
    static const wxEventTable& Get() { return T::sm_eventTable; }
};

using Entry = std::pair<wxEventType, int>;

// Collects a class's own entries as pairs of event type and window id. The walk does not follow
// the link to the base class's table, and the set drops order and repeats, so the tests compare
// content and not position.
template <typename T>
std::set<Entry> Entries()
{
    std::set<Entry> out;
    // A wx event table carries no count: its last entry has the type wxEVT_NULL, and reading past
    // that would leave the array.
    for (const wxEventTableEntry* e = TableOf<T>::Get().entries; e->m_eventType != wxEVT_NULL; ++e)
        out.insert({e->m_eventType, e->m_id});
    return out;
}

// The check goes one way: an expected pair that is absent from the table fails, while a further
// entry in the table passes. EXPECT lets one run report several missing pairs.
void ExpectEntries(const std::set<Entry>& actual, const std::vector<Entry>& expected, const char* what)
{
    for (const Entry& entry : expected)
        EXPECT_EQ(1u, actual.count(entry)) << what << ": event " << entry.first << " id " << entry.second;
}

TEST(Registrations, ClassesByName)
{
    // The base is the first registered base class. The flag dynamic tells whether wx can create an
    // object from the class name alone.
    const struct {
        const char* name;
        const char* base;
        bool dynamic;
    } cases[] = {
        {"ParticipantAddFrame", "wxFrame", false},
        {"ScoreEditorDialog", "wxDialog", true},
        {"TeamsSetupFrame", "wxFrame", false},
        {"TournamentDirectorFrame", "wxFrame", false},
        {"TournamentInfoFrame", "wxFrame", false},
        {"VugraphOperatorFrame", "wxFrame", false},
        {"CallSheetPanel", "wxPanel", true},
    };
    for (const auto& c : cases) {
        const wxClassInfo* info = wxClassInfo::FindClass(c.name);
        // The lines below dereference info, so a class that is not registered has to end the test
        // here.
        ASSERT_NE(nullptr, info) << c.name;
        // wx keeps the base name as wide or narrow characters depending on its build. Going
        // through wxString gives UTF-8 that can be compared with the plain literal.
        EXPECT_STREQ(c.base, wxString(info->GetBaseClassName1()).utf8_str().data()) << c.name;
        EXPECT_EQ(c.dynamic, info->IsDynamic()) << c.name;
    }
    // These two classes have event tables, checked in the next test, but no class information
    // under their own names, so the lookup yields null.
    EXPECT_EQ(nullptr, wxClassInfo::FindClass("ParticipantInfoFrame"));
    EXPECT_EQ(nullptr, wxClassInfo::FindClass("ParticipantListCtrl"));
}

// The ids stand here as numbers and not as the classes' constants, so renumbering a constant shows
// up as a missing entry.
TEST(Registrations, EventTables)
{
    ExpectEntries(Entries<ParticipantAddFrame>(), {{wxEVT_BUTTON, 5100}, {wxEVT_BUTTON, 5101}}, "ParticipantAddFrame");
    ExpectEntries(Entries<ParticipantInfoFrame>(),
                  {{wxEVT_BUTTON, 10002}, {wxEVT_BUTTON, 10004}, {wxEVT_BUTTON, 10010}, {wxEVT_BUTTON, 10003},
                   {wxEVT_CHOICE, 10008}, {wxEVT_RADIOBUTTON, 10005}, {wxEVT_RADIOBUTTON, 10009},
                   {wxEVT_BUTTON, 10007}, {wxEVT_BUTTON, 5001}},
                  "ParticipantInfoFrame");
    // wxID_ANY is compared as the id stored in the entry, not as a wildcard, so the table itself
    // must hold it.
    ExpectEntries(Entries<ParticipantListCtrl>(),
                  {{wxEVT_LIST_ITEM_ACTIVATED, wxID_ANY}, {wxEVT_MENU, 6083}, {wxEVT_ERASE_BACKGROUND, wxID_ANY}},
                  "ParticipantListCtrl");
    ExpectEntries(Entries<ScoreEditorDialog>(),
                  {{wxEVT_CHOICEBOOK_PAGE_CHANGING, 11001}, {wxEVT_CHOICE, 10121}, {wxEVT_BUTTON, 10001},
                   {wxEVT_BUTTON, 10127}},
                  "ScoreEditorDialog");
    ExpectEntries(Entries<TeamsSetupFrame>(),
                  {{wxEVT_CLOSE_WINDOW, wxID_ANY}, {wxEVT_BUTTON, 10016}, {wxEVT_BUTTON, 5100}, {wxEVT_BUTTON, 5101}},
                  "TeamsSetupFrame");
    std::vector<Entry> director = {{wxEVT_CLOSE_WINDOW, wxID_ANY}, {wxEVT_DESTROY, wxID_ANY},
                                   {wxEVT_CHECKBOX, 10024},        {wxEVT_CHOICE, 10007}};
    // These ids share the event type wxEVT_BUTTON, so the loop adds the type to each before the
    // comparison.
    for (int id : {10025, 10027, 10030, 10028, 10010, 10001, 10002, 10003, 10004, 10026, 10091, 10005, 10009, 10136,
                   10139, 10000, 10006})
        director.push_back({wxEVT_BUTTON, id});
    ExpectEntries(Entries<TournamentDirectorFrame>(), director, "TournamentDirectorFrame");
    std::vector<Entry> info = {{wxEVT_CLOSE_WINDOW, wxID_ANY}, {wxEVT_CHECKBOX, 10002}};
    for (int id : {10000, 10001, 10202, 10185, 10004, 10056, 10187, 10003, 10186, 10201})
        info.push_back({wxEVT_BUTTON, id});
    ExpectEntries(Entries<TournamentInfoFrame>(), info, "TournamentInfoFrame");
    std::vector<Entry> vugraph = {{wxEVT_MOVE, wxID_ANY},      {wxEVT_CLOSE_WINDOW, wxID_ANY},
                                  {wxEVT_SPINCTRL, 10000},     {wxEVT_CHECKBOX, 10131},
                                  {wxEVT_CHOICE, 10121}};
    for (int id : {10125, 10005, 10129, 10120, 10127, 10001, 10178, 10003, 10208, 10181, 10182, 10006})
        vugraph.push_back({wxEVT_BUTTON, id});
    ExpectEntries(Entries<VugraphOperatorFrame>(), vugraph, "VugraphOperatorFrame");
    // The same id stands under three list events. The pairs keep them apart, which a set of ids
    // alone could not.
    ExpectEntries(Entries<CallSheetPanel>(),
                  {{wxEVT_LISTBOX_DCLICK, 10003}, {wxEVT_LISTBOX, 10003}, {wxEVT_CHECKLISTBOX, 10003},
                   {wxEVT_BUTTON, 10001}, {wxEVT_BUTTON, 10002}},
                  "CallSheetPanel");
}

TEST(Registrations, NextRoundCriteriaByServerVersion)
{
    // The values are in the order of the choice. From 60520 on, criterion 5 comes in before the
    // final 0; 60519 and version 0 get the list without it.
    const struct {
        int version;
        std::vector<int> values;
        const char* manualKey;
    } cases[] = {
        {60519, {2, 3, 4, 0}, "NEXTROUND_ON_BUTTON"},
        {60520, {2, 3, 4, 5, 0}, "NEXTROUND_ON_BUTTON"},
        {0, {2, 3, 4, 0}, "NEXTROUND_ON_BUTTON"},
    };
    for (const auto& c : cases) {
        const std::vector<NextRoundCriterion>& list = NextRoundCriteria(c.version);
        // The sizes must agree before the loop, which indexes both lists with the same i.
        ASSERT_EQ(c.values.size(), list.size()) << c.version;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The stored index has to equal the position in the list, since it is the row in the
            // choice.
            EXPECT_EQ(static_cast<int>(i), list[i].choiceIndex) << c.version;
            EXPECT_EQ(c.values[i], list[i].criterion) << c.version;
        }
        EXPECT_STREQ(c.manualKey, list.back().textKey);
    }
}

}  // namespace
