#pragma once
// DebugFrame: the debug window. It shows the lines of the debug printer
// (Core::Print) while the program runs: made hidden at start-up with
// "-debug", or on first use of Core::ShowDebugWindow. Closing it by the user
// only hides it; it lives until the main window, its parent, goes.
#include <wx/frame.h>

class wxTextCtrl;

class DebugFrame : public wxFrame {
public:
    static constexpr int ID_TEXT = 10007;
    static constexpr long STYLE = wxCAPTION | wxMINIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER;

    DebugFrame();
    DebugFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxSize(400, 300), long style = STYLE);
    ~DebugFrame() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = STYLE);

    // Appends the text and a line break at the end; a text longer than a
    // message shows cut, with an ellipsis.
    void Append(const wxString& text);
    // Showing scrolls to the last line first.
    bool Show(bool show = true) override;

    wxTextCtrl* GetText() const { return text_; }

private:
    void OnClose(wxCloseEvent& event);

    wxTextCtrl* text_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DebugFrame);
    wxDECLARE_EVENT_TABLE();
};
