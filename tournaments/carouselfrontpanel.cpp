/*
 * Builds a panel of title, wrapped description, link and two registration buttons, and passes
 * clicks on. Create makes the controls first, then UpdateFonts and SetTexts fill them in; both use
 * the controls without a check, so neither may run before Create. Each ends by fitting the buttons
 * and laying out again, since fonts and labels both change the room needed. A button click ends in
 * the installed handler, and a link click in the browser if the address passes the check.
 */
#include "tournaments/carouselfrontpanel.h"

#include "app/closeonexec.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/buttonpanel.h"
#include "controls/frontpanelframe.h"
#include "controls/labelctrl.h"
#include "protocol/webaddress.h"

#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CarouselFrontPanel, wxPanel);

namespace {

// Without a window the toolkit's normal font is the base and the offset is not applied; a weight
// of 700 or more gives bold, a lower one such as 400 gives normal.
wxFont Relative(const wxWindow* window, int offset, int weight)
{
    if (window)
        return TheFonts().GetRelativeFont(window, offset, weight);
    wxFont font = window ? window->GetFont() : *wxNORMAL_FONT;
    font.SetWeight(weight >= 700 ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    return font;
}

}  // namespace

CarouselFrontPanel::CarouselFrontPanel() = default;

CarouselFrontPanel::CarouselFrontPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
{
    Create(parent, id, pos, size, style);
}

bool CarouselFrontPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // Framed like the activity's front panel beside it.
    UseFrontPanelFrame(*this);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    // The panel takes its size here, from the controls' first sizes and labels; later changes only
    // lay out again inside it.
    if (GetSizer())
        GetSizer()->Fit(this);
    UpdateFonts();
    SetTexts();
    return true;
}

void CarouselFrontPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    title = new wxStaticText(this, wxID_STATIC, "Tarvelo", wxDefaultPosition, DipSize(480, -1), wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(title, 0, wxEXPAND | wxALL, 10);
    description = new LabelCtrl(this, wxID_STATIC, wxEmptyString, wxDefaultPosition, DipSize(480, 100), 0);
    description->wrap = true;
    sizer->Add(description, 1, wxEXPAND | wxALL, 10);
    // The address stays empty until SetTexts sets it. The toolkit's link control wants a label or
    // an address when it is made, so the label here must not be empty as well.
    link = new wxHyperlinkCtrl(this, ID_LINK, "For more information, click here.", wxEmptyString, wxDefaultPosition,
                               wxDefaultSize, wxHL_DEFAULT_STYLE, "hyperlink");
    sizer->Add(link, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 8);
    withPartner = new ButtonPanel(this, ID_WITH_PARTNER, wxDefaultPosition, DipSize(140, 50));
    withoutPartner = new ButtonPanel(this, ID_WITHOUT_PARTNER, wxDefaultPosition, DipSize(140, 50));
    row->Add(withPartner, 0, wxALIGN_CENTER_VERTICAL | wxALL | wxFIXED_MINSIZE, 5);
    row->Add(withoutPartner, 0, wxALIGN_CENTER_VERTICAL | wxALL | wxFIXED_MINSIZE, 5);
    // Both buttons share one handler, which tells them apart by the event.
    withPartner->Bind(wxEVT_BUTTON, &CarouselFrontPanel::OnRegister, this);
    withoutPartner->Bind(wxEVT_BUTTON, &CarouselFrontPanel::OnRegister, this);
    link->Bind(wxEVT_HYPERLINK, &CarouselFrontPanel::OnLink, this);
}

ButtonPanel* CarouselFrontPanel::GetButton(int id) const
{
    return id == ID_WITH_PARTNER ? withPartner : id == ID_WITHOUT_PARTNER ? withoutPartner : nullptr;
}

void CarouselFrontPanel::SetTexts()
{
    title->SetLabel(Tr("FCAROUSEL_TITLE"));
    description->SetLabel(Tr("CAROUSEL_DESCRIPTION"));
    withoutPartner->SetLabel(Tr("BUTTON_REGISTER_WITHOUT_PARTNER"));
    withPartner->SetLabel(Tr("BUTTON_REGISTER_WITH_PARTNER"));
    // The address comes from the language texts like the label does, so it can differ by language;
    // OnLink checks it at each click.
    link->SetURL(Tr("CAROUSEL_INFORMATION_HYPERLINK"));
    link->SetLabel(Tr("CAROUSEL_INFORMATION_HYPERLINK_DESC"));
    FitButtons();
    Layout();
}

// Fonts are derived from the parent's and the backgrounds copied from this panel, so this has to
// run again after either changes.
void CarouselFrontPanel::UpdateFonts()
{
    description->SetBackgroundColour(GetBackgroundColour());
    withPartner->SetBackgroundColour(GetBackgroundColour());
    withoutPartner->SetBackgroundColour(GetBackgroundColour());
    title->SetFont(Relative(GetParent(), 4, 700));
    description->SetFont(Relative(GetParent(), 0, 400));
    link->SetFont(Relative(GetParent(), 0, 400));
    withPartner->SetFont(Relative(GetParent(), 0, 700));
    withoutPartner->SetFont(Relative(GetParent(), 0, 700));
    FitButtons();
    Layout();
}

// Reads the size setting on each call, so a changed setting takes effect at the next SetTexts or
// UpdateFonts. Index 1 asks for a width of 160, any other for 140, both with a height of 50.
void CarouselFrontPanel::FitButtons()
{
    // The size of the size setting, grown where a label would not show whole.
    const wxSize buttonSize = FromDIP(TheConfig().sizeIndex == 1 ? DipSize(160, 50) : DipSize(140, 50));
    FitButtonLabels({withPartner, withoutPartner}, buttonSize);
}

void CarouselFrontPanel::OnRegister(wxCommandEvent& event)
{
    // The sending object or the id is enough to mean with a partner; anything else counts as
    // without. Until a handler is installed a click does nothing.
    if (registerHandler)
        registerHandler(event.GetEventObject() == withPartner || event.GetId() == ID_WITH_PARTNER);
}

// The event is not skipped, so it counts as handled and the link control does not open the address
// itself. Calling Skip here would let an address that fails the check reach the browser.
void CarouselFrontPanel::OnLink(wxHyperlinkEvent& event)
{
    // Only a web page is ever opened.
    const std::string address = event.GetURL().utf8_string();
    if (IsWebAddress(address)) {
        // The browser started inherits none of the program's descriptors.
        CloseOnExec();
        wxLaunchDefaultBrowser(event.GetURL());
    }
}
