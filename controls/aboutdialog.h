#pragma once
// AboutDialog: the small modal box of the main window's about command: the
// program's icon (taken from a top-level parent), its name and version, a
// notice line of the maker, and one "Ok" button. The name and version and the
// title ("About <name>") are filled in each time the dialog is shown. "Ok"
// and Escape end it with wxOK, the close box with wxID_CANCEL.
//
// The main window makes it with itself as parent, id 10030, title "About",
// size 320 x 250 and a caption, system menu and close box, shows it modally
// and destroys it.
#include "app/dip.h"

#include <wx/dialog.h>

class wxStaticBitmap;
class wxStaticText;

class AboutDialog : public wxDialog {
public:
    enum { ID_DIALOG = 10030, ID_OK = 10031 };

    AboutDialog();
    AboutDialog(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "About",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(320, 250),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    bool Create(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "About",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(320, 250),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);

    bool Show(bool show = true) override;

    wxStaticBitmap* GetIconBitmap() const { return icon; }
    wxStaticText* GetNameText() const { return nameText; }

private:
    void OnOk(wxCommandEvent& event);

    wxStaticBitmap* icon = nullptr;
    wxStaticText* nameText = nullptr;

    wxDECLARE_DYNAMIC_CLASS(AboutDialog);
    wxDECLARE_EVENT_TABLE();
};
