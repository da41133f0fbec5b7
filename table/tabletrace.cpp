#include "table/tabletrace.h"

#include "controls/buttonpanel.h"
#include "controls/labelctrl.h"
#include "controls/textctrl.h"
#include "conventioncards/ccplaychoicepanel.h"
#include "model/chair.h"
#include "table/biddingboxframe.h"
#include "table/biddingboxpanel.h"
#include "table/biddingpanel.h"
#include "table/bidpanel.h"
#include "table/trickspanel.h"
#include "table/cardpanel.h"
#include "table/carouselpanels.h"
#include "table/gameinfopanel.h"
#include "table/handpanel.h"
#include "table/playpanel.h"
#include "table/quickmenupanel.h"
#include "table/scoreinfopanel.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "table/trickcounterpanel.h"

#include "app/gtkmaps.h"

#include <wx/button.h>
#include <wx/log.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

std::string Joined(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& text : texts) {
        if (text.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += text;
    }
    return out;
}

// The display's own pixels (a scaled desktop counts the toolkit's in twos).
int OnScreen(int logical, double scale)
{
    return static_cast<int>(logical * scale);
}

std::string Where(const wxRect& rect, double scale)
{
    // Near the top left corner: the part of a fanned card that the next
    // card does not cover.
    const wxPoint centre(rect.x + std::min(rect.width / 2, 8), rect.y + std::min(rect.height / 2, 10));
    return "@" + std::to_string(OnScreen(centre.x, scale)) + "," + std::to_string(OnScreen(centre.y, scale));
}

std::string Where(const wxWindow& window)
{
    return Where(window.GetScreenRect(), window.GetContentScaleFactor());
}

// Notes a window whose place the account tells for a click (when it is
// shown at all).
void NotePlaced(const wxWindow* window, std::vector<const wxWindow*>* placed)
{
    if (placed && window && window->IsShownOnScreen())
        placed->push_back(window);
}

// "name=x,y,width,height" of a shown window on the screen, in the display's pixels.
std::string Place(const char* name, const wxWindow* window)
{
    if (!window || !window->IsShownOnScreen())
        return std::string();
    const wxRect rect = window->GetScreenRect();
    const double scale = window->GetContentScaleFactor();
    return std::string(name) + "=" + std::to_string(OnScreen(rect.x, scale)) + "," +
           std::to_string(OnScreen(rect.y, scale)) + "," + std::to_string(OnScreen(rect.width, scale)) + "," +
           std::to_string(OnScreen(rect.height, scale));
}

// The bidding box as GTK has it: wx may count a box shown that GTK has not
// mapped yet (its first showing waits for the desktop's frame) or no longer
// has (a map that came after the box was hidden again).
bool BoxOnScreen(const BiddingBoxFrame* box)
{
    return box && box->IsShown() && gtkwindows::IsMapped(box);
}

}  // namespace

bool TableTraceWanted()
{
    const char* value = std::getenv("TOLVENMARK_TABLE_TO_LOG");
    return value && std::strcmp(value, "1") == 0;
}

