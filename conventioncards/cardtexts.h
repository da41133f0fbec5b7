#pragma once
// What the convention-card windows share: their texts and how their dialogs
// are made.
#include <wx/string.h>
#include <wx/window.h>

#include <string>

class wxDialog;

// The translation of a key (the key itself while there are no translations).
wxString CardText(const std::string& key);
// The translation with "\1" filled in.
wxString CardText(const std::string& key, const std::string& arg);

// Makes a card dialog: the user's default font, command events kept inside
// the dialog, the toolkit window named "dialog".
void CreateCardDialog(wxDialog* dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                      const wxSize& size, long style);
