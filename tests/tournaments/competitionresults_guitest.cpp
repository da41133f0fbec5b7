// The competition results window under Xvfb over two real competitions:
// the result list's rows, order and texts; a page following its
// competition (the first period shown, older periods asked for, a newly
// started period followed, clearing); totals and averages; the verdict
// texts and colours in both languages; the review double click; the user's
// keys in the list while its results go and come; the pages' layout before
// the window first shows; and how the window hides.
#include "app/language.h"
#include "controls/listselection.h"
#include "controls/messagedialog.h"
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"
#include "support/fakeserverlink.h"
#include "support/fakewindowplacement.h"
#include "support/gtkkeys.h"
#include "support/gtkcomplaints.h"
#include "model/competition.h"
#include "protocol/support/fakes.cpp"
#include "tournaments/competitionresultframe.h"
#include "tournaments/competitionresulthost.h"
#include "tournaments/competitionresultlistbox.h"
#include "tournaments/competitionresultpanel.h"
#include "tournaments/support/sentframes.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Frames = std::vector<std::string>;

class RecordingCompetitionHost : public CompetitionResultHost, public FakeServerLink, public FakeWindowPlacement {
public:
    RecordingCompetitionHost(SentFrames& sender, std::shared_ptr<Competition> pairs,
                             std::shared_ptr<Competition> butler)
        : sender(sender), pairs(std::move(pairs)), butler(std::move(butler))
    {
        command = &sender.command;
        FakeWindowPlacement::log = &calls;
    }
    std::shared_ptr<Competition> GetCompetition(int kind) override
    {
        return kind == Competition::kPairs ? pairs : kind == Competition::kButler ? butler : nullptr;
    }

    SentFrames& sender;
    std::shared_ptr<Competition> pairs;
    std::shared_ptr<Competition> butler;
    std::vector<std::string> calls;
};

struct ResultSpec {
    int boardResultId = 1;
    int realScore = 0;
    int compensatedScore = 0;
    bool counts = true;
    bool reviewable = false;
    int groupId = 0;
    int boardNumber = 1;
};

std::unique_ptr<CompetitionResult> MakeResult(int kind, const ResultSpec& spec)
{
    auto result = std::make_unique<CompetitionResult>();
    result->kind = kind;
    result->boardResultId = spec.boardResultId;
    result->realScore = spec.realScore;
    result->compensatedScore = spec.compensatedScore;
    result->counts = spec.counts;
    result->reviewable = spec.reviewable;
    result->groupId = spec.groupId;
    result->boardNumber = spec.boardNumber;
    result->contract.bid = Bid(34);
    result->tricks = 9;
    result->declarer = Chair(0);
    return result;
}

class CompetitionResults : public ::testing::Test {
protected:
    void SetUp() override
    {
        Install(Language::ENGLISH);
        main = new wxFrame(nullptr, wxID_ANY, "main");
        window = new CompetitionResultFrame(main, CompetitionResultFrame::ID_FRAME, "CompetitionResultFrame");
        auto owned = std::make_unique<RecordingCompetitionHost>(sender, pairsModel, butlerModel);
        host = owned.get();
        window->SetHost(std::move(owned));
        host->calls.clear();
        pairs = window->GetPairsPage();
        butler = window->GetButlerPage();
    }
    void TearDown() override
    {
        window->Close(true);
        main->Destroy();
        PumpEvents();
    }
    void Install(int interfaceLanguage)
    {
        translations = std::make_unique<Language>(interfaceLanguage, interfaceLanguage);
        translations->Install();
    }

