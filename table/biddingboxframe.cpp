/*
 * Runs the window in which a call is selected, explained and sent. Prepare sets up the grid and
 * the countdown for a turn; the grid then reports selections and double clicks back through
 * OnBidSelected and OnBidConfirmed. Changes of the call, the text or the countdown lead to
 * UpdateButtons. Both buttons and a double click end in Bid, which hands the call to the onCall
 * handler and closes the box. OnClose turns that close into hiding, so the same window, with its
 * timer and handlers, serves the next turn.
 */
#include "table/biddingboxframe.h"

#include "app/config.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/windowgeometry.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "controls/textctrl.h"
#include "table/bidpanel.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <exception>
#include <iterator>

wxIMPLEMENT_CLASS(BiddingBoxFrame, wxFrame);

BiddingBoxFrame::BiddingBoxFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    SetFont(TheFonts().GetDefaultFont(400));
    Create(parent, id, title, pos, size, style, "frame");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(parent))
        SetIcons(top->GetIcons());
    SetName("BiddingBoxFrameX");
    UpdateTexts();
    if (!TheConfig().LoadSizeAndPosition(this)) {
        ApplyConfiguredSize();
        placeAtFirstShow = true;
    }
    okButton->Disable();
    alertButton->Disable();
    grid->SetCallback(this);
    Bind(wxEVT_MOVE, &BiddingBoxFrame::OnMove, this);
    Bind(wxEVT_SIZE, &BiddingBoxFrame::OnSize, this);
    Bind(wxEVT_CLOSE_WINDOW, &BiddingBoxFrame::OnClose, this);
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown() || !placeOnceShown)
            return;
        // Cleared first, so that later showings leave the box where the user has put it. The move
        // waits for the event loop, and by then the box may be hidden again, hence the second look
        // at IsShown.
        placeOnceShown = false;
        CallAfter([this] {
            if (IsShown())
                MoveOnDesktop(this, firstPlace);
        });
    });
    Bind(wxEVT_CHAR_HOOK, &BiddingBoxFrame::OnCharHook, this);
    Bind(wxEVT_BUTTON, &BiddingBoxFrame::OnOK, this, ID_OK);
    Bind(wxEVT_BUTTON, &BiddingBoxFrame::OnAlert, this, ID_OK_ALERT);
    // Moves and resizes handled before this point are not saved, so building the box cannot
    // overwrite the stored geometry.
    ready = true;
}

BiddingBoxFrame::~BiddingBoxFrame()
{
    // Ends the ticks before the members and the window that receives them are torn down.
    if (timer)
        timer->Stop();
}

