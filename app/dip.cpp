/*
 * Passes no window, so scaling follows the main screen's DPI.
 */
#include "app/dip.h"

#include <wx/window.h>

wxSize DipSize(int width, int height)
{
    return wxWindow::FromDIP(wxSize(width, height), nullptr);
}
