#include "mainwindow/placeholders_table.h"

#include "controls/controlservices.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

LeaveTableWarningDialog::LeaveTableWarningDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                                 const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, controlsvc::Text("MSG_LEAVE_TABLE_WARNING")), 0, wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        int result;
        const char* key;
    } choices[] = {{0, "STR_STAY"}, {1, "STR_LEAVE"}, {2, "STR_LEAVE_RETURN"}};
    for (const auto& choice : choices) {
        auto* button = new wxButton(this, wxID_ANY, controlsvc::Text(choice.key));
        const int result = choice.result;
        button->Bind(wxEVT_BUTTON, [this, result](wxCommandEvent&) { EndModal(result); });
        buttons->Add(button, 0, wxALL, 5);
    }
    sizer->Add(buttons, 0, wxALIGN_CENTER);
    SetSizerAndFit(sizer);
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(0); });
    Centre();
}
