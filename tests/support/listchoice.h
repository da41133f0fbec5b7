#pragma once
// A choice from a combo box's list as the user makes it: the toolkit puts
// the entry's text in the box and then tells the box's handlers.
#include <wx/combobox.h>

inline void ChooseFromList(wxComboBox* box, int entry)
{
    box->SetSelection(entry);
    wxCommandEvent chosen(wxEVT_COMBOBOX, box->GetId());
    chosen.SetInt(entry);
    chosen.SetString(box->GetString(static_cast<unsigned>(entry)));
    chosen.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(chosen);
}
