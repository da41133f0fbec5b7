/*
 * Pure functions behind the identity windows; none touches a window. Two turn a user name into
 * other strings: a case-folded key and an escaped, bounded settings name. Two build the texts
 * around the personal-information box. The rest compare card ids, names, owners and content to
 * decide which buttons the card page offers and whether an updated card replaces the one shown.
 */
#include "user/identityrules.h"

#include "app/language.h"
#include "app/texts.h"
#include "model/conventioncard.h"
#include "model/conventioncarddocument.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace identity {

namespace {

// Escaped bytes of the name kept in a window name; longer names are cut.
constexpr std::size_t kMaxNameBytes = 64;

bool Plain(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace

// ASCII letters are mapped by arithmetic; only other characters go through towlower_l. If
// newlocale fails, those keep their case in the key. The static locale is made once and kept for
// the program's life.
std::string WindowKey(const std::string& userName)
{
    // Case mapping of a fixed locale, so that the key does not depend on the
    // user's environment (the toolkit sets the C library's locale from it).
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    wxString key = wxString::FromUTF8(userName);
    for (auto it = key.begin(); it != key.end(); ++it) {
        const wchar_t c = static_cast<wchar_t>((*it).GetValue());
        if (c < 0x80)
            *it = (c >= 'A' && c <= 'Z') ? static_cast<wchar_t>(c + ('a' - 'A')) : c;
        else if (unicode)
            *it = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), unicode));
    }
    return key.utf8_string();
}

wxString FrameName(const std::string& userName)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string escaped;
    std::size_t i = 0;
    while (i < userName.size()) {
        // One whole UTF-8 character at a time, so that a cut never splits one.
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(userName[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // A name that ends inside a character has fewer bytes left than its lead byte announces;
        // the limit keeps the loop below within the string.
        length = std::min(length, userName.size() - i);
        std::string piece;
        for (std::size_t k = 0; k < length; ++k) {
            const auto c = static_cast<unsigned char>(userName[i + k]);
            if (Plain(c)) {
                piece += static_cast<char>(c);
            } else {
                piece += '_';
                piece += hex[c >> 4];
                piece += hex[c & 0xF];
            }
        }
        // The limit counts escaped bytes: a two-byte character takes 6, so ten of them fill 60 and
        // the eleventh, which would make 66, is dropped whole.
        if (escaped.size() + piece.size() > kMaxNameBytes)
            break;
        escaped += piece;
        i += length;
    }
    return "IdentityFrame-" + wxString::FromUTF8(escaped);
}

CharacterCount CountCharacters(int length)
{
    CharacterCount count;
    // The limit itself is allowed: 255 gives 0 remaining, while 260 gives 5 too many and sets
    // over.
    if (length <= kMaxInformation) {
        const wxString text = TheLanguage().Tr("STR_REMAINING_CHARACTERS", kMaxInformation - length, kMaxInformation);
        count.text = "(" + text + ")";
    } else {
        const wxString text = TheLanguage().Tr("STR_TOO_MANY_CHARACTERS", length - kMaxInformation);
        count.text = "(" + text + ")";
        count.over = true;
    }
    return count;
}

wxString SuitLegend()
{
    struct Suit {
        wchar_t symbol;
        const char* key;
    };
    static const Suit suits[] = {{L'\u2660', "STR_SUIT_SPADES"},
                                 {L'\u2665', "STR_SUIT_HEARTS"},
                                 {L'\u2666', "STR_SUIT_DIAMONDS"},
                                 {L'\u2663', "STR_SUIT_CLUBS"}};
    wxString legend;
    for (const Suit& suit : suits) {
        const wxString name = Tr(suit.key);
        legend << wxString(suit.symbol) << " = ALT + " << (name.empty() ? wxString() : name.Left(1)) << "\n";
    }
    return legend;
}

bool CanUseAsOwn(const ConventionCard& card)
{
    return card.id > 0 && !card.content.empty() && !CCDocument::IsOldFormat(card.content);
}

CardButtons ButtonsForCard(const ConventionCard& card, bool other)
{
    CardButtons buttons;
    if (other) {
        buttons.useAsOwn = CanUseAsOwn(card);
        buttons.okEnabled = true;
        return buttons;
    }
    // The order of the tests matters: a nameless card with an id of 0 or less shows the help, so
    // the test for a negative id sees named cards only, and what is left is a named card with id
    // 0.
    if (card.id > 0) {
        buttons.okEnabled = buttons.editEnabled = true;
    } else if (card.name.empty()) {
        buttons.showHelp = true;
        buttons.okEnabled = true;
    } else if (card.id < 0) {
        buttons.okEnabled = buttons.editEnabled = true;
    } else {
        // A copy the server has not stored yet.
        buttons.okEnabled = buttons.editEnabled = false;
    }
    return buttons;
}

bool TakesCardUpdate(const ConventionCard& shown, const ConventionCard& updated, bool other,
                     const std::string& playerName)
{
    if (updated.id == shown.id)
        return true;
    // Without a card id to match, the owner decides. Once the user's own window shows his card 7,
    // an update of his card 9 is refused, while another player's window would take it.
    if (shown.id == 0 && updated.owner == playerName)
        return true;
    return other && updated.owner == playerName;
}

}  // namespace identity
