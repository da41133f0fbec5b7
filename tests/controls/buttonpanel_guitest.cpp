// The button panel: its face colours, the mouse and the command it sends,
// and the about dialog; run for real under Xvfb.
#include "app/language.h"
#include "controls/aboutdialog.h"
#include "controls/buttonpanel.h"
#include "support/asserts.h"
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"
#include "controls/support/printers.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stdpaths.h>
#include <wx/stattext.h>

#include <vector>

namespace {

// Drives real ButtonPanel and AboutDialog windows inside a frame that SetUp builds anew for each
// test. Make puts a panel in the frame, Mouse hands it made-up mouse events, and the tests then
// read its state, its colours and what the frame recorded in clicks. That record is filled while
// an event is being processed, so a test can check it as soon as Mouse returns. The dialog tests
// use the same frame as the parent whose icon may be taken over.
class ButtonPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "owner", wxDefaultPosition, wxSize(400, 300));
        frame->Show();
        // Button commands travel up from a panel to its parent, so one handler on the frame hears
        // them all. It stores the panel's highlight at that moment; a sender that is no
        // ButtonPanel counts as not highlighted.
        frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            auto* panel = dynamic_cast<ButtonPanel*>(event.GetEventObject());
            clicks.push_back({event.GetId(), panel && panel->highlighted});
        });
    }
    void TearDown() override
    {
        // Destroying a top-level window only schedules its deletion, so events are run afterwards
        // to let it go, with its child panels, before the next test.
        frame->Destroy();
        PumpEvents();
    }
    ButtonPanel* Make()
    {
        auto* panel = new ButtonPanel(frame, 4711, wxDefaultPosition, wxSize(140, 50));
        // Sets the size once more so that the panel measures 140 by 50 whatever creation made of
        // it; the release at x = 200 further down relies on lying outside.
        panel->SetSize(wxSize(140, 50));
        return panel;
    }
    // Runs the handlers directly, without moving the real pointer. Pass skipped to learn whether
    // the panel let the event go on to other handlers.
    void Mouse(ButtonPanel* panel, wxEventType type, int x, int y, bool* skipped = nullptr)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(event);
        if (skipped) *skipped = event.GetSkipped();
    }

    struct Click {
        int id;
        bool highlighted;
    };
    wxFrame* frame = nullptr;
    std::vector<Click> clicks;
};

TEST_F(ButtonPanels, FaceColours)
{
    ButtonPanel* panel = Make();
    struct Case {
        wxColour background;
        bool ticked, highlighted, enabled;
        wxColour face;
    };
    // One panel serves all rows, so each row sets all four inputs and nothing carries over from
    // the row before. The last row has both flags set and shows that ticked wins over highlighted;
    // the disabled row turns the green background into a grey with three equal channels.
    const Case cases[] = {
        {wxColour(0, 128, 0), false, false, true, wxColour(204, 229, 204)},
        {wxColour(255, 255, 255), false, false, true, wxColour(229, 229, 229)},
        {wxColour(0, 128, 0), false, false, false, wxColour(201, 201, 201)},
        {wxColour(0, 128, 0), false, true, true, wxColour(0, 204, 204)},
        {wxColour(0, 128, 0), true, true, true, wxColour(255, 166, 76)},
    };
    for (const Case& c : cases) {
        panel->SetBackgroundColour(c.background);
        panel->ticked = c.ticked;
        panel->highlighted = c.highlighted;
        panel->Enable(c.enabled);
        EXPECT_EQ(c.face, panel->GetFaceColour())
            << "ticked " << c.ticked << " highlighted " << c.highlighted << " enabled " << c.enabled;
    }
}