    CompetitionEvaluation* Announce(Competition& competition, int id, int change = CompetitionEvaluation::kNone,
                                    int level = 0)
    {
        return competition.SetEvaluation(id, change, level, ServerDateTime());
    }
    void Add(Competition& competition, int evaluation, const ResultSpec& spec)
    {
        competition.AddResult(evaluation, MakeResult(competition.kind, spec));
    }
    static void Press(CompetitionResultPanel* page, int id)
    {
        ASSERT_TRUE(ClickButton(page, id));
    }
    static std::string Label(wxStaticText* text) { return text->GetLabel().utf8_string(); }
    static int ShownId(const CompetitionResultPanel* page)
    {
        return page->GetShownEvaluation() ? page->GetShownEvaluation()->id : -1;
    }
    // Board-result ids of the list's rows, in order.
    static std::vector<int> Rows(const CompetitionResultListBox* list)
    {
        std::vector<int> ids;
        for (unsigned row = 0; row < list->GetCount(); ++row)
            ids.push_back(list->GetItem(row)->boardResultId);
        return ids;
    }
    void DoubleClick(CompetitionResultPanel* page, int row)
    {
        wxCommandEvent click(wxEVT_LISTBOX_DCLICK, CompetitionResultPanel::ID_LIST);
        click.SetInt(row);
        click.SetEventObject(page->GetList());
        page->GetList()->GetEventHandler()->ProcessEvent(click);
    }

    std::unique_ptr<Language> translations;
    SentFrames sender;
    // Shared with the window's host, as the message receiver shares them.
    std::shared_ptr<Competition> pairsModel = std::make_shared<Competition>(Competition::kPairs);
    std::shared_ptr<Competition> butlerModel = std::make_shared<Competition>(Competition::kButler);
    wxFrame* main = nullptr;
    CompetitionResultFrame* window = nullptr;
    RecordingCompetitionHost* host = nullptr;
    CompetitionResultPanel* pairs = nullptr;
    CompetitionResultPanel* butler = nullptr;
};

}  // namespace

// ---- the result list -------------------------------------------------------------------

TEST_F(CompetitionResults, RowTextsOfTheExamples)
{
    // The Butler example: board 7, reviewable, 4 spades doubled by South with
    // 9 tricks, -500 and -275 hundredths.
    CompetitionResult butlerRow;
    butlerRow.kind = 2;
    butlerRow.boardNumber = 7;
    butlerRow.reviewable = true;
    butlerRow.contract.bid = Bid(44);
    butlerRow.contract.penalty = 2;
    butlerRow.tricks = 9;
    butlerRow.declarer = Chair(2);
    butlerRow.realScore = -500;
    butlerRow.compensatedScore = -275;
    CompetitionResult pairsRow = butlerRow;
    pairsRow.kind = 1;
    pairsRow.reviewable = false;
    pairsRow.contract.penalty = 1;
    pairsRow.tricks = 10;
    pairsRow.realScore = 6250;
    pairsRow.compensatedScore = 5433;
    CompetitionResult passedOut = pairsRow;
    passedOut.contract.bid = Bid(81);
    passedOut.boardNumber = 12;

    struct Case {
        const CompetitionResult* result;
        const char* row;
        const char* scores;
    } cases[] = {
        {&butlerRow, "B\t7\t+\t4\u2660X -1 S", "\t\t\t\t-5 IMP\t-2.75 IMP"},
        {&pairsRow, "M\t7\t\t4\u2660 = S", "\t\t\t\t62.50%\t54.33%"},
        {&passedOut, "M\t12\t\tPass out", "\t\t\t\t62.50%\t54.33%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.row, CompetitionResultListBox::FormatRow(*c.result).utf8_string());
        EXPECT_EQ(c.scores, CompetitionResultListBox::FormatScores(*c.result).utf8_string());
    }

    // Columns: number ending at 6 letters, "+" right after it, contract from
    // 8, scores ending at 23 and 32.
    const std::vector<LabelColumn>& columns = pairs->GetList()->GetColumns();
    ASSERT_EQ(6u, columns.size());
    const int positions[] = {0, 6, 0, 2, 15, 9};
    const int alignments[] = {0, 0x200, 0, 0, 0x200, 0x200};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(positions[i], columns[i].position) << i;
        EXPECT_EQ(alignments[i], columns[i].alignment) << i;
    }
}

