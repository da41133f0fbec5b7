#pragma once
// The erase handler that report lists share: with rows shown, only the part
// of the background that no visible row covers is erased (the strips below
// and beside the rows), so that a list repainting its rows does not flicker.
// Without rows or a device context the toolkit erases as usual.
class wxEraseEvent;
class wxListCtrl;

void EraseBesideRows(wxListCtrl& list, wxEraseEvent& event);
