#pragma once
// The pixel sizes of the main window and its panels for the two size indexes,
// the two card-face designs and the two table view styles, and the sizes
// derived from the card bitmaps. The settings store fills SizeTableSettings
// from its current values and forwards its size getters here.
//
// Values read from the settings are kept inside the tables: a size index
// outside 0-1, a card face outside 0-1 or a chat size index that leaves the
// convention-card row range picks the nearest row instead of reading past a
// table.
#include "model/activitytype.h"
#include <wx/gdicmn.h>

struct SizeTableSettings {
    int sizeIndex = 1;      // 0 small, 1 standard
    int chatSizeIndex = 1;  // 1 regular, 2 large (0 possible until the next start)
    int cardFace = 1;       // 0 classic, 1 modern
    int viewMode = 0;       // 0 cards view, any other value diagram view
    int cardSpacing = 15;
    int activityType = ACTIVITY_NONE;   // of the current activity
    wxSize cardSize;        // the card bitmap size at 1x for sizeIndex (Bitmaps::GetCardSize)
};

class SizeTables {
public:
    explicit SizeTables(const SizeTableSettings& settings) : s(settings) {}

    wxSize GetBiddingBoxSize() const;
    wxSize GetEndRoundPanelSize() const;
    wxSize GetInfoPanelSize() const;
    wxSize GetReviewPanelSize() const;
    wxSize GetLobbySLPanelSize() const;
    wxSize GetLobbyPanelSize() const;
    wxSize GetCCChoicePanelSize() const;

    wxSize GetDefaultClientSize() const;
    wxSize GetMinimumClientSize() const;
    wxSize GetDefaultTableSize() const;
    wxSize GetMinimumTableSize() const;

    int GetCardSpacing() const;
    wxSize GetHandPanelSize() const;
    wxSize GetPlayPanelSize() const;
    wxSize GetMinimumLowerAreaSize() const;
    wxSize GetMinimumCommunicationSize() const;

private:
    // SizeIndex as a row, checked and kept in 0-1; `place` names the getter.
    int SizeRow(const char* place) const;
    // Row of the view-style tables: SizeIndex + 2 x CardFace in the cards
    // view, SizeIndex in the diagram view (rows 4 and 5).
    int ViewRow(const char* place) const;
    int CardFace() const;
    bool IsCardsView() const { return s.viewMode == 0; }

    SizeTableSettings s;
};