TEST_F(CompetitionResults, ListKeepsSingleBoardsBeforeGroupsAndAnswersOutsideTheRows)
{
    CompetitionResultListBox* list = pairs->GetList();
    std::vector<std::unique_ptr<CompetitionResult>> held;
    auto result = [&](int boardResultId, int group) {
        ResultSpec spec;
        spec.boardResultId = boardResultId;
        spec.groupId = group;
        held.push_back(MakeResult(1, spec));
        return held.back().get();
    };
    list->InsertOrUpdate(result(20, 0));
    list->InsertOrUpdate(result(5, 0));
    list->InsertOrUpdate(result(30, 9));
    EXPECT_EQ((std::vector<int>{20, 5, 30}), Rows(list));
    // A single board goes third, before the group; a smaller group before the larger.
    EXPECT_EQ(2, list->InsertOrUpdate(result(7, 0)));
    EXPECT_EQ(3, list->InsertOrUpdate(result(40, 4)));
    EXPECT_EQ(5, list->InsertOrUpdate(result(50, 11)));
    EXPECT_EQ((std::vector<int>{20, 5, 7, 40, 30, 50}), Rows(list));
    // The same entry again replaces its row.
    CompetitionResult* again = result(5, 0);
    EXPECT_EQ(1, list->InsertOrUpdate(again));
    EXPECT_EQ(again, list->GetItem(1));
    EXPECT_EQ(6u, list->GetCount());

    EXPECT_EQ("N/A", list->GetString(0));
    EXPECT_EQ("", list->GetString(6));
    EXPECT_EQ(nullptr, list->GetItem(6));
    list->SetItem(6, again);
    list->Delete(6);
    EXPECT_EQ(6u, list->GetCount());
    // The selection stays on its result as rows come and go before it.
    list->SetSelection(4);
    list->Delete(0);
    EXPECT_EQ((std::vector<int>{5, 7, 40, 30, 50}), Rows(list));
    EXPECT_EQ(3, list->GetSelection());
    list->InsertOrUpdate(result(8, 0));
    EXPECT_EQ((std::vector<int>{5, 7, 8, 40, 30, 50}), Rows(list));
    EXPECT_EQ(4, list->GetSelection());
    list->Delete(4);
    EXPECT_EQ(wxNOT_FOUND, list->GetSelection());
    list->Clear();
    EXPECT_EQ(0u, list->GetCount());
}

// ---- following the competition -----------------------------------------------------------

TEST_F(CompetitionResults, FirstPeriodShownAtOnceAndOlderPeriodsAskedFor)
{
    Announce(*butlerModel, 12);
    EXPECT_EQ(12, ShownId(butler));
    EXPECT_EQ(-1, ShownId(pairs));
    EXPECT_EQ((Frames{"2026|2|12$"}), sender.Frames());
    EXPECT_FALSE(butler->GetPreviousButton()->IsEnabled());
    EXPECT_FALSE(butler->GetNextButton()->IsEnabled());

    // An older period: known, not shown; "<" leads to it.
    sender.Clear();
    Announce(*butlerModel, 11, 0, 2);
    EXPECT_EQ(12, ShownId(butler));
    EXPECT_TRUE(butler->GetPreviousButton()->IsEnabled());
    EXPECT_FALSE(butler->GetNextButton()->IsEnabled());
    EXPECT_TRUE(sender.Frames().empty());

    // Reaching the oldest known period asks again, each time.
    Press(butler, CompetitionResultPanel::ID_PREVIOUS);
    EXPECT_EQ(11, ShownId(butler));
    EXPECT_FALSE(butler->GetPreviousButton()->IsEnabled());
    EXPECT_TRUE(butler->GetNextButton()->IsEnabled());
    Press(butler, CompetitionResultPanel::ID_NEXT);
    EXPECT_EQ(12, ShownId(butler));
    Press(butler, CompetitionResultPanel::ID_PREVIOUS);
    EXPECT_EQ((Frames{"2026|2|11$", "2026|2|11$"}), sender.Frames());
}