std::string DescribeTable(const TablePanel& panel, std::vector<const wxWindow*>* placed)
{
    std::string out;
    std::vector<std::string> locked;
    for (int c = 0; c < 4; ++c) {
        const HandPanel* hand = panel.GetHand(Chair(c));
        if (!hand)
            continue;
        std::vector<std::string> cards;
        for (const CardPanel* card : hand->GetShownCards()) {
            std::string text = card->GetLabel().utf8_string();
            if (card->IsFaceShown())
                text += Where(card->GetScreenRect(), hand->GetContentScaleFactor());
            cards.push_back(text);
        }
        NotePlaced(hand, placed);
        if (hand->IsClickLocked())
            locked.push_back(Chair(c).GetLetter());
        out += std::string("[") + Chair(c).ToString() + " " + hand->GetPlayerName() + ": " + Joined(cards) + "] ";
    }
    out += "[auction: " + Joined(panel.GetBiddingPanel()->GetCellTexts()) + "] ";
    out += "[tricks: " + Joined(panel.GetTricksPanel()->GetCellTexts()) + "] ";
    std::vector<std::string> trick;
    for (int c = 0; c < 4; ++c) {
        const Card card = panel.GetPlayArea()->GetShownCard(Chair(c));
        if (card.IsCard())
            trick.push_back(Chair(c).ToString() + ":" + card.ToString());
    }
    out += "[play: " + Joined(trick) + "]";
    // The hands that take no click now: a click on a card started their
    // click lock, which has not run out.
    out += " [click lock: " + Joined(locked) + "]";
    // Where the table and its parts lie on the screen.
    std::vector<std::string> places = {Place("table", &panel), Place("play", panel.GetPlayArea())};
    for (int c = 0; c < 4; ++c)
        places.push_back(Place(Chair(c).GetLetter(), panel.GetHand(Chair(c))));
    places.push_back(Place("info", panel.GetGameInfoPanel()));
    places.push_back(Place("score", panel.GetScoreInfoPanel()));
    places.push_back(Place("auction", panel.GetBiddingPanel()));
    places.push_back(Place("tricks", panel.GetTricksPanel()));
    places.push_back(Place("quick", panel.GetQuickMenu()));
    places.push_back(Place("status", panel.GetCarouselStatus()));
    places.push_back(Place("counter", panel.GetTrickCounter()));
    out += " [places: " + Joined(places) + "]";
    // Of these the quick menu takes clicks (the hands are noted above).
    NotePlaced(panel.GetQuickMenu(), placed);
    if (const CCPlayChoicePanel* choice = panel.GetCardChoicePanel(); choice && choice->IsShown()) {
        out += " [card choice: " + choice->GetTitle()->GetLabel().utf8_string() + " accept" +
               Where(*choice->GetAcceptButton()) + "]";
        NotePlaced(choice->GetAcceptButton(), placed);
    }
    if (const TableController* controller = panel.GetController()) {
        if (const BiddingBoxFrame* box = controller->GetBiddingBox(); BoxOnScreen(box)) {
            std::vector<std::string> calls;
            for (int code : {11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 51,
                             52, 53, 54, 55, 61, 62, 63, 64, 65, 71, 72, 73, 74, 75, 81, 82, 83}) {
                const BidPanel* cell = box->GetCell(code);
                if (cell && cell->IsShown() && cell->IsCallEnabled()) {
                    calls.push_back(Bid(code).ToString() + Where(*cell));
                    NotePlaced(cell, placed);
                }
            }
            calls.push_back("OK" + Where(*box->GetOkButton()));
            calls.push_back("Alert" + Where(*box->GetAlertButton()));
            calls.push_back("Explanation" + Where(*box->GetExplanation()));
            // The call a click selected.
            if (const ::Bid selected = box->GetGrid()->GetSelectedBid(); selected.IsValid())
                calls.push_back("selected=" + selected.ToString());
            // Where the keys typed now go.
            if (wxWindow::FindFocus() == box->GetExplanation())
                calls.push_back("keyboard=Explanation");
            for (const wxWindow* part : {static_cast<const wxWindow*>(box->GetOkButton()),
                                         static_cast<const wxWindow*>(box->GetAlertButton()),
                                         static_cast<const wxWindow*>(box->GetExplanation())})
                NotePlaced(part, placed);
            out += " [box: " + Joined(calls) + "]";
        }
    }
    return out;
}

// ---- TableTrace -------------------------------------------------------------------------