void BiddingBoxFrame::CreateControls()
{
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    outer->Add(panel, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);

    grid = new BiddingBoxPanel();
    grid->Create(panel, ID_GRID, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE | wxWANTS_CHARS);
    column->Add(grid, 1, wxEXPAND);

    auto* explainRow = new wxBoxSizer(wxHORIZONTAL);
    caption = new wxStaticText(panel, wxID_STATIC, "Explain:");
    explainRow->Add(caption, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    explanation = new TextCtrl(panel, ID_EXPLANATION, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "text");
    explanation->SetMaxLength(255);
    explanation->Bind(wxEVT_TEXT, &BiddingBoxFrame::OnTextChanged, this);
    // A click into the explanation gives it the keyboard. Without this the
    // keyboard stays with the grid's cell once that has it (seen under a
    // window manager): the typed explanation went to the grid.
    explanation->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        if (wxWindow::FindFocus() != explanation)
            explanation->SetFocus();
        // Passed on so that the text control still handles the click itself, such as placing the
        // caret.
        event.Skip();
    });
    explainRow->Add(explanation, 1, wxEXPAND | wxALL, 5);
    column->Add(explainRow, 0, wxEXPAND);

    buttonRow = new wxBoxSizer(wxHORIZONTAL);
    okButton = new wxButton(panel, ID_OK, "&OK", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    alertButton = new wxButton(panel, ID_OK_ALERT, "OK + &Alert", wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "button");
    buttonRow->Add(okButton, 1, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    buttonRow->Add(alertButton, 1, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    column->Add(buttonRow, 0, wxEXPAND);
    okButton->SetDefault();

    panel->SetSizer(column);
    SetSizer(outer);
}

void BiddingBoxFrame::UpdateTexts()
{
    SetTitle(controlsvc::Text("FBIDDINGBOX_TITLE"));
    alertButton->SetLabel(controlsvc::Text("BUTTON_OK_ALERT"));
    caption->SetLabel(controlsvc::Text("FBIDDINGBOX_MEANING"));
    // The OK label depends on the countdown, so it is set there and not here. The new labels can
    // differ in width, so the layout follows last.
    UpdateButtons();
    Layout();
}

wxPoint BiddingBoxFrame::DefaultPosition(const wxRect& main, const wxSize& box)
{
    // A main window at (0, 0) of 1000 x 800 and a box of 300 x 400 give (690, 390). Nothing is
    // clamped: a box larger than the main window starts to the left of it or above it.
    return wxPoint(main.x + main.width - box.x - 10, main.y + main.height - box.y - 10);
}

void BiddingBoxFrame::ApplyConfiguredSize()
{
    SetSize(FromDIP(TheConfig().GetBiddingBoxSize()));
    SetFont(TheFonts().GetSizedFont(1, 400));
    // The layouts are run by hand because setting the size the box already has brings no size
    // event, although the font may have changed.
    buttonRow->Layout();
    Layout();
    grid->DoLayout();
    Refresh();
}

bool BiddingBoxFrame::Show(bool show)
{
    if (show && placeAtFirstShow) {
        placeAtFirstShow = false;
        if (wxWindow* main = GetParent()) {
            firstPlace = DefaultPosition(main->GetScreenRect(), GetSize());
            Move(firstPlace);
            // The toolkit loses a place given before the desktop has framed
            // the window when its configuration (the frame's extents) comes
            // first: the desktop shows it where it was made, in the screen's
            // corner. Once shown it is moved there again.
            placeOnceShown = true;
        }
    }
    return wxFrame::Show(show);
}

void BiddingBoxFrame::UpdateSize()
{
    ApplyConfiguredSize();
}

// ---- preparing and the buttons ----------------------------------------------------

void BiddingBoxFrame::Prepare(const ::Bid& defaultCall, const ::Bid& contract, bool canDouble, bool canRedouble,
                              bool required, bool afterJump)
{
    explanationRequired = required;
    // Set before the grid is prepared, because the grid selects the default call and reports it
    // through OnBidSelected. That replaces the current call and also runs the selection watcher,
    // so the watcher hears of the default call as well as of the user's choices. The explanation
    // text is left untouched.
    current = defaultCall;
    defaultCode = defaultCall.GetCode();
    grid->Prepare(defaultCall, contract, canDouble, canRedouble);
    grid->Refresh(false);
    const int delay = TheSession().biddingDelay;
    if (afterJump && delay > 0) {
        if (!timer) {
            // Made and bound once, then reused: binding again on each turn would have every tick
            // handled several times and the countdown run too fast.
            timer = std::make_unique<wxTimer>(this);
            Bind(wxEVT_TIMER, &BiddingBoxFrame::OnTimer, this, timer->GetId());
        } else {
            timer->Stop();
        }
        countdown = delay;
        timer->Start(1000, wxTIMER_CONTINUOUS);
    } else {
        // A timer still running from an earlier turn is not stopped here; its next tick finds zero
        // and stops it.
        countdown = 0;
    }
    // Needed although selecting the default call has already updated the buttons, since that
    // happened with the countdown of the previous turn.
    UpdateButtons();
}

void BiddingBoxFrame::UpdateButtons()
{
    // The state follows from the current call, the seconds left and whether the explanation is
    // empty, so this method has to run after a change to one of them.
    const BiddingButtons state = ComputeBiddingButtons(current, countdown, explanation->IsEmpty());
    okButton->Enable(state.okEnabled);
    alertButton->Enable(state.alertEnabled);
    const wxString label = state.stopSeconds > 0
                               ? wxString::FromUTF8(TheLanguage().Get("BUTTON_OK_STOP", std::to_string(state.stopSeconds)))
                               : controlsvc::Text("BUTTON_OK");
    // This runs on each keystroke and tick, so an unchanged label is not set again.
    if (okButton->GetLabel() != label)
        okButton->SetLabel(label);
    if (state.alertIsDefault)
        alertButton->SetDefault();
    else
        okButton->SetDefault();
}

void BiddingBoxFrame::OnTimer(wxTimerEvent&)
{
    // With a delay of 5 the first five ticks bring the countdown to 0, and the fifth already
    // updates the buttons with it. The sixth only stops the timer, so IsCountdownRunning stays
    // true for about a second longer than the countdown blocks sending.
    if (countdown > 0)
        --countdown;
    else if (timer)
        timer->Stop();
    UpdateButtons();
}

void BiddingBoxFrame::OnTextChanged(wxCommandEvent& event)
{
    UpdateButtons();
    event.Skip();
}

// ---- choosing and sending -------------------------------------------------------------

void BiddingBoxFrame::OnBidSelected(const ::Bid& call)
{
    // The call is an empty one when the grid has cleared its selection.
    current = call;
    UpdateButtons();
    if (onSelected)
        onSelected();
}

void BiddingBoxFrame::OnBidConfirmed(const ::Bid& call)
{
    current = call;
    UpdateButtons();
    // A double click sends unalerted unless there is an explanation.
    Bid(!explanation->IsEmpty());
}

void BiddingBoxFrame::Bid(bool alert)
{
    Err::Guard("BiddingBoxFrame::Bid(bool)", [&] {
        // A double click gets here without passing through the buttons, so their disabled state
        // alone would not hold it back during the countdown.
        if (countdown > 0)
            return;
        // What counts is the grid's selection, not the call passed to OnBidConfirmed. With no cell
        // selected the grid returns an empty call and nothing is sent.
        current = grid->GetSelectedBid();
        if (!current.IsValid())
            return;
        current.alerted = alert;
        current.explanation = explanation->GetValue().utf8_string();
        if (onCall)
            onCall(current);
        // ChangeValue sends no text event, so OnTextChanged does not run; the next Prepare sets
        // the buttons for the emptied text. The handler has to be called before this only in the
        // sense that the call already carries its own copy of the explanation.
        explanation->ChangeValue(wxString());
        // Without force the close event can be vetoed, and OnClose then hides the box. Close(true)
        // would destroy it.
        Close(false);
    });
}

void BiddingBoxFrame::OnOK(wxCommandEvent&)
{
    Bid(false);
}

void BiddingBoxFrame::OnAlert(wxCommandEvent&)
{
    // Nothing is sent in this case: the box stays open with the keyboard in the explanation, ready
    // for the missing text.
    if (explanationRequired && explanation->IsEmpty()) {
        MessageDialog::Show(controlsvc::Text("FBIDDINGBOX_NOALERT_WARNING"), controlsvc::Text("STR_ALERT"), this, wxOK, 6);
        explanation->SetFocus();
        return;
    }
    Bid(true);
}

// ---- window ---------------------------------------------------------------------------

void BiddingBoxFrame::OnCharHook(wxKeyEvent& event)
{
    // The toolkit's own order would lead Tab through the grid's cells one by
    // one and past the explanation.
    const int modifiers = event.GetModifiers();
    // Other keys, and Tab with Ctrl or Alt, go on to the focused control and the toolkit.
    if (event.GetKeyCode() != WXK_TAB || (modifiers != wxMOD_NONE && modifiers != wxMOD_SHIFT)) {
        event.Skip();
        return;
    }
    wxWindow* const order[] = {grid, explanation, okButton, alertButton};
    const int count = static_cast<int>(std::size(order));
    wxWindow* focus = FindFocus();
    // A focused cell counts as the grid, so Tab leaves the grid in one step.
    if (focus && focus->GetParent() == grid)
        focus = grid;
    const auto found = std::find(std::begin(order), std::end(order), focus);
    const bool back = modifiers == wxMOD_SHIFT;
    // From outside the four (the box itself), Tab starts at the grid and
    // Shift+Tab at the last button.
    int at = found != std::end(order) ? static_cast<int>(found - std::begin(order)) : back ? 0 : count - 1;
    // Going back one place is going forward three of four, which keeps the index from turning
    // negative: Shift+Tab from the grid gives (0 + 3) % 4 = 3, OK + Alert. Tab from the
    // explanation (1) tries OK (2) and, if that is disabled, moves on to 3. The fourth try is the
    // starting control itself.
    const int step = back ? count - 1 : 1;
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step) % count;
        if (order[at]->IsShown() && order[at]->IsEnabled()) {
            order[at]->SetFocus();
            return;
        }
    }
}

void BiddingBoxFrame::OnMove(wxMoveEvent& event)
{
    if (ready)
        TheConfig().SaveWindowSizeAndPosition(this);
    event.Skip();
}

void BiddingBoxFrame::OnSize(wxSizeEvent& event)
{
    if (ready)
        TheConfig().SaveWindowSizeAndPosition(this);
    // Passed on because the frame's default size handling lays out the controls.
    event.Skip();
}

void BiddingBoxFrame::OnClose(wxCloseEvent& event)
{
    // A close that cannot be vetoed, such as Close(true), really ends the window.
    if (!event.CanVeto()) {
        Destroy();
        return;
    }
    // The box is never destroyed this way; it stays where it is while the
    // main window is minimised.
    wxWindow* main = GetParent();
    auto* top = dynamic_cast<wxTopLevelWindow*>(main);
    if (!top || !top->IsIconized())
        Hide();
    // Tells the caller of Close that the window still exists; Close then returns false.
    event.Veto();
}