TEST_F(CompetitionResults, AveragesOverCountedResults)
{
    Announce(*pairsModel, 3);
    EXPECT_EQ("Your list of results is empty.", Label(pairs->GetHeader()));
    EXPECT_FALSE(pairs->GetList()->IsShown());

    const int real[] = {5000, 6000, 4500, 5001};
    const int compensated[] = {5000, 5000, 5000, 5003};
    for (int i = 0; i < 4; ++i)
        Add(*pairsModel, 3, ResultSpec{i + 1, real[i], compensated[i]});
    EXPECT_EQ("Result after 4 boards:", Label(pairs->GetHeader()));
    EXPECT_EQ("51.25%", Label(pairs->GetRealValue()));  // 20501 / 4 = 5125
    EXPECT_EQ("50.00%", Label(pairs->GetCompensatedValue()));
    EXPECT_EQ("Real:", Label(pairs->GetRealLabel()));
    EXPECT_EQ("Compensated:", Label(pairs->GetCompensatedLabel()));
    EXPECT_TRUE(pairs->GetList()->IsShown());
    EXPECT_TRUE(pairs->GetRealValue()->IsShown());

    // A fifth result that does not count: listed, not in the averages.
    Add(*pairsModel, 3, ResultSpec{5, 9000, 9000, false});
    EXPECT_EQ(5u, pairs->GetList()->GetCount());
    EXPECT_EQ("Result after 4 boards:", Label(pairs->GetHeader()));
    EXPECT_EQ("51.25%", Label(pairs->GetRealValue()));

    // Butler averages: signed IMPs with two decimals, truncated toward zero.
    Announce(*butlerModel, 8);
    Add(*butlerModel, 8, ResultSpec{1, -500, -275});
    Add(*butlerModel, 8, ResultSpec{2, 300, 100});
    Add(*butlerModel, 8, ResultSpec{3, 0, 0});
    EXPECT_EQ("Result after 3 boards:", Label(butler->GetHeader()));
    EXPECT_EQ("-0.66 IMP", Label(butler->GetRealValue()));  // -200 / 3
    EXPECT_EQ("-0.58 IMP", Label(butler->GetCompensatedValue()));  // -175 / 3
}

TEST_F(CompetitionResults, NoCountedResultsLeaveTheAveragesEmpty)
{
    Announce(*butlerModel, 4);
    Add(*butlerModel, 4, ResultSpec{1, 300, 200, false});
    Add(*butlerModel, 4, ResultSpec{2, 100, 100, false});
    EXPECT_EQ("Result after 0 boards:", Label(butler->GetHeader()));
    EXPECT_EQ("", Label(butler->GetRealValue()));
    EXPECT_EQ("", Label(butler->GetCompensatedValue()));
    EXPECT_EQ(2u, butler->GetList()->GetCount());
}

TEST_F(CompetitionResults, VerdictTextsAndColoursInBothLanguages)
{
    const wxColour black = *wxBLACK;
    struct Case {
        int language;
        int change;
        const char* text;
        wxColour colour;
        const char* header;
    } cases[] = {
        {Language::ENGLISH, 1, "Promoted to level 3", CompetitionResultPanel::PROMOTION, "Result after 1 boards:"},
        {Language::ENGLISH, 0, "Remained at level 3", black, "Result after 1 boards:"},
        {Language::ENGLISH, -1, "Demoted to level 3", *wxRED, "Result after 1 boards:"},
        {Language::ENGLISH, -2, "", black, "Result after 1 boards:"},
        {Language::DUTCH, 1, "Gepromoveerd naar niveau 3", CompetitionResultPanel::PROMOTION,
         "Resultaat na 1 spellen:"},
        {Language::DUTCH, 0, "Gebleven op niveau 3", black, "Resultaat na 1 spellen:"},
        {Language::DUTCH, -1, "Gedegradeerd naar niveau 3", *wxRED, "Resultaat na 1 spellen:"},
    };
    int id = 100;
    for (const Case& c : cases) {
        Install(c.language);
        pairsModel->Clear();
        Announce(*pairsModel, ++id, c.change, 3);
        Add(*pairsModel, id, ResultSpec{1, 5000, 5000});
        EXPECT_EQ(c.text, Label(pairs->GetVerdictLine())) << c.change;
        EXPECT_EQ(c.colour, pairs->GetVerdictLine()->GetForegroundColour()) << c.change;
        EXPECT_EQ(c.header, Label(pairs->GetHeader())) << c.change;
    }

    // A promotion updated to no verdict: the text goes, the green stays; an
    // unknown value changes nothing.
    Install(Language::ENGLISH);
    pairsModel->Clear();
    Announce(*pairsModel, 200, 1, 3);
    Announce(*pairsModel, 200, CompetitionEvaluation::kNone, 3);
    EXPECT_EQ("", Label(pairs->GetVerdictLine()));
    EXPECT_EQ(CompetitionResultPanel::PROMOTION, pairs->GetVerdictLine()->GetForegroundColour());
    Announce(*pairsModel, 200, -1, 2);
    Announce(*pairsModel, 200, 7, 2);
    EXPECT_EQ("Demoted to level 2", Label(pairs->GetVerdictLine()));
}

