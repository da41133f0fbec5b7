#pragma once
// Fixed sizes of window code are written for a display of 96 DPI; DipSize
// scales one for the display in use (the toolkit's FromDIP). A -1 (the
// toolkit's default) stays -1. On GTK the toolkit scales by itself and the
// size comes back as given.
#include <wx/gdicmn.h>

wxSize DipSize(int width, int height);
