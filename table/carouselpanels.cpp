/*
 * Shows a carousel's progress in two panels, one with status text and one for the end of a round
 * with its two buttons. Both draw a rounded box in the table's colours and take the user's chair
 * from the controller. The status panel builds its text when OnCarouselChanged is called and
 * paints from that stored text. The end-of-round panel subscribes to its model through
 * SetCarousel; a change leads to UpdateStatus, and button clicks go to the controller.
 */
#include "table/carouselpanels.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/buttonpanel.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/unitlines.h"
#include "controls/wrappedtext.h"
#include "model/clientuser.h"
#include "table/tablecontroller.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CarouselStatusPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(CarouselEndRoundPanel, wxPanel);

namespace {


int UserChair(const TableController* controller)
{
    // Without a controller or a user the result is Chair::NONE, which callers must expect.
    const ClientUser* user = controller ? controller->GetUser() : nullptr;
    return user ? user->chair.GetValue() : Chair::NONE;
}

}  // namespace

// The order of the tests sets the priority: registration states 4 and 1 win over the queue, and
// the queue wins over anyone's readiness. In state 3 a ready user with an unready partner gets the
// wait-for-partner key; in state 2 the same user gets an empty string, which UpdateStatus shows as
// a blank label. A user who is not ready gets the wait-for-you key.
std::string EndRoundStatusKey(const Carousel& carousel, int userChair)
{
    const int reg = carousel.GetRegistrationState();
    if (reg == 4)
        return "CAROUSEL_EOR_PARTNERLEFT";
    if (reg == 1)
        return "CAROUSEL_EOR_WAIT_FOR_PARTNER_REGISTRATION";
    if (carousel.playState == Carousel::kPlayQueued)
        return "CAROUSEL_EOR_WAIT_IN_QUEUE";
    if (carousel.IsUserReady(userChair))
        return reg == 3 && !carousel.IsPartnerReady(userChair) ? "CAROUSEL_EOR_WAIT_FOR_PARTNER" : "";
    return "CAROUSEL_EOR_WAIT_FOR_YOU";
}

// ---- status panel -------------------------------------------------------------------

CarouselStatusPanel::CarouselStatusPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
{
    // wxAutoBufferedPaintDC in OnPaint requires this background style, which leaves the whole
    // background to the paint handler.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style, "panel");
    Bind(wxEVT_PAINT, &CarouselStatusPanel::OnPaint, this);
    UpdateFonts();
}

void CarouselStatusPanel::UpdateFonts()
{
    SetFont(TheFonts().GetSizedFont(1, 400));
    SetBackgroundColour(GetTableHighlightColour());
    SetForegroundColour(GetTableTextColour());
    Refresh();
}

void CarouselStatusPanel::OnCarouselChanged(const Carousel& model)
{
    // Only the address is kept, not a copy. The text is composed here, so a later change in the
    // model is not visible until this method is called again.
    carousel = &model;
    status = wxString::FromUTF8(TheLanguage().GetCarouselRegistrationText(model) + "\n" +
                                TheLanguage().GetCarouselWaitText(model, UserChair(controller)));
    Layout();
    Refresh();
}

void CarouselStatusPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void CarouselStatusPanel::Draw(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // Margin, corners and outline in window units: the toolkit draws them
    // with the display's pixels.
    const int margin = 8;
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    dc.SetPen(wxPen(GetTableBackgroundColour(), 1));
    dc.SetBrush(wxBrush(GetTableHighlightColour()));
    {
        // The inner block ends the life of the UnitLines object before any text is drawn.
        UnitLines lines(dc);
        dc.DrawRoundedRectangle(0, 0, size.x, size.y, 4);
    }
    wxFont bold = GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    dc.SetFont(bold);
    // The header and the body are written in the device context's own text
    // colour; only the pen takes the panel's.
    dc.SetPen(wxPen(GetForegroundColour()));
    dc.DrawText(controlsvc::Text("MSG_CAROUSEL_HEADER_STATUS"), margin, margin);
    dc.SetFont(GetFont());
    WrappedText body(&dc);
    // Takes a margin of 8 off both sides, so a panel 200 wide wraps at 184. The body font is
    // selected before wrapping, and the text starts at 4 * 8 = 32, below the bold header.
    body.width = size.x - 16;
    body.Wrap(status);
    body.Draw(margin, 4 * margin, 0);
}

// ---- end-of-round panel ----------------------------------------------------------------

CarouselEndRoundPanel::CarouselEndRoundPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CarouselEndRoundPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    // UpdateFonts and the label calls below use the child controls without a null check, so the
    // controls must be created first.
    CreateControls();
    UpdateFonts();
    message->SetLabel(wxString());
    newRound->SetLabel(controlsvc::Text("CAROUSEL_EOR_NEW_ROUND"));
    quit->SetLabel(controlsvc::Text("CAROUSEL_EOR_QUIT"));
    Bind(wxEVT_PAINT, &CarouselEndRoundPanel::OnPaint, this);
    return true;
}

void CarouselEndRoundPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(5, 5, 0, wxALL, 5);
    inner = new wxBoxSizer(wxVERTICAL);
    sizer->Add(inner, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);
    const long centred = wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL | LabelCtrl::WRAP;
    message = new LabelCtrl(this, wxID_STATIC, "Message", wxDefaultPosition, wxDefaultSize, centred, "label");
    status = new LabelCtrl(this, wxID_STATIC, "Status", wxDefaultPosition, wxDefaultSize, centred, "label");
    inner->Add(message, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    inner->Add(status, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    // This spacer has the only stretch factor in the outer sizer, so it takes the spare height and
    // pushes both button rows to the bottom.
    sizer->Add(5, 5, 1);
    buttonRow = new wxBoxSizer(wxHORIZONTAL);
    newRound = new ButtonPanel(this, ID_NEW_ROUND, wxDefaultPosition, DipSize(40, 40));
    buttonRow->Add(newRound, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 5);
    sizer->Add(buttonRow, 0, wxALIGN_CENTRE_HORIZONTAL | wxTOP | wxLEFT | wxRIGHT, 10);
    auto* quitRow = new wxBoxSizer(wxHORIZONTAL);
    quit = new ButtonPanel(this, ID_QUIT, wxDefaultPosition, DipSize(40, 40));
    quitRow->Add(quit, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 5);
    sizer->Add(quitRow, 0, wxALIGN_CENTRE_HORIZONTAL | wxTOP | wxLEFT | wxRIGHT, 10);
    sizer->Add(5, 5, 0, wxALL, 5);
    newRound->highlightColour = wxColour(*wxGREEN).ChangeLightness(150);
    quit->highlightColour = wxColour(*wxRED).ChangeLightness(150);
    // Both buttons share one handler, which tells them apart by their window id.
    newRound->Bind(wxEVT_BUTTON, &CarouselEndRoundPanel::OnButton, this);
    quit->Bind(wxEVT_BUTTON, &CarouselEndRoundPanel::OnButton, this);
    SetSizer(sizer);
}

void CarouselEndRoundPanel::SetCarousel(Carousel* model)
{
    // The old subscription is dropped before the pointer changes, so the panel does not stay
    // registered with the former model. Passing null just detaches.
    carouselSubscription.Reset();
    carousel = model;
    if (carousel)
        carouselSubscription = carousel->Subscribe(this);
}

void CarouselEndRoundPanel::UpdateFonts()
{
    const wxFont font = TheFonts().GetSizedFont(1, 400);
    const wxColour highlight = GetTableHighlightColour();
    SetBackgroundColour(highlight);
    const bool large = TheConfig().sizeIndex == 1;
    const wxSize size = large ? DipSize(200, 36) : DipSize(170, 30);
    for (LabelCtrl* label : {message, status}) {
        label->SetFont(font);
        label->SetForegroundColour(GetTableTextColour());
        label->SetBackgroundColour(highlight);
    }
    for (ButtonPanel* button : {newRound, quit}) {
        button->SetFont(font);
        button->SetBackgroundColour(highlight);
        button->SetSize(FromDIP(size));
        // The sizer works from the minimum size, so setting the size alone would not survive the
        // Layout below.
        button->SetMinSize(FromDIP(size));
    }
    Layout();
}

void CarouselEndRoundPanel::OnCarouselChanged(const Carousel& model)
{
    // In registration state 0, or when the user has no seat, the update is skipped and the labels
    // and button keep what they showed before. UpdateStatus reads the model set with SetCarousel,
    // not the argument.
    if (model.GetRegistrationState() != 0 && Chair(UserChair(controller)).isPlayer())
        UpdateStatus();
}

void CarouselEndRoundPanel::UpdateStatus()
{
    if (!carousel)
        return;
    const int chair = UserChair(controller);
    const int reg = carousel->GetRegistrationState();
    const std::string statusKey = EndRoundStatusKey(*carousel, chair);
    status->SetLabel(statusKey.empty() ? wxString() : controlsvc::Text(statusKey.c_str()));
    const bool userReady = carousel->IsUserReady(chair);
    // The end-of-round prompt appears only while the user still has to answer. Once he is ready,
    // or in state 4, the general registration text takes its place.
    if (carousel->IsRoundFinished() && !userReady && reg != 4)
        message->SetLabel(controlsvc::Text("CAROUSEL_EOR_MESSAGE"));
    else
        message->SetLabel(wxString::FromUTF8(TheLanguage().GetCarouselRegistrationText(*carousel)));
    // In state 4 the button stays hidden even after a finished round, which leaves only the quit
    // button.
    newRound->Show(carousel->IsRoundFinished() && reg != 4);
    // The highlight mirrors the user's readiness, and OnButton reads it back to decide what a
    // click means. It is a plain field, so the repaint has to be requested separately.
    newRound->highlighted = userReady;
    newRound->Refresh();
    // Hidden items take no room in a sizer, so showing or hiding the button calls for a new
    // layout.
    Layout();
}

void CarouselEndRoundPanel::OnButton(wxCommandEvent& event)
{
    if (controller) {
        // The new-round button is a toggle: unhighlighted, a click sends ready true; highlighted,
        // it sends false. The highlight itself is not changed here but follows when UpdateStatus
        // next runs.
        if (event.GetId() == ID_QUIT)
            controller->SetCarouselQuit(true);
        else if (event.GetId() == ID_NEW_ROUND)
            controller->SetCarouselReady(!newRound->highlighted);
    }
    event.Skip();
}

wxString CarouselEndRoundPanel::GetMessage() const
{
    return message->GetLabel();
}

wxString CarouselEndRoundPanel::GetStatus() const
{
    return status->GetLabel();
}

void CarouselEndRoundPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Filling with the parent's colour first keeps the corners outside the rounded box from
    // standing out.
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    dc.SetPen(wxPen(GetTableBackgroundColour(), 1));
    dc.SetBrush(wxBrush(GetTableHighlightColour()));
    UnitLines lines(dc);
    dc.DrawRoundedRectangle(wxPoint(0, 0), GetClientSize(), 4);
}
