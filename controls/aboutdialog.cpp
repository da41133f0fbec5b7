/*
 * Builds a small box of three stacked rows and fills in its texts when it is shown. Create makes
 * the controls and copies the parent's icon once; Show then writes the name, version and title,
 * fits the window to them and centres it. Show(true) writes through nameText, so Create must have
 * succeeded first, above all after the default constructor. The button and Escape both go through
 * ID_OK to OnOk.
 */
#include "controls/aboutdialog.h"

#include "app/dip.h"
#include "controls/controlservices.h"
#include "controls/dialogescape.h"
#include "controls/placement.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/iconbndl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

wxIMPLEMENT_DYNAMIC_CLASS(AboutDialog, wxDialog);

// ID_OK is this class's own 10031, not the toolkit's wxID_OK, so the standard dialog handling of
// that id does not apply and the button needs this entry.
wxBEGIN_EVENT_TABLE(AboutDialog, wxDialog)
    EVT_BUTTON(AboutDialog::ID_OK, AboutDialog::OnOk)
wxEND_EVENT_TABLE()

AboutDialog::AboutDialog() = default;

AboutDialog::AboutDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool AboutDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    SetFont(controlsvc::DefaultFont(400));
    // Stops command events of the dialog's controls from climbing on to the parent window's
    // handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style, "dialog")) return false;

    auto* main = new wxBoxSizer(wxVERTICAL);

    auto* first = new wxBoxSizer(wxHORIZONTAL);
    main->Add(first, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);
    // Starts without a picture but with its size reserved, so the row keeps its shape when the
    // parent has no icon to give.
    icon = new wxStaticBitmap(this, wxID_STATIC, wxNullBitmap, wxDefaultPosition, DipSize(48, 48), 0,
                              "staticBitmap");
    first->Add(icon, 0, wxALIGN_BOTTOM | wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    first->Add(column, 1, wxALIGN_BOTTOM | wxTOP | wxLEFT | wxRIGHT, 5);
    nameText = new wxStaticText(this, wxID_STATIC, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                "staticText");
    column->Add(nameText, 0, wxLEFT | wxRIGHT, 5);
    auto* notice = new wxStaticText(this, wxID_STATIC, wxString::FromUTF8("\u00a9 Tolvenmark. All rights reserved."),
                                    wxDefaultPosition, wxDefaultSize, 0, "staticText");
    column->Add(notice, 0, wxTOP | wxLEFT | wxRIGHT, 5);

    auto* second = new wxBoxSizer(wxHORIZONTAL);
    main->Add(second, 1, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);
    const wxSize spacer = DipSize(48, 48);
    // An empty block as large as the icon. It keeps a gap between the texts and the button even
    // after Show has shrunk the dialog to its least size.
    second->Add(spacer.x, spacer.y, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* third = new wxBoxSizer(wxHORIZONTAL);
    main->Add(third, 0, wxEXPAND | wxALL, 5);
    // The only stretching item of the row: it takes the spare width and so pushes the button to
    // the right edge.
    third->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* ok = new wxButton(this, ID_OK, "Ok", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    ok->SetDefault();
    third->Add(ok, 0, wxALIGN_CENTER_VERTICAL);
    // Escape closes it by its only button, as the toolkit's rule would.
    EscapePresses(*this, ID_OK);

    SetSizer(main);
    Layout();

    // The cast yields null both for a null parent and for one that is not a top-level window; the
    // bitmap then stays empty.
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(parent)) {
        const wxIcon parentIcon = top->GetIcons().GetIcon(wxSize(48, 48));
        if (parentIcon.IsOk()) {
            wxBitmap bitmap;
            bitmap.CopyFromIcon(parentIcon);
            icon->SetBitmap(bitmap);
        }
    }
    return true;
}

bool AboutDialog::Show(bool show)
{
    if (show) {
        // The program sets no name of its own: the toolkit gives the program
        // file's name without its extension.
        const wxString name = wxTheApp ? wxTheApp->GetAppName() : wxString();
        nameText->SetLabel(name + " " + controlsvc::VersionString());
        SetTitle(controlsvc::Text("FDIALOGABOUT", name));
        // Places the controls anew for the changed label, whose length differs with name and
        // version.
        Layout();
        // Fitted to the texts: no empty area below them.
        GetSizer()->SetSizeHints(this);
        // Comes after the fitting, because centring needs the final size; the size passed to
        // Create no longer counts by then.
        CentreOnOwnerBelowMenus(this);
    }
    return wxDialog::Show(show);
}

void AboutDialog::OnOk(wxCommandEvent&)
{
    // EndModal is only valid while a modal loop runs. ShowModal then returns wxOK, which is a
    // different value from wxID_OK, so callers must compare with the former.
    if (IsModal())
        EndModal(wxOK);
    else
        Close();
}
