#pragma once
// The user's appearance preferences as the font service, the colour palette
// and the image store read them. The settings store implements this
// interface; every getter is read at the time of the call, so a changed
// preference takes effect at the next redraw. FixedDisplaySettings holds
// plain values (start-up before the settings exist, tests, small tools).
#include <wx/colour.h>
#include <wx/string.h>

class DisplaySettings {
public:
    virtual ~DisplaySettings() = default;

    // Card and panel size: 0 small, 1 standard.
    virtual int GetSizeIndex() const = 0;
    // Font size index of chat and dialogs: 1 regular, 2 large (0 possible).
    virtual int GetChatSizeIndex() const = 0;
    // Face name of the program's font and the bold choice.
    virtual wxString GetFontFace() const = 0;
    virtual bool GetFontBold() const = 0;
    // High-resolution scaling flag as display scaling left it.
    virtual bool GetHiDPI() const = 0;
    // Card faces: 0 classic, 1 modern.
    virtual int GetCardFace() const = 0;
    // Letters of the card ranks: 1 English, 2 Dutch.
    virtual int GetCardLanguage() const = 0;
    virtual bool GetFourColourDeck() const = 0;
    // Table window style: 0 cards view, 1 diagram view.
    virtual int GetViewMode() const = 0;
    // Table backgrounds of the cards view and of the diagram view.
    virtual wxColour GetCCBackgroundColour() const = 0;
    virtual wxColour GetDGBackgroundColour() const = 0;
};

// Plain values with the program's defaults.
class FixedDisplaySettings : public DisplaySettings {
public:
    int sizeIndex = 1;
    int chatSizeIndex = 1;
    wxString fontFace = "Tolvenmark";
    bool fontBold = false;
    bool hiDPI = false;
    int cardFace = 1;
    int cardLanguage = 1;
    bool fourColourDeck = false;
    int viewMode = 0;
    wxColour ccBackground{0, 128, 0};
    wxColour dgBackground{185, 215, 236};

    int GetSizeIndex() const override { return sizeIndex; }
    int GetChatSizeIndex() const override { return chatSizeIndex; }
    wxString GetFontFace() const override { return fontFace; }
    bool GetFontBold() const override { return fontBold; }
    bool GetHiDPI() const override { return hiDPI; }
    int GetCardFace() const override { return cardFace; }
    int GetCardLanguage() const override { return cardLanguage; }
    bool GetFourColourDeck() const override { return fourColourDeck; }
    int GetViewMode() const override { return viewMode; }
    wxColour GetCCBackgroundColour() const override { return ccBackground; }
    wxColour GetDGBackgroundColour() const override { return dgBackground; }
};
