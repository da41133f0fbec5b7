#include "tournaments/callsheetpanel.h"

#include "model/tournamentdirectorcall.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

namespace {

// A chat text with its links as plain names.
wxString Plain(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x02') {
            if (i + 1 < text.size() && (text[i + 1] == '$' || text[i + 1] == '@'))
                ++i;
            continue;
        }
        out += text[i];
    }
    return wxString::FromUTF8(out);
}

}  // namespace

CallSheetPanel::CallSheetPanel(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    list = new wxListBox(this, wxID_ANY);
    sizer->Add(list, 1, wxEXPAND);
    SetSizer(sizer);
}

void CallSheetPanel::UpdateCall(const DirectorCall& call)
{
    for (std::size_t i = 0; i < callers.size(); ++i) {
        if (callers[i] == call.userName) {
            callers.erase(callers.begin() + static_cast<long>(i));
            callTexts.erase(callTexts.begin() + static_cast<long>(i));
            break;
        }
    }
    callers.insert(callers.begin(), call.userName);
    callTexts.insert(callTexts.begin(), call.furtherText);
    Refill();
}

void CallSheetPanel::OnDirectorMoved(const std::string& director, const std::string& table)
{
    moves.push_back(director + " -> " + table);
}

void CallSheetPanel::Refill()
{
    list->Freeze();
    list->Clear();
    for (const std::string& text : callTexts)
        list->Append(Plain(text));
    list->Thaw();
}