TEST_F(CompetitionResults, DateShownWithTheDateFormat)
{
    pairsModel->SetEvaluation(5, 0, 1, ServerDateTime::Parse("2026-12-14 20:30"));
    EXPECT_EQ("Mon 14-12-2026", Label(pairs->GetDateLine()));
    pairsModel->SetEvaluation(5, 0, 1, ServerDateTime());
    EXPECT_EQ("", Label(pairs->GetDateLine()));
}

TEST_F(CompetitionResults, FollowsANewlyStartedPeriodFromItsFirstCountedBoard)
{
    Announce(*pairsModel, 1, 0, 2);
    Add(*pairsModel, 1, ResultSpec{1, 5000, 5000});
    Announce(*pairsModel, 2);
    EXPECT_EQ(1, ShownId(pairs));
    EXPECT_TRUE(pairs->GetNextButton()->IsEnabled());

    // A board that does not count changes nothing; the first counted one switches.
    Add(*pairsModel, 2, ResultSpec{10, 4000, 4000, false});
    EXPECT_EQ(1, ShownId(pairs));
    Add(*pairsModel, 2, ResultSpec{11, 4000, 4000});
    EXPECT_EQ(2, ShownId(pairs));
    EXPECT_EQ((std::vector<int>{10, 11}), Rows(pairs->GetList()));
    EXPECT_EQ("Result after 1 boards:", Label(pairs->GetHeader()));

    // Going back, later boards of the open period do not pull the page along.
    Press(pairs, CompetitionResultPanel::ID_PREVIOUS);
    Add(*pairsModel, 2, ResultSpec{12, 4000, 4000});
    EXPECT_EQ(1, ShownId(pairs));

    // A period after one that is still open is not followed.
    Announce(*pairsModel, 3);
    Add(*pairsModel, 3, ResultSpec{20, 4000, 4000});
    EXPECT_EQ(1, ShownId(pairs));
}

TEST_F(CompetitionResults, ClearingEmptiesThePageBeforeThePeriodsGo)
{
    Announce(*pairsModel, 1, 1, 4);
    Announce(*pairsModel, 2);
    Add(*pairsModel, 1, ResultSpec{1, 5000, 5000});
    pairsModel->Clear();
    EXPECT_EQ(nullptr, pairs->GetShownEvaluation());
    EXPECT_EQ(0u, pairs->GetList()->GetCount());
    EXPECT_FALSE(pairs->GetList()->IsShown());
    EXPECT_EQ("Your list of results is empty.", Label(pairs->GetHeader()));
    EXPECT_FALSE(pairs->GetPreviousButton()->IsEnabled());
    EXPECT_FALSE(pairs->GetNextButton()->IsEnabled());
    // The verdict stays until a period is shown again.
    EXPECT_EQ("Promoted to level 4", Label(pairs->GetVerdictLine()));

    // The page starts over with the next period announced.
    sender.Clear();
    Announce(*pairsModel, 7);
    Add(*pairsModel, 7, ResultSpec{3, 5000, 5000});
    EXPECT_EQ(7, ShownId(pairs));
    EXPECT_EQ(1u, pairs->GetList()->GetCount());
    EXPECT_EQ((Frames{"2026|1|7$"}), sender.Frames());
}

