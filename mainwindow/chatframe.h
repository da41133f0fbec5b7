#pragma once
// ChatFrame: the private chat window with one partner (window name
// "Chat<partner>"), holding a ChatPanel: the "Message:" row with the input
// and the "&Top" box above the conversation. Wherever the user clicks in
// the window, and after a tick of "&Top", the keys go into the input. The chat handler creates,
// places, fills, hides and closes these windows; a line typed here goes to
// the partner as a private chat line and shows when the server echoes it.
#include "app/dip.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>

class ChatTextCtrl;
class RichTextCtrl;
class wxCheckBox;
class wxStaticText;
class wxTextUrlEvent;

class ChatPanel : public wxPanel {
public:
    enum { ID_PANEL = 10246, ID_TOP = 10060 };

    ChatPanel() = default;
    ChatPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Sends the input's text to the partner (nothing when it is blank).
    void Send();
    // A key pressed in another window, as it would act in the input: Enter
    // sends, Backspace takes back the last character (or the selection),
    // a character is typed at the end; anything else (a key with Ctrl or
    // Alt, one that types nothing) does nothing: Types() is false for it.
    void TypeKey(const wxKeyEvent& event);
    static bool Types(const wxKeyEvent& event);

    ChatTextCtrl* GetInput() const { return input; }
    RichTextCtrl* GetOutput() const { return output; }
    wxCheckBox* GetTopBox() const { return topBox; }
    void SetPartnerName(const wxString& name) { partnerName = name; }
    const wxString& GetPartnerName() const { return partnerName; }

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnTextUrl(wxTextUrlEvent& event);

    wxStaticText* label = nullptr;
    ChatTextCtrl* input = nullptr;
    wxCheckBox* topBox = nullptr;
    RichTextCtrl* output = nullptr;
    wxString partnerName;
    // A key pressed in the output whose character goes to the input.
    bool replayChar = false;

    wxDECLARE_DYNAMIC_CLASS(ChatPanel);
};

class ChatFrame : public wxFrame {
public:
    ChatFrame(wxWindow* parent, wxWindowID id, const wxString& partner, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = DipSize(400, 300), long style = wxDEFAULT_FRAME_STYLE);
    ~ChatFrame() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& partner, const wxPoint& pos, const wxSize& size,
                long style);

    // Appends a line in the colour of its kind after an optional header; it
    // shows when the event loop next runs, a burst with one layout.
    void AddLine(int kind, const wxString& text, const wxString& header);
    // The output's text with every queued line in it.
    wxString GetOutputText() const;
    // Shows and raises the window with the keyboard in its input: the focus
    // goes there before the window is shown, and until the desktop gives
    // the window the keyboard, the typing keys that still reach another
    // window of the program go into the input (for KEYS_HANDED_OVER_MS at
    // most, and no longer once a mouse button is pressed anywhere); keys
    // with Ctrl or Alt act where they are.
    void ShowWithKeyboard();
    // Shows the window without the keyboard (a line came to it); once the
    // user gives it the keyboard, the keys go into its input, after a line
    // left there unsent (the caret after it, nothing selected).
    void ShowWithoutKeyboard();
    static constexpr int KEYS_HANDED_OVER_MS = 3000;
    // The window, placed while hidden, maps where it stands now when it
    // next shows: once shown before, the desktop would map it where it
    // stood last.
    void PlaceAtNextShow();
    bool IsTakingKeys() const { return keysHandedOver != nullptr; }
    const wxString& GetPartnerName() const { return panel->GetPartnerName(); }
    ChatPanel* GetPanel() const { return panel; }

    // The grid cell, kept by the chat handler.
    int cell = 0;

private:
    class KeyHandOver;
    void EndKeyHandOver();

    ChatPanel* panel = nullptr;
    std::unique_ptr<KeyHandOver> keysHandedOver;

    wxDECLARE_CLASS(ChatFrame);
};

// Key codes that move in a view rather than type: they scroll the output.
bool IsNavigationKey(int keyCode);
// The toolkit's modifier and mouse-button key codes (300-308).
bool IsModifierKeyCode(int keyCode);
// Types a character at the end of a chat input as a key there would: a
// suit initial after "#" (or with Alt) becomes its symbol.
void TypeInto(ChatTextCtrl* input, wxUniChar character, int modifiers);
