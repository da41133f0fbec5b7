#pragma once
// CallSheetPanel: the director's list of calls in the director console: one
// row per caller, the newest first, and the director moves the server
// reports. The main window feeds it.
#include <wx/panel.h>

#include <string>
#include <vector>

struct DirectorCall;
class wxListBox;

class CallSheetPanel : public wxPanel {
public:
    enum { ID_PANEL = 10008 };

    CallSheetPanel(wxWindow* parent, wxWindowID id = ID_PANEL);

    // The call's text (its further text) replaces an earlier call of the
    // same caller and goes to the top.
    void UpdateCall(const DirectorCall& call);
    void OnDirectorMoved(const std::string& director, const std::string& table);

    // The texts of the calls, the newest first, and the moves in order.
    const std::vector<std::string>& GetCallTexts() const { return callTexts; }
    const std::vector<std::string>& GetMoves() const { return moves; }

private:
    void Refill();

    wxListBox* list = nullptr;
    std::vector<std::string> callers;
    std::vector<std::string> callTexts;
    std::vector<std::string> moves;
};
