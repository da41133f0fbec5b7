#include "table/biddingboxframe.h"

#include "app/config.h"
#include "app/language.h"

#include <wx/button.h>
#include <wx/validate.h>
#include <wx/panel.h>
#include <wx/sizer.h>

BiddingBoxFrame::BiddingBoxFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, "BiddingBoxFrame")
{
    auto* panel = new wxPanel(this, wxID_ANY);
    auto* grid = new wxGridSizer(8, 5, 2, 2);
    auto add = [&](int code) {
        const Bid call(code);
        const std::string text = language ? language->GetBidText(call, false) : call.ToString();
        auto* button = new wxButton(panel, wxID_ANY, wxString::FromUTF8(text), wxDefaultPosition, wxDefaultSize,
                                    wxBU_EXACTFIT, wxDefaultValidator, call.ToString());
        button->Bind(wxEVT_BUTTON, [this, code](wxCommandEvent&) { OnButton(code); });
        buttons[code] = button;
        grid->Add(button, 0, wxEXPAND);
    };
    for (int level = 1; level <= 7; ++level)
        for (int strain = 1; strain <= 5; ++strain)
            add(level * 10 + strain);
    add(Bid::CODE_PASS);
    add(Bid::CODE_DOUBLE);
    add(Bid::CODE_REDOUBLE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxEXPAND | wxALL, 4);
    panel->SetSizer(sizer);
    UpdateSizes();
}

wxButton* BiddingBoxFrame::GetButton(int code) const
{
    auto found = buttons.find(code);
    return found == buttons.end() ? nullptr : found->second;
}

void BiddingBoxFrame::Prepare(const Bid& defaultCall, const Bid& contract, bool doubleAllowed, bool redoubleAllowed,
                              bool enable, bool pause)
{
    jumpPause = pause;
    defaultCode = defaultCall.GetCode();
    for (auto& [code, button] : buttons) {
        const Bid call(code);
        bool allowed = enable;
        if (call.IsBid())
            allowed = allowed && (!contract.IsBid() || call > contract);
        else if (call.IsDouble())
            allowed = allowed && doubleAllowed;
        else if (call.IsRedouble())
            allowed = allowed && redoubleAllowed;
        button->Enable(allowed);
    }
    if (wxButton* preferred = GetButton(defaultCode)) {
        preferred->SetDefault();
        preferred->SetFocus();
    }
}

void BiddingBoxFrame::UpdateSizes()
{
    if (config)
        SetClientSize(FromDIP(config->GetBiddingBoxSize()));
    Layout();
}

void BiddingBoxFrame::OnButton(int code)
{
    if (onCall)
        onCall(Bid(code));
}