TEST_F(ButtonPanels, MouseStateColoursTheFace)
{
    ButtonPanel* panel = Make();
    panel->SetBackgroundColour(wxColour(0, 128, 0));
    // With no mouse over it, the panel is painted in its plain face colour.
    EXPECT_EQ(panel->GetFaceColour(), panel->GetBrushColour());
    Mouse(panel, wxEVT_ENTER_WINDOW, 5, 5);
    EXPECT_EQ(ButtonPanel::MOUSE_HOVER, panel->GetMouseState());
    EXPECT_EQ(wxColour(0, 255, 255), panel->GetBrushColour());
    panel->highlighted = true;
    EXPECT_EQ(wxColour(76, 255, 255), panel->GetBrushColour());
    Mouse(panel, wxEVT_LEFT_DOWN, 5, 5);
    // The states are bits: pressing adds to the hover bit instead of replacing it.
    EXPECT_EQ(ButtonPanel::MOUSE_HOVER | ButtonPanel::MOUSE_PRESSED, panel->GetMouseState());
    EXPECT_EQ(*wxWHITE, panel->GetBrushColour());
    panel->highlighted = false;
    // Both mouse bits are still set here, so the grey shows that being disabled overrides them.
    panel->Disable();
    EXPECT_EQ(wxColour(201, 201, 201), panel->GetBrushColour()) << "disabled: the plain face whatever the mouse";
    panel->Enable();
    // Leaving clears the pressed bit along with the hover bit.
    Mouse(panel, wxEVT_LEAVE_WINDOW, -1, -1);
    EXPECT_EQ(0, panel->GetMouseState());
}

TEST_F(ButtonPanels, ClickSendsTheButtonCommand)
{
    ButtonPanel* panel = Make();
    Mouse(panel, wxEVT_ENTER_WINDOW, 5, 5);
    Mouse(panel, wxEVT_LEFT_DOWN, 5, 5);
    Mouse(panel, wxEVT_LEFT_UP, 6, 6);
    // Stops the test here if no command came, since clicks[0] would not exist.
    ASSERT_EQ(1u, clicks.size());
    EXPECT_EQ(4711, clicks[0].id);
    // The click resets the hover bit too, although the pointer never left.
    EXPECT_EQ(0, panel->GetMouseState());

    // Released after dragging off the panel: no command, the press is gone.
    Mouse(panel, wxEVT_LEFT_DOWN, 5, 5);
    // x = 200 lies beyond the panel's width of 140.
    Mouse(panel, wxEVT_LEFT_UP, 200, 5);
    EXPECT_EQ(1u, clicks.size());
    EXPECT_EQ(0, panel->GetMouseState());

    // A release without a press goes on to other handlers.
    bool skipped = false;
    Mouse(panel, wxEVT_LEFT_UP, 5, 5, &skipped);
    EXPECT_TRUE(skipped);
    EXPECT_EQ(1u, clicks.size());
}

TEST_F(ButtonPanels, ToggleFlipsBeforeTheCommand)
{
    ButtonPanel* panel = Make();
    panel->toggle = true;
    // No enter event is sent, so a press and release are enough without hovering first. Starting
    // from false, three clicks give true, false, true.
    for (bool expected : {true, false, true}) {
        Mouse(panel, wxEVT_LEFT_DOWN, 5, 5);
        Mouse(panel, wxEVT_LEFT_UP, 5, 5);
        EXPECT_EQ(expected, panel->highlighted);
        EXPECT_EQ(expected, clicks.back().highlighted) << "the handler sees the new state";
    }
}

TEST_F(ButtonPanels, CreatedByClassName)
{
    frame->SetBackgroundColour(wxColour(0, 128, 0));
    // Goes through the toolkit's class registry and the default constructor, so the window exists
    // only after Create.
    auto* panel = dynamic_cast<ButtonPanel*>(wxCreateDynamicObject("ButtonPanel"));
    ASSERT_NE(nullptr, panel);
    ASSERT_TRUE(panel->Create(frame, 77, wxDefaultPosition, wxSize(140, 50)));
    EXPECT_EQ(77, panel->GetId());
    EXPECT_EQ("panel", panel->GetName());
    EXPECT_EQ(wxColour(0, 128, 0), panel->GetBackgroundColour()) << "takes the parent's colours";
    EXPECT_FALSE(panel->toggle || panel->highlighted || panel->ticked);
}

