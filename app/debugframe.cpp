#include "app/debugframe.h"

#include "app/core.h"
#include "app/showntext.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(DebugFrame, wxFrame);

wxBEGIN_EVENT_TABLE(DebugFrame, wxFrame)
    EVT_CLOSE(DebugFrame::OnClose)
wxEND_EVENT_TABLE()

DebugFrame::DebugFrame() = default;

DebugFrame::DebugFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

DebugFrame::~DebugFrame()
{
    if (core && core->debugFrame == this)
        core->debugFrame = nullptr;
}

bool DebugFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                        const wxSize& size, long style)
{
    if (!wxFrame::Create(parent, id, title, pos, size, style, "DebugFrame"))
        return false;
    text_ = new wxTextCtrl(this, ID_TEXT, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_READONLY | wxBORDER_NONE, wxDefaultValidator, "text");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text_, 1, wxEXPAND);
    SetSizer(sizer);
    return true;
}

void DebugFrame::Append(const wxString& text)
{
    if (!text_)
        return;
    // A line may carry a whole receive buffer from the server; the text
    // control lays out a line of that size for minutes. The window shows it
    // cut to a message's length, as the other views do.
    text_->AppendText(ShownMessage(text) + "\n");
}

bool DebugFrame::Show(bool show)
{
    if (show && text_)
        text_->ShowPosition(text_->GetLastPosition());
    return wxFrame::Show(show);
}

void DebugFrame::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto()) {
        event.Veto();
        Hide();
        return;
    }
    Destroy();
}
