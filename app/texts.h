#pragma once
// The texts of window code: a key in the user's language (the key itself
// while no language is installed) with any mix of std::string, C string,
// wxString and integer arguments, and UTF-8 as a wxString.
#include "app/language.h"

#include <string>
#include <wx/string.h>

template <typename... Args>
wxString Tr(const std::string& key, const Args&... args)
{
    return TheLanguage().Tr(key, args...);
}

inline wxString W(const std::string& utf8)
{
    return Language::Wx(utf8);
}
