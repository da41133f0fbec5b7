#pragma once
// The rules of the identity windows that need no display: the cache key and
// the settings name of a player's window, the personal-information counter,
// the suit legend, and which card buttons the convention-card page offers
// and which store updates it takes.
#include <string>

#include <wx/string.h>

class ConventionCard;

namespace identity {

// At most this many characters of personal information may be saved.
constexpr int kMaxInformation = 255;
// The most of the server's information that the window shows (a longer one
// is kept whole behind it): four times as much as may be saved, its lines
// few enough for the text box to lay them out at once.
constexpr std::size_t kShownInformation = 4 * kMaxInformation;
// The full name shows at most this many characters.
constexpr int kMaxFullName = 40;
// Window ids of the identity window and its controls.
enum {
    ID_FRAME = 10103,
    ID_NOTEBOOK = 10000,
    ID_CARD_PAGE = 10005,
    ID_IDENTITY_PAGE = 10001,
    ID_EDIT_CARD = 10002,
    ID_SHOW_CARDS = 10003,
    ID_USE_AS_OWN = 10004,
    ID_MAIN_PANEL = 10104,
    ID_FULL_NAME = 10105,
    ID_INFORMATION = 10107,
    ID_ADD_CONTACT = 10109,
    ID_NAME_HIDDEN = 10111,
    ID_LEGEND = 10113,
    // The card editor and chooser opened from the window.
    ID_CARD_DIALOG = 10000,
};
// How long a window counts as in use after asking for the identity and
// for the card (milliseconds).
constexpr int kIdentityRequestMs = 120000;
constexpr int kCardRequestMs = 600000;

// The cache key of a player: his user name in lower case.
std::string WindowKey(const std::string& userName);

// The window name under which a player's window keeps its geometry:
// "IdentityFrame-" and the user name with every character other than an
// ASCII letter, digit, '.' or '-' written as '_' and two hex digits per
// byte, cut to a bounded length at a whole character. A name from the
// server can therefore never put a group separator, a line break or an
// overlong key into the settings file.
wxString FrameName(const std::string& userName);

// The counter below the personal information: "(remaining/255 ...)" within
// the limit, "(excess ... too many)" above it.
struct CharacterCount {
    wxString text;
    bool over = false;
};
CharacterCount CountCharacters(int length);

// The legend of the suit keys of the personal-information box, one line per
// suit: symbol = "ALT" + the first letter of the suit's name.
wxString SuitLegend();

// Whether another player's card may be copied to the user's own cards: a
// card the server stored, with content, in the current form.
bool CanUseAsOwn(const ConventionCard& card);

// The buttons of the card page after a card is shown.
struct CardButtons {
    bool useAsOwn = false;   // shown
    bool okEnabled = true;
    bool editEnabled = false;
    bool showHelp = false;   // the view shows its help text instead
};
CardButtons ButtonsForCard(const ConventionCard& card, bool other);

// Whether the page takes a card the store announces as updated.
bool TakesCardUpdate(const ConventionCard& shown, const ConventionCard& updated, bool other,
                     const std::string& playerName);

}  // namespace identity