namespace {

// TOLVENMARK_PAUSE_AFTER_TABLE_LOG in milliseconds, held to 0..5000.
long PauseAfterAccount()
{
    const char* value = std::getenv("TOLVENMARK_PAUSE_AFTER_TABLE_LOG");
    if (!value)
        return 0;
    long ms = 0;
    for (const char* at = value; *at >= '0' && *at <= '9' && ms <= 5000; ++at)
        ms = ms * 10 + (*at - '0');
    return std::min(ms, 5000L);
}

// Where GTK has a window and where wx tells it is: the same, but for a
// pixel of rounding on a scaled display (the two count a window's origin
// from different corners).
bool SamePlace(const wxRect& gtk, const wxRect& told)
{
    return std::abs(gtk.x - told.x) <= 1 && std::abs(gtk.y - told.y) <= 1 && gtk.GetSize() == told.GetSize();
}

}  // namespace

TableTrace::TableTrace(const TableController& owner) : controller(owner), self(std::make_shared<TableTrace*>(this))
{
}

TableTrace::~TableTrace()
{
    *self = nullptr;
}

void TableTrace::Note(const std::string& event)
{
    if (!controller.GetTablePanel())
        return;
    // What the event left is kept for its own line: a later event before
    // the frame changes the table again.
    pending.push_back({event, DescribeTable(*controller.GetTablePanel())});
    // The frames awaited are those of the windows shown then: a box shown
    // or hidden since has its own frame, or none.
    if (framesAwaited == 0 || boxAwaited != BoxOnScreen(controller.GetBiddingBox()))
        AwaitFrames();
}

void TableTrace::AwaitFrames()
{
    const BiddingBoxFrame* box = controller.GetBiddingBox();
    boxAwaited = BoxOnScreen(box);
    std::vector<const wxWindow*> topLevels = {wxGetTopLevelParent(controller.GetTablePanel())};
    if (boxAwaited)
        topLevels.push_back(box);
    const int awaitedRound = ++round;
    framesAwaited = 0;
    std::weak_ptr<TableTrace*> alive = self;
    for (const wxWindow* topLevel : topLevels) {
        const bool awaited = gtkwindows::AfterNextFrame(topLevel, [alive, awaitedRound] {
            if (const auto trace = alive.lock(); trace && *trace)
                (*trace)->FrameDone(awaitedRound);
        });
        if (awaited)
            ++framesAwaited;
    }
    if (framesAwaited == 0) {
        // No window of the table is on the screen (none has frames): the
        // account places nothing.
        std::string text;
        Placed(text);
        Write(text);
    }
}

void TableTrace::FrameDone(int awaitedRound)
{
    if (awaitedRound != round || --framesAwaited > 0)
        return;
    // A window not yet where the account would say is placed at a later
    // frame.
    std::string text;
    const wxWindow* unplaced = nullptr;
    if (!Placed(text, &unplaced)) {
        // Said once, should a window never come where wx tells it is.
        if (++framesUnplaced == UNPLACED_FRAMES_TOLD)
            wxLogMessage("The table's account waits for its window \"%s\" to be placed.", unplaced->GetName());
        AwaitFrames();
        return;
    }
    framesUnplaced = 0;
    Write(text);
}

bool TableTrace::Placed(std::string& text, const wxWindow** unplaced) const
{
    const TablePanel* panel = controller.GetTablePanel();
    if (!panel)
        return true;
    std::vector<const wxWindow*> placed;
    text = DescribeTable(*panel, &placed);
    for (const wxWindow* window : placed) {
        wxRect onScreen;
        if (!gtkwindows::PlacedRect(window, onScreen) || !SamePlace(onScreen, window->GetScreenRect())) {
            if (unplaced)
                *unplaced = window;
            return false;
        }
    }
    return true;
}

void TableTrace::Write(const std::string& text)
{
    if (pending.empty())
        return;
    // The last line tells the table as it is now, laid out: the one a test
    // acts on, marked so (a test may read the log between two lines, when
    // the last line written is one of the events before).
    pending.back().second = text + " " + ACT_ON_MARK;
    for (const auto& [event, account] : pending)
        wxLogMessage("%s", wxString::FromUTF8("Table after " + event + ": " + account));
    pending.clear();
    // A test's switch: a time is what it asks for.
    if (const long pause = PauseAfterAccount(); pause > 0)
        wxMilliSleep(pause);
}