TEST_F(CompetitionResults, DoubleClickAsksForReviewableBoardsOnly)
{
    Announce(*butlerModel, 6);
    Add(*butlerModel, 6, ResultSpec{31, 100, 100, true, false});
    Add(*butlerModel, 6, ResultSpec{32, 100, 100, true, true});
    sender.Clear();

    wxTEST_DIALOG(DoubleClick(butler, 0),
                  wxExpectModal<MessageDialog>(wxOK,
                                               "You can only review a board, if the board number is marked with a '+'."));
    EXPECT_TRUE(sender.Frames().empty());

    DoubleClick(butler, 1);
    EXPECT_EQ((Frames{"68|0|32$"}), sender.Frames());
    EXPECT_TRUE(sender.command.IsWaitingForReply());
    // While that reply is awaited a second double click sends nothing.
    DoubleClick(butler, 1);
    EXPECT_EQ(1u, sender.Frames().size());
    DoubleClick(butler, 9);
    EXPECT_EQ(1u, sender.Frames().size());
}

// The competition is sent again (a log-on anew) while the user is in the
// list: the list keeps the keyboard while it waits empty and its keys stay
// in it; the result he chose comes back selected by its key, also when a
// result comes in before it; Return asks for that board and never presses
// the page's default "<".
TEST_F(CompetitionResults, TheListKeepsTheKeysWhileItsResultsAreOnTheirWay)
{
    const auto send = [this] {
        Announce(*pairsModel, 2);
        Announce(*pairsModel, 1);
        for (int id : {23, 22, 21})
            Add(*pairsModel, 2, ResultSpec{id, 5000, 5000, true, true});
    };
    send();
    window->Show();
    ASSERT_TRUE(PumpUntilDrawn(window));
    CompetitionResultListBox* list = pairs->GetList();
    list->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return listselection::HasKeyboard(*list); }));
    const auto press = [&](unsigned key) {
        ASSERT_TRUE(gtkkeys::Press(window->GetHandle(), key));
        PumpEvents();
    };
    const auto selectedId = [&] {
        const long row = listselection::CurrentRow(*list);
        return row >= 0 ? list->GetItem(static_cast<unsigned>(row))->boardResultId : -1;
    };
    press(gtkkeys::DOWN);
    press(gtkkeys::DOWN);
    ASSERT_EQ(22, selectedId());

    pairsModel->Clear();
    EXPECT_TRUE(list->IsShown());
    EXPECT_TRUE(listselection::HasKeyboard(*list));
    sender.Clear();
    for (unsigned key : {gtkkeys::DOWN, gtkkeys::UP, gtkkeys::RETURN}) {
        press(key);
        EXPECT_TRUE(listselection::HasKeyboard(*list)) << key;
    }
    EXPECT_TRUE(sender.Frames().empty());

    // The results come one by one: the first is current until the chosen one is there.
    send();
    ASSERT_EQ((std::vector<int>{23, 22, 21}), Rows(list));
    EXPECT_EQ(2, ShownId(pairs));
    ASSERT_TRUE(pairs->GetPreviousButton()->IsEnabled());
    EXPECT_TRUE(listselection::HasKeyboard(*list));
    EXPECT_EQ(22, selectedId());

    // On a group's row, a single board inserted before it leaves him there.
    Add(*pairsModel, 2, ResultSpec{50, 5000, 5000, true, true, 5});
    press(gtkkeys::DOWN);
    press(gtkkeys::DOWN);
    ASSERT_EQ(50, selectedId());
    Add(*pairsModel, 2, ResultSpec{24, 5000, 5000, true, true});
    ASSERT_EQ((std::vector<int>{23, 22, 21, 24, 50}), Rows(list));
    EXPECT_EQ(50, selectedId());

    sender.Clear();
    press(gtkkeys::RETURN);
    EXPECT_EQ((Frames{"68|0|50$"}), sender.Frames());
    EXPECT_EQ(2, ShownId(pairs));
    EXPECT_TRUE(listselection::HasKeyboard(*list));
}

