#pragma once
// The frame of the lobby's front panels (the activity's and the carousel's):
// the parent's colour round the panel, the panel's own colour inside and a
// darker line along its edge. The panels paint it themselves, through an
// off-screen buffer, so the frame never flickers.
class wxDC;
class wxWindow;

// Paints the frame of `panel` on `dc` (the panel's client area).
void PaintFrontPanelFrame(const wxWindow& panel, wxDC& dc);
// Makes `panel` paint its background as that frame (call before or right
// after creating it).
void UseFrontPanelFrame(wxWindow& panel);
