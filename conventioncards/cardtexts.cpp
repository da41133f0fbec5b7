/*
 * Looks up the card windows' texts in the current language and creates their dialogs.
 */
#include "conventioncards/cardtexts.h"

#include "app/fonts.h"
#include "app/language.h"

#include <wx/dialog.h>

wxString CardText(const std::string& key)
{
    return TheLanguage().Tr(key);
}

wxString CardText(const std::string& key, const std::string& arg)
{
    return TheLanguage().Tr(key, arg);
}

// Expects a dialog object whose window does not exist yet: it is made here, after the font and
// extra style are set.
void CreateCardDialog(wxDialog* dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                      const wxSize& size, long style)
{
    dialog->SetFont(TheFonts().GetDefaultFont(400));
    dialog->SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    dialog->wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
}
