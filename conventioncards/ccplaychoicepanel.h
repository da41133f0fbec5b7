#pragma once
// CCPlayChoicePanel: the offer, in the table centre, to play the partner's
// convention card while the user's pair has none: a question, an
// explanation and an Accept button, on a rounded panel in the table's
// highlight colour. The table panel makes it hidden and hands it the
// table's card controller; the table controller shows and hides it.
#include "app/dip.h"

#include <wx/panel.h>

class ButtonPanel;
class CCPlayController;
class LabelCtrl;
class wxBoxSizer;

// The Accept button's size for SizeIndex + ChatSizeIndex (limited to 1-3).
wxSize AcceptButtonSize(int sizeIndex, int chatSizeIndex);

class CCPlayChoicePanel : public wxPanel {
public:
    enum { ID_ACCEPT = 10005 };

    CCPlayChoicePanel() = default;
    CCPlayChoicePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = DipSize(400, 300), long style = wxTAB_TRAVERSAL);

    void SetController(CCPlayController* value) { controller = value; }
    CCPlayController* GetController() const { return controller; }

    void UpdateTexts();
    // Fonts, colours and the button size from the current settings.
    void UpdateLayout();
    bool Show(bool show = true) override;

    LabelCtrl* GetTitle() const { return title; }
    LabelCtrl* GetDescription() const { return description; }
    ButtonPanel* GetAcceptButton() const { return acceptButton; }

private:
    void CreateControls();
    void OnAccept(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    // Lays the texts out for the present width (wrapped texts need a second
    // pass once they know their width).
    void Relayout();
    // Puts the panel above the hands it overlaps in the table centre. GTK
    // draws sibling windows in the order of their parent's list, whatever
    // Raise asks; a window that comes back to its parent goes last.
    void ComeToFront();

    CCPlayController* controller = nullptr;
    wxBoxSizer* innerSizer = nullptr;
    LabelCtrl* title = nullptr;
    LabelCtrl* description = nullptr;
    wxBoxSizer* buttonSizer = nullptr;
    ButtonPanel* acceptButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CCPlayChoicePanel);
    wxDECLARE_EVENT_TABLE();
};
