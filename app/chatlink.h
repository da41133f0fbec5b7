#pragma once
// Links inside chat lines and translated texts: a name framed by 0x02 with a
// kind character after the first 0x02 ('$' a player, '@' a name to join).
// The chat handler and the translations' "\$" and "\@" placeholders make
// them; the chat views read a clicked one back with ParseLink. The name is
// not escaped: names reach the client as protocol fields, which can never
// hold the 0x02 that would end them.
#include <string>

struct ChatLink {
    enum Kind { PLAIN = 0, USER = 1, JOIN = 2 };
    int kind = PLAIN;
    std::string name;
};

// "\x02$name\x02" and "\x02@name\x02".
std::string MakeUserLink(const std::string& userName);
std::string MakeJoinLink(const std::string& tableName);

// Reads a link text. A leading 0x02 is skipped and the last character is
// then dropped whatever it is; '$' after it makes a user link, '@' a join
// link; anything else is plain text, returned whole as the name. Characters
// are UTF-8 characters: dropping the last one never leaves part of it.
ChatLink ParseLink(const std::string& text);

// The text with the links' markers taken out: the names stay.
std::string StripLinkMarkers(const std::string& text);
