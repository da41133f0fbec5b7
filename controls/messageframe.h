#pragma once
// MessageFrame: a modeless message window for questions that must not block
// the event loop. It shows one text with any of OK, Yes, No and Cancel (as
// MessageDialog does) and, whenever it closes, calls its callback once with
// the pressed button's flag (wxCANCEL 16 when no button was pressed since it
// got its last message). With `keepOnClose` set, closing only hides it so
// that the owner can give it a new message and show it again; otherwise the
// first close destroys it. It stays hidden until the owner shows it.
#include "controls/messagebuttons.h"

#include <wx/frame.h>

#include <functional>

class LabelCtrl;
class wxButton;
class wxPanel;

class MessageFrame : public wxFrame {
public:
    enum { ID_FRAME = 10000, ID_PANEL = 10001 };

    MessageFrame(wxWindow* parent, const wxString& text, const wxString& caption,
                 int buttons = wxOK, int defaultButtons = wxOK | wxYES);

    // A new message; the width stays, the height follows the wrapped text.
    void SetMessage(const wxString& text, const wxString& caption, int buttons, int defaultButtons);
    void SetCallback(std::function<void(int)> newCallback) { callback = std::move(newCallback); }

    int GetResult() const { return result; }
    LabelCtrl* GetLabelCtrl() const { return label; }
    wxButton* GetButton(int flag) const;

    bool keepOnClose = false;

private:
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxPanel* panel = nullptr;
    LabelCtrl* label = nullptr;
    MessageButtons buttonRow;
    std::function<void(int)> callback;
    int result = wxCANCEL;

    wxDECLARE_CLASS(MessageFrame);
    wxDECLARE_EVENT_TABLE();
};