// ---- the window ------------------------------------------------------------------------

TEST_F(CompetitionResults, WindowBuiltHiddenAndHidesOnClose)
{
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ("CompetitionResultFrame", window->GetName());
    EXPECT_EQ("Competition Results", window->GetTitle());
    ASSERT_EQ(2u, window->GetNotebook()->GetPageCount());
    EXPECT_EQ("Match Points", window->GetNotebook()->GetPageText(0));
    EXPECT_EQ("Butler", window->GetNotebook()->GetPageText(1));
    EXPECT_EQ(1, pairs->kind);
    EXPECT_EQ(2, butler->kind);
    EXPECT_GE(window->GetSize().GetWidth(), 380);
    EXPECT_EQ(380, window->GetMinSize().GetWidth());

    window->Show();
    window->GetTopCheckBox()->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, CompetitionResultFrame::ID_TOP);
    window->GetEventHandler()->ProcessEvent(tick);
    EXPECT_EQ((std::vector<std::string>{"float on"}), host->calls);

    // F8 (the accelerator's command) hides; a minimised main window keeps it shown.
    host->minimised = true;
    wxCommandEvent f8(wxEVT_MENU, CompetitionResultFrame::ID_CLOSE);
    window->GetEventHandler()->ProcessEvent(f8);
    EXPECT_TRUE(window->IsShown());
    host->minimised = false;
    window->GetEventHandler()->ProcessEvent(f8);
    EXPECT_FALSE(window->IsShown());
    window->Show();
    window->Close(false);
    EXPECT_FALSE(window->IsShown());
}

// A page keeps the size it was made with until the window first shows;
// whatever its header says by then (the shown page's empty list, the other
// page's period), "<" and ">" keep the width they need beside it, and the
// toolkit places nothing below its least size at the show.
TEST_F(CompetitionResults, ButtonsKeepTheirWidthWhateverTheHeaderSaysBeforeTheFirstShow)
{
    Announce(*butlerModel, 12);
    Add(*butlerModel, 12, ResultSpec{601, -500, -275});
    Announce(*butlerModel, 11);
    ASSERT_EQ("Your list of results is empty.", Label(pairs->GetHeader()));
    ASSERT_NE("Your list of results is empty.", Label(butler->GetHeader()));

    StderrCapture capture;
    for (CompetitionResultPanel* page : {pairs, butler}) {
        SCOPED_TRACE(Label(page->GetHeader()));
        const wxRect header = page->GetHeader()->GetRect();
        for (wxButton* button : {page->GetPreviousButton(), page->GetNextButton()}) {
            EXPECT_GE(button->GetSize().x, button->GetEffectiveMinSize().x) << button->GetLabel();
            EXPECT_GE(button->GetPosition().x, header.GetRight()) << button->GetLabel();
        }
    }
    window->Show();
    ASSERT_TRUE(PumpUntilDrawn(window));
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(capture.Text()));
}

// Each page's "&<" is its default button: the window's default item is the
// "&<" of a page.
TEST_F(CompetitionResults, PreviousIsThePagesDefaultButton)
{
    wxWindow* item = window->GetDefaultItem();
    EXPECT_TRUE(item == pairs->GetPreviousButton() || item == butler->GetPreviousButton());
    EXPECT_EQ("&<", pairs->GetPreviousButton()->GetLabel());
}

TEST_F(CompetitionResults, PagesLetGoOfTheirCompetitionsWhenDestroyed)
{
    Announce(*pairsModel, 1);
    Add(*pairsModel, 1, ResultSpec{1, 5000, 5000});
    window->Destroy();
    PumpEvents();
    window = new CompetitionResultFrame(main, CompetitionResultFrame::ID_FRAME, "CompetitionResultFrame");
    // Nothing left observing: the model goes on alone.
    Announce(*pairsModel, 2);
    Add(*pairsModel, 1, ResultSpec{2, 5000, 5000});
    pairsModel->Clear();
    EXPECT_TRUE(pairsModel->GetEvaluations().empty());
}