// A button takes its parent's font, unless it was given one before it was
// made (then it is measured in that font only).
TEST_F(ButtonPanels, ParentsFontUnlessOneWasGivenBeforeCreation)
{
    wxFont parentFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
    frame->SetFont(parentFont);
    EXPECT_EQ(11, Make()->GetFont().GetPointSize());

    const wxFont own(wxFontInfo(15).Family(wxFONTFAMILY_SWISS).Bold());
    auto* given = new ButtonPanel;
    // The qualified call runs the base class version and passes over any override, at a time when
    // the panel has no native window yet.
    given->wxWindowBase::SetFont(own);
    ASSERT_TRUE(given->Create(frame, 4712, wxDefaultPosition, wxSize(140, 50)));
    EXPECT_EQ(15, given->GetFont().GetPointSize());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, given->GetFont().GetWeight());
}

TEST_F(ButtonPanels, LabelWithoutAmpersands)
{
    ButtonPanel* panel = Make();
    // Doubled ampersands vanish as well instead of leaving one, and the spaces on either side of
    // them both stay.
    panel->SetLabel("&Play && win");
    EXPECT_EQ("Play  win", panel->GetLabel());
}

TEST_F(ButtonPanels, AboutDialogShowsNameVersionAndTitle)
{
    // The texts expected below are English, so the language is installed before the dialog is
    // made.
    Language english(Language::ENGLISH, 1);
    english.Install();
    // The program file's name as it is, without its extension.
    const wxString name = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetName();
    auto* about = new AboutDialog(frame);
    EXPECT_EQ(10030, about->GetId());
    EXPECT_EQ("About", about->GetTitle()) << "filled in only when shown";
    ModalScript script;
    wxString title, nameText, button;
    // ShowModal blocks until the dialog closes, so the checks are handed over beforehand. The
    // click on Ok at the end lets it return.
    script.Expect([&](wxDialog* dialog) {
        title = dialog->GetTitle();
        nameText = about->GetNameText()->GetLabel();
        wxWindow* ok = dialog->FindWindow(AboutDialog::ID_OK);
        // A missing button leaves an empty label, which fails the comparison below instead of
        // crashing here.
        button = ok ? ok->GetLabel() : wxString();
        EXPECT_TRUE(ClickButton(dialog, AboutDialog::ID_OK));
    });
    // The result is wxOK, not the wxID_OK that many dialogs return.
    EXPECT_EQ(wxOK, about->ShowModal());
    EXPECT_EQ(name + " 6.3.37", nameText);
    EXPECT_EQ("About " + name, title);
    EXPECT_EQ("Ok", button);
    about->Destroy();
}

TEST_F(ButtonPanels, AboutDialogTakesTheIconOfATopLevelParent)
{
    // Made while the frame has no icon yet. The dialogs in this test live on the stack and are
    // gone before TearDown destroys their parent.
    AboutDialog withoutIcon(frame);
    EXPECT_FALSE(withoutIcon.GetIconBitmap()->GetBitmap().IsOk());

    wxBitmap picture(48, 48);
    wxIcon icon;
    icon.CopyFromBitmap(picture);
    frame->SetIcon(icon);
    AboutDialog withIcon(frame);
    EXPECT_EQ(wxSize(48, 48), withIcon.GetIconBitmap()->GetBitmap().GetSize());

    // The frame has its icon by now, yet a dialog whose direct parent is the panel does not look
    // further up for it.
    auto* inner = new wxPanel(frame);
    AboutDialog fromPanel(inner);
    EXPECT_FALSE(fromPanel.GetIconBitmap()->GetBitmap().IsOk()) << "a parent that is no top-level window";
}

}  // namespace
