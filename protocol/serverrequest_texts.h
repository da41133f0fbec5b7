#pragma once
// Texts of the status lines that the server-message handlers show: lookups
// through the translation seam (a missing seam or key gives the key itself)
// and the few formatters those lines need, in plain C++.
#include <string>
#include <vector>

class Table;

namespace srvtext {

// The text of a key in the interface language.
std::string Text(const std::string& key);
// The text of a key with "\1".."\5" filled from args.
std::string Format(const std::string& key, const std::vector<std::string>& args);
// ASCII letters in lower case; other bytes (UTF-8 included) unchanged.
std::string Lower(const std::string& text);
// Runs of spaces reduced to one.
std::string CollapseSpaces(const std::string& text);
// The seat's name ("North" .. "West", "Spectator", "Visitor"); empty for
// other values.
std::string ChairName(int chair);
// The short description of a table: "[M 1-12 C]": initial of its scoring,
// its level range and the initial of its playing mode. Empty without a table.
std::string TableInfo(const Table* table);

} // namespace srvtext
