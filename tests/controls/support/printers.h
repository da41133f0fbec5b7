/*
 * Prints wx colours, sizes and strings in failed assertions; GoogleTest finds the overloads by
 * argument-dependent lookup, so they must stay in the wx types' global namespace.
 */
#pragma once
// Readable GoogleTest output for toolkit values.
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <ostream>

inline void PrintTo(const wxColour& colour, std::ostream* os)
{
    if (!colour.IsOk())
        *os << "(no colour)";
    else
        *os << "rgb(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}

inline void PrintTo(const wxSize& size, std::ostream* os)
{
    *os << size.x << " x " << size.y;
}

inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}
