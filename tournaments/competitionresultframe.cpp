/*
 * Shows two competition result pages in a notebook inside a small tool window. Construction makes
 * the controls, applies fonts and texts and then restores the saved geometry; the competitions
 * arrive later, through SetHost. The frame owns the host while the pages keep plain pointers to
 * it, which is why the destructor takes these back first. UpdateGUI and UpdateTexts work on the
 * existing controls and can be run again when fonts or language change.
 */
#include "tournaments/competitionresultframe.h"

#include "app/dip.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "model/competition.h"
#include "tournaments/competitionresulthost.h"
#include "tournaments/competitionresultpanel.h"
#include "controls/placement.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(CompetitionResultFrame, wxFrame);

CompetitionResultFrame::CompetitionResultFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long style)
{
    // A style of 0, the default argument, selects this set: a resizable tool window without a
    // taskbar entry.
    if (!style)
        style = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW |
                wxFRAME_NO_TASKBAR;
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    // Has to come first: UpdateGUI and UpdateTexts use the notebook, the pages and the check box
    // without testing for null.
    CreateControls();
    UpdateGUI();
    UpdateTexts();
    TakeParentIcons();
    SetName("CompetitionResultFrame");
    const bool restored = RestoreGeometry();
    SetMinSize(DipSize(380, 200));
    if (GetSize().GetWidth() < 380)
        SetSize(wxSize(380, GetSize().GetHeight()));
    // Centring waits until the minimum size has been applied, so that it works with the final
    // size; a restored position is left alone.
    if (!restored)
        CentreOnOwnerBelowMenus(this);
    SetCloseKey(WXK_F8, ID_CLOSE);

    BindSatelliteEvents();
}

CompetitionResultFrame::~CompetitionResultFrame()
{
    // The pages go with the frame's children, after the host: they must not
    // reach it any more.
    pairsPage->SetHost(nullptr);
    butlerPage->SetHost(nullptr);
}

// Takes ownership of the host. A null host is accepted: the pages then get no host and observe no
// competition.
void CompetitionResultFrame::SetHost(std::unique_ptr<CompetitionResultHost> services)
{
    host = std::move(services);
    pairsPage->SetHost(host.get());
    butlerPage->SetHost(host.get());
    pairsPage->Observe(host ? host->GetCompetition(Competition::kPairs) : nullptr);
    butlerPage->Observe(host ? host->GetCompetition(Competition::kButler) : nullptr);
    FloatOnMainWindow(false);
}

SatelliteHost* CompetitionResultFrame::GetSatelliteHost()
{
    return host.get();
}

void CompetitionResultFrame::CreateControls()
{
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                              "panel");
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);

    notebook = new wxNotebook(panel, ID_NOTEBOOK, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "notebook");
    sizer->Add(notebook, 1, wxEXPAND | wxALL, 5);
    pairsPage = new CompetitionResultPanel(notebook, ID_PAIRS, wxDefaultPosition, wxDefaultSize,
                                           wxTAB_TRAVERSAL | wxBORDER_SIMPLE);
    // The order of the AddPage calls must match the Page enum, pairs 0 and Butler 1, because
    // UpdateTexts addresses the tabs by these numbers. The titles given here last only until then.
    notebook->AddPage(pairsPage, "&Pairs", false);
    butlerPage = new CompetitionResultPanel(notebook, ID_BUTLER, wxDefaultPosition, DipSize(100, 100),
                                            wxTAB_TRAVERSAL | wxBORDER_SIMPLE);
    notebook->AddPage(butlerPage, "&Butler", false);

    auto* close = new wxButton(panel, ID_CLOSE, "&Close", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "button");
    // Never seen by the user; the constructor ties F8 to this button's id.
    close->Hide();
    sizer->Add(close, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Not added to a sizer, so Layout does not move it; UpdateGUI positions it through
    // PlaceTopCheckBox.
    auto* topCheck = new wxCheckBox(panel, ID_TOP, "&Top", wxPoint(300, 9), wxDefaultSize, 0, wxDefaultValidator,
                                    "check");
    topCheck->SetValue(false);
    SetTopCheckBox(topCheck, TopPlace::CORNER);

    // Set during construction, and so before SetHost can give the pages anything to show.
    pairsPage->kind = Competition::kPairs;
    butlerPage->kind = Competition::kButler;
}

void CompetitionResultFrame::UpdateTexts()
{
    SetTitle(Tr("FCOMPETITIONRESULT_TITLE"));
    // GTK's notebook tabs show no mnemonics: the markers would stand as they are.
    auto page = [](const std::string& key) { return wxString::FromUTF8(StripAmpersands(Tr(key).utf8_string())); };
    notebook->SetPageText(PAGE_PAIRS, page("FCOMPETITIONRESULT_TAB1"));
    notebook->SetPageText(PAGE_BUTLER, page("FCOMPETITIONRESULT_TAB2"));
}

void CompetitionResultFrame::UpdateGUI()
{
    Err::Guard("CompetitionResultFrame::UpdateGUI()", [&] {
        pairsPage->UpdateFonts();
        butlerPage->UpdateFonts();
        const wxFont font = TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL);
        notebook->SetFont(font);
        GetTopCheckBox()->SetFont(font);
        SetFont(font);
        // Placed after its font is set, since the font determines how large the check box is.
        PlaceTopCheckBox();
        Refresh();
        Layout();
    });
}
