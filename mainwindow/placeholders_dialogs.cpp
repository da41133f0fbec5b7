/*
 * Lays out a plain dialog that repeats its title as a line of text above OK and Cancel.
 * SetSizerAndFit replaces the size passed in, so Centre comes after it.
 */
#include "mainwindow/placeholders_dialogs.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

StandInDialog::StandInDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, title), 0, wxALL, 10);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
    SetSizerAndFit(sizer);
    Centre();
}
