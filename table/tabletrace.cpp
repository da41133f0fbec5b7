#include "table/tabletrace.h"

#include "controls/buttonpanel.h"
#include "controls/labelctrl.h"
#include "controls/textctrl.h"
#include "conventioncards/ccplaychoicepanel.h"
#include "model/chair.h"
#include "table/biddingboxframe.h"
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

#include <wx/button.h>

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

}  // namespace

bool TableTraceWanted()
{
    const char* value = std::getenv("TOLVENMARK_TABLE_TO_LOG");
    return value && std::strcmp(value, "1") == 0;
}

std::string DescribeTable(const TablePanel& panel)
{
    std::string out;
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
    if (const CCPlayChoicePanel* choice = panel.GetCardChoicePanel(); choice && choice->IsShown())
        out += " [card choice: " + choice->GetTitle()->GetLabel().utf8_string() + " accept" +
               Where(*choice->GetAcceptButton()) + "]";
    if (const TableController* controller = panel.GetController()) {
        const BiddingBoxFrame* box = controller->GetBiddingBox();
        if (box && box->IsShown()) {
            std::vector<std::string> calls;
            for (int code : {11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 51,
                             52, 53, 54, 55, 61, 62, 63, 64, 65, 71, 72, 73, 74, 75, 81, 82, 83}) {
                const BidPanel* cell = box->GetCell(code);
                if (cell && cell->IsShown() && cell->IsCallEnabled())
                    calls.push_back(Bid(code).ToString() + Where(*cell));
            }
            calls.push_back("OK" + Where(*box->GetOkButton()));
            calls.push_back("Alert" + Where(*box->GetAlertButton()));
            calls.push_back("Explanation" + Where(*box->GetExplanation()));
            out += " [box: " + Joined(calls) + "]";
        }
    }
    return out;
}
