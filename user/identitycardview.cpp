/*
 * Shows one convention card as a heading, an owner line and a help text stacked in a vertical
 * sizer. SetConventionCard fills the first two and hides the help; ShowHelp swaps the owner line
 * for the help. Both end with Layout, because showing or hiding a child does not move its
 * neighbours.
 */
#include "user/identitycardview.h"

#include "app/fonts.h"
#include "app/language.h"
#include "controls/labelctrl.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

wxString Tr(const std::string& key)
{
    return language ? language->Tr(key) : wxString::FromUTF8(key);
}

}  // namespace

IdentityCardView::IdentityCardView(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel")
{
    if (fonts)
        SetFont(fonts->GetDefaultFont(wxFONTWEIGHT_NORMAL));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    title = new LabelCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, LabelCtrl::WRAP);
    details = new LabelCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, LabelCtrl::WRAP);
    help = new wxStaticText(this, wxID_STATIC, Tr("FCC_HELP"), wxDefaultPosition, wxDefaultSize,
                            wxALIGN_CENTRE_HORIZONTAL, "staticText");
    sizer->Add(title, 0, wxEXPAND | wxALL, 6);
    sizer->Add(details, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    sizer->Add(help, 0, wxEXPAND | wxALL, 12);
    help->Hide();
    SetSizer(sizer);
}

void IdentityCardView::SetConventionCard(const ConventionCard& shown)
{
    card = shown;
    wxString heading = wxString::FromUTF8(card.name);
    // An empty name gets no marks, so its label stays empty.
    if (card.standard && !heading.empty())
        heading = "\x08" + heading + "\x08";
    title->SetLabel(heading);
    wxString text;
    // The owner appears only for a named card that is not standard; otherwise the line is hidden
    // and takes no room.
    if (!card.name.empty() && !card.owner.empty() && !card.standard)
        text = wxString::FromUTF8(card.owner);
    details->SetLabel(text);
    details->Show(!text.empty());
    help->Hide();
    Layout();
}

void IdentityCardView::ShowHelp()
{
    // The kept card is untouched, so GetConventionCard still returns the last one set.
    details->SetLabel(wxEmptyString);
    details->Hide();
    help->Show();
    Layout();
}
