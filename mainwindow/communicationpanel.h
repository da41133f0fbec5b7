#pragma once
// CommunicationPanel ("CommunicationPanel"): the chat and status area below
// the lobby or the table. One output shows every chat and status line, in
// the colour of its kind; above it the "Message:" input and the "To:" target
// box. A typed line is tried as a chat command, then as a call or card
// played by keyboard, and otherwise goes to the server as a chat line to
// the chosen target (an entry of the box, or a user's name typed into it).
// The targets follow the user's seat, rights and activity; keys choose
// targets and private partners; chat links open what they name.
//
// Lines are queued and shown together when the event loop next runs, so a
// burst of chat lines in one read costs one layout of the output.
#include "mainwindow/chatrouting.h"

#include <wx/panel.h>

#include <vector>

class ChatTextCtrl;
class RichTextCtrl;
class TableChatServices;
class wxComboBox;
class wxStaticText;
class wxTextUrlEvent;

class CommunicationPanel : public wxPanel {
public:
    enum { ID_INPUT = 10050, ID_TARGET = 10020 };
    static constexpr int INPUT_LIMIT = 255;
    static constexpr int EXTENDED_INPUT_LIMIT = 2048;

    CommunicationPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // One line in the colour of its kind, after the header and "> " when
    // there is a header.
    void AppendLine(int kind, const wxString& text, const wxString& header);
    // Rebuilds the targets and enables the input and the target box (on:
    // first target selected, keyboard to the output; off: none selected).
    void SetConnected(bool on);
    bool IsConnected() const { return connected; }
    void UpdateChatTargets();
    // 2048 characters for role level 30 and up or any of the first four
    // rights, else 255.
    void SetInputLimit();
    // The chat font into every control; the minimum height: a whole input
    // line and MINIMUM_LINES lines of the output (at least the minimum
    // lower area).
    void UpdateSize();
    static constexpr int MINIMUM_LINES = 2;
    void FocusInput();
    // The panel's keys (also for windows that forward their key-down
    // events here); true when the key was consumed.
    bool HandleKey(wxKeyEvent& event);
    // Sends the input's text (a chat command, a keyboard call or card, or a
    // chat line to the target).
    void Send();
    // Where typed calls and cards go, and whose names the opponent targets
    // take; none: no keyboard play and no opponents.
    void SetTableChat(TableChatServices* table) { tableChat = table; }

    // The output's text with every queued line in it, each line ended by
    // a line break.
    wxString GetOutputText() const;
    ChatTextCtrl* GetInput() const { return input; }
    wxComboBox* GetTargetBox() const { return targetBox; }
    RichTextCtrl* GetOutput() const { return output; }
    const std::vector<chatrules::ChatTarget>& GetTargets() const { return targets; }
    int GetInputLimit() const { return inputLimit; }

private:
    void OnInputChar(wxKeyEvent& event);
    void OnInputKeyDown(wxKeyEvent& event);
    void OnInputFocus(wxFocusEvent& event);
    void OnTargetChar(wxKeyEvent& event);
    void OnTargetKeyDown(wxKeyEvent& event);
    void OnTargetEnter(wxCommandEvent& event);
    void OnOutputChar(wxKeyEvent& event);
    void OnOutputKeyDown(wxKeyEvent& event);
    void OnOutputSize(wxSizeEvent& event);
    void OnPanelFocus(wxFocusEvent& event);
    void OnTextUrl(wxTextUrlEvent& event);

    // Selects the entry and its text (no entry: nothing changes).
    void SelectTarget(int index);
    void ChooseChannel(int channel);
    void ResetTarget();
    void SetTargetText(const wxString& text, bool select);

    wxStaticText* messageLabel = nullptr;
    ChatTextCtrl* input = nullptr;
    wxStaticText* toLabel = nullptr;
    wxComboBox* targetBox = nullptr;
    RichTextCtrl* output = nullptr;
    std::vector<chatrules::ChatTarget> targets;
    TableChatServices* tableChat = nullptr;
    bool connected = false;
    int inputLimit = INPUT_LIMIT;
    // The last key-down in the target box was consumed: its character goes.
    bool targetKeyConsumed = false;
    // A key pressed in the output whose character goes to the input.
    bool replayChar = false;
};
