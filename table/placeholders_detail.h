#pragma once
// Stand-in for the detail page of a played board (hands, auction, play and
// links), until its own issue brings the real panel under the same name and
// calls. It shows the board number, the players and the contract of the
// game it is given, and keeps the calls the board-results window makes.
#include <wx/panel.h>

class CHistory;
class LabelCtrl;

class GameDetailPanel : public wxPanel {
public:
    GameDetailPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // update: the same game again with changed values.
    void ShowGame(const CHistory* game, bool update);
    void Clear();
    void UpdateFonts();

    const CHistory* GetGame() const { return game; }
    int showCount = 0;

private:
    const CHistory* game = nullptr;
    LabelCtrl* text = nullptr;
};
