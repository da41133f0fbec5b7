#pragma once
// CompetitionResultFrame: the satellite window with the user's own
// competition results, one notebook page per scoring kind ("Match Points"
// for pairs, "Butler"), each a CompetitionResultPanel that follows its
// competition of the message receiver.
//
// The main window makes it once, hidden, hands it its host (which gives the
// pages their competitions and the command sender) and shows it from its
// menu (F8). F8, the hidden Close button and a refusable close only hide it
// (not while the main window is minimised); it saves its size and position
// on every move and resize, and "&Top" keeps it above the main window.
#include "app/dip.h"

#include <wx/frame.h>

#include <memory>

class CompetitionResultHost;
class CompetitionResultPanel;
class wxCheckBox;
class wxNotebook;

class CompetitionResultFrame : public wxFrame {
public:
    enum {
        ID_FRAME = 10158,
        ID_PANEL = 10064,
        ID_NOTEBOOK = 10059,
        ID_PAIRS = 10061,
        ID_BUTLER = 10062,
        ID_TOP = 10060,
        ID_CLOSE = 5001,
    };
    enum Page { PAGE_PAIRS = 0, PAGE_BUTLER = 1 };

    CompetitionResultFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(340, 500),
                           long style = 0);
    ~CompetitionResultFrame() override;

    // Gives the pages their competitions and the command sender.
    void SetHost(std::unique_ptr<CompetitionResultHost> host);

    void UpdateGUI();
    void UpdateTexts();

    wxNotebook* GetNotebook() const { return notebook; }
    CompetitionResultPanel* GetPairsPage() const { return pairsPage; }
    CompetitionResultPanel* GetButlerPage() const { return butlerPage; }
    wxCheckBox* GetTopCheckBox() const { return topCheck; }

private:
    void CreateControls();
    void PlaceTopCheckBox();

    void OnMove(wxMoveEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnTopChecked(wxCommandEvent& event);

    std::unique_ptr<CompetitionResultHost> host;
    wxNotebook* notebook = nullptr;
    CompetitionResultPanel* pairsPage = nullptr;
    CompetitionResultPanel* butlerPage = nullptr;
    wxCheckBox* topCheck = nullptr;

    wxDECLARE_CLASS(CompetitionResultFrame);
};
