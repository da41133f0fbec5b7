#include "mainwindow/placeholders_table.h"

#include "controls/controlservices.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
