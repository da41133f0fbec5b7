/*
 * Picks pixel sizes from fixed tables by the current settings and computes the card-dependent
 * sizes from the bitmap size. The getters turn settings into a table row through SizeRow or
 * ViewRow, which clamp bad values, and pass their own name along for the debug log. The lower-area
 * and communication minimums are derived from the client and table minimums, so a change in those
 * tables moves them too.
 */
#include "app/sizetables.h"

#include <wx/log.h>

#include <algorithm>

namespace {
struct Dim {
    int w, h;
};
wxSize ToSize(const Dim& d) {
    return wxSize(d.w, d.h);
}

// In the two-row tables, row 0 is the small size and row 1 the standard size.
const Dim kBiddingBox[2] = {{260, 280}, {300, 350}};
const Dim kEndRoundPanel[2] = {{320, 170}, {350, 200}};
// A height of -1 is wxDefaultCoord, which leaves that dimension unspecified.
const Dim kInfoPanel[2] = {{220, -1}, {280, -1}};
const Dim kReviewPanel[2] = {{340, -1}, {440, -1}};
const Dim kLobbySLPanel[2] = {{550, 270}, {580, 340}};
const Dim kLobbyTournament[2] = {{550, 234}, {580, 236}};
const Dim kLobbyLobby[2] = {{550, 60}, {580, 80}};
const Dim kLobbyOther[2] = {{550, 130}, {580, 150}};
const Dim kCCChoicePanel[3] = {{320, 190}, {360, 240}, {400, 240}};

// Rows: cards classic small, classic standard, modern small, modern standard,
// diagram small, diagram standard.
const Dim kDefaultClient[6] = {{800, 600}, {960, 740}, {992, 720}, {1280, 880}, {800, 720}, {800, 740}};
// Same row order as kDefaultClient; ViewRow relies on it for all four six-row tables.
const Dim kMinimumClient[6] = {{800, 600}, {960, 740}, {992, 670}, {1280, 780}, {800, 600}, {800, 740}};
const Dim kDefaultTable[6] = {{800, 425}, {960, 520}, {800, 510}, {1280, 620}, {800, 425}, {890, 540}};
const Dim kMinimumTable[6] = {{800, 388}, {960, 520}, {800, 448}, {1280, 550}, {800, 425}, {890, 540}};

const Dim kDiagramHandPanel[2] = {{176, 110}, {240, 150}};
}  // namespace

int SizeTables::SizeRow(const char* place) const {
    if (s.sizeIndex < 0 || s.sizeIndex >= 2) {
        wxLogDebug("[%s] sizeIndex < 2 failed (size index %d)", place, s.sizeIndex);
    }
    return std::clamp(s.sizeIndex, 0, 1);
}

int SizeTables::CardFace() const {
    return std::clamp(s.cardFace, 0, 1);
}

// Cards view fills rows 0 to 3 and diagram view rows 4 and 5. Standard size with modern cards
// gives 1 + 2 * 1 = 3; small size in the diagram view gives 4, whatever the card face.
int SizeTables::ViewRow(const char* place) const {
    const int size = SizeRow(place);
    return IsCardsView() ? size + 2 * CardFace() : 4 + size;
}

wxSize SizeTables::GetBiddingBoxSize() const {
    return ToSize(kBiddingBox[SizeRow("CConfig::GetBiddingBoxSize")]);
}

wxSize SizeTables::GetEndRoundPanelSize() const {
    return ToSize(kEndRoundPanel[SizeRow("CConfig::GetEndRoundPanelSize")]);
}

wxSize SizeTables::GetInfoPanelSize() const {
    return ToSize(kInfoPanel[SizeRow("CConfig::GetInfoPanelSize")]);
}

wxSize SizeTables::GetReviewPanelSize() const {
    return ToSize(kReviewPanel[SizeRow("CConfig::GetReviewPanelSize")]);
}

wxSize SizeTables::GetLobbySLPanelSize() const {
    return ToSize(kLobbySLPanel[SizeRow("CConfig::GetLobbySLPanelSize")]);
}

wxSize SizeTables::GetLobbyPanelSize() const {
    const int row = SizeRow("CConfig::GetLobbyPanelSize");
    if (s.activityType == ACTIVITY_TOURNAMENT) return ToSize(kLobbyTournament[row]);
    if (s.activityType == ACTIVITY_NONE) return ToSize(kLobbyLobby[row]);
    return ToSize(kLobbyOther[row]);
}

wxSize SizeTables::GetCCChoicePanelSize() const {
    // Size and chat size add up to one row: small with regular chat is 0 + 1 - 1 = 0, standard
    // with large chat is 1 + 2 - 1 = 2. Small with chat size 0 gives -1, which the clamp raises to
    // 0.
    const int row = SizeRow("CConfig::GetCCChoicePanelSize") + s.chatSizeIndex - 1;
    return ToSize(kCCChoicePanel[std::clamp(row, 0, 2)]);
}

wxSize SizeTables::GetDefaultClientSize() const {
    return ToSize(kDefaultClient[ViewRow("CConfig::GetDefaultClientSize")]);
}

wxSize SizeTables::GetMinimumClientSize() const {
    return ToSize(kMinimumClient[ViewRow("CConfig::GetMinimumClientSize")]);
}

wxSize SizeTables::GetDefaultTableSize() const {
    return ToSize(kDefaultTable[ViewRow("CConfig::GetDefaultTableSize")]);
}

wxSize SizeTables::GetMinimumTableSize() const {
    return ToSize(kMinimumTable[ViewRow("CConfig::GetMinimumTableSize")]);
}

// The spacing setting applies to a card 66 pixels wide and scales with the real width. Modern
// cards get 9 more: setting 15 at width 99 gives 24 * 99 / 66 = 36. Multiplying first keeps the
// integer division from losing more than the final fraction.
int SizeTables::GetCardSpacing() const {
    const int spacing = CardFace() == 1 ? s.cardSpacing + 9 : s.cardSpacing;
    return spacing * s.cardSize.GetWidth() / 66;
}

wxSize SizeTables::GetHandPanelSize() const {
    const int row = SizeRow("CConfig::GetHandPanelSize");
    if (!IsCardsView()) return ToSize(kDiagramHandPanel[row]);
    // Thirteen overlapping cards: one full width plus twelve steps. Width 66 with spacing 24 gives
    // 66 + 288 = 354.
    return wxSize(s.cardSize.GetWidth() + 12 * GetCardSpacing(), s.cardSize.GetHeight());
}

wxSize SizeTables::GetPlayPanelSize() const {
    const int row = SizeRow("CConfig::GetPlayPanelSize");
    if (!IsCardsView()) return ToSize(kDiagramHandPanel[row]);
    const double factor = CardFace() == 0 ? 2.1 : 2.3;
    return wxSize(static_cast<int>(s.cardSize.GetWidth() * factor), static_cast<int>(s.cardSize.GetHeight() * factor));
}

// The height is what the minimum table leaves of the minimum client area. Standard modern cards
// give 768 by 780 - 550 = 230.
wxSize SizeTables::GetMinimumLowerAreaSize() const {
    const wxSize client = GetMinimumClientSize();
    const wxSize table = GetMinimumTableSize();
    return wxSize(static_cast<int>(0.6 * client.GetWidth()), client.GetHeight() - table.GetHeight());
}

wxSize SizeTables::GetMinimumCommunicationSize() const {
    return wxSize(static_cast<int>(0.5 * GetMinimumClientSize().GetWidth()), 100);
}
