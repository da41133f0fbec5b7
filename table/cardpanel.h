#pragma once
// The panel of one card: its face, its back, or (in the diagram view) its
// rank letter in the suit's colour. Its label names what it shows ("SA",
// "back"), so that what the table shows can be read from the window tree.
// A left click is handed to the owner's handler.
#include "model/card.h"

#include <wx/window.h>

#include <functional>

class CardPanel : public wxWindow {
public:
    // PICTURE: the card's image; LETTER: its rank letter (the suit row names
    // the suit); TEXT: suit symbol and rank letter.
    enum Look { PICTURE, LETTER, TEXT };

    CardPanel(wxWindow* parent, Look look);

    virtual void SetCard(const Card& card);
    virtual void SetPlayed(bool played);
    virtual bool IsPlayed() const { return card.played; }
    virtual void ShowFace();
    virtual void ShowBack();
    virtual void Highlight();
    virtual void Unhighlight();

    const Card& GetCard() const { return card; }
    bool IsFaceShown() const { return faceShown; }
    bool IsHighlighted() const { return highlighted; }
    // Called on a left click.
    void SetClickHandler(std::function<void(CardPanel&)> handler) { onClick = std::move(handler); }

    // Pixel size of a card picture at the current size setting.
    static wxSize PictureSize();

private:
    void UpdateLabel();
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    Look look;
    Card card;
    bool faceShown = false;
    bool highlighted = false;
    std::function<void(CardPanel&)> onClick;
};
