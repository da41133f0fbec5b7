// Registering for the carousel: the setup dialog under Xvfb over a real
// carousel: when it refuses to open, the radios following availability, the
// dialog closing when the server reports a registration or the carousel goes
// away, the partner rule on OK and Enter, and the values it gives.
#include "app/language.h"
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"
#include "tournaments/carouselsetupdialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class CarouselSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        translations = std::make_unique<Language>(Language::ENGLISH, Language::ENGLISH);
        translations->Install();
        owner = new wxFrame(nullptr, wxID_ANY, "main");
        owner->Show();
    }
    void TearDown() override
    {
        owner->Destroy();
        PumpEvents();
    }
    // Runs the dialog as the main window does, with `inside` acting while it
    // is shown; returns what ShowModal returned.
    int Run(bool withPartner, const wxString& partner, const std::function<void(CarouselSetupDialog*)>& inside)
    {
        CarouselSetupDialog dialog(owner, CarouselSetupDialog::ID_DIALOG, "CarouselSetupDialog");
        dialog.SetCarousel(&carousel, withPartner, -1, partner, false);
        ModalScript script;
        if (inside)
            script.Expect([&](wxDialog* shown) { inside(dynamic_cast<CarouselSetupDialog*>(shown)); });
        const int result = dialog.ShowModal();
        scoring = dialog.GetScoringMethod();
        partnerName = dialog.GetPartnerName().utf8_string();
        return result;
    }
    static void Press(CarouselSetupDialog* dialog, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        dialog->GetEventHandler()->ProcessEvent(click);
    }

    std::unique_ptr<Language> translations;
    wxFrame* owner = nullptr;
    Carousel carousel;
    int scoring = 0;
    std::string partnerName;
};

}  // namespace

TEST_F(CarouselSetup, RefusesToOpenWhenUnavailableOrRegistered)
{
    EXPECT_EQ(wxID_CANCEL, Run(true, "bea", nullptr));  // not available
    carousel.SetAvailability(1, false);
    carousel.SetRegistration(1, 4, "");
    EXPECT_EQ(wxID_CANCEL, Run(true, "bea", nullptr));  // already registered
}

TEST_F(CarouselSetup, RadiosFollowTheCarouselWhileOpen)
{
    carousel.SetAvailability(1, false);  // Match Points only
    carousel.SetPlayState(Carousel::kPlayRoundOver, true);
    const int result = Run(false, "bea", [&](CarouselSetupDialog* d) {
        CarouselSetupPanel* panel = d->GetPanel();
        EXPECT_EQ(d->GetTitle(), "Tarvelo");
        EXPECT_FALSE(panel->GetRadio(CarouselSetupPanel::ID_BUTLER)->IsEnabled());
        EXPECT_TRUE(panel->GetRadio(CarouselSetupPanel::ID_MATCH_POINTS)->IsEnabled());
        EXPECT_TRUE(panel->GetRadio(CarouselSetupPanel::ID_NO_PREFERENCE)->GetValue());
        EXPECT_FALSE(panel->GetPartnerField()->IsShown());
        carousel.SetAvailability(2, false);  // Butler too, at once
        EXPECT_TRUE(panel->GetRadio(CarouselSetupPanel::ID_BUTLER)->IsEnabled());
        panel->GetRadio(CarouselSetupPanel::ID_BUTLER)->SetValue(true);
        Press(d, CarouselSetupDialog::ID_OK);
    });
    EXPECT_EQ(wxID_OK, result);
    EXPECT_EQ(2, scoring);
    EXPECT_EQ("", partnerName);  // without partner: empty, whatever was stored
    EXPECT_EQ(carousel.playState, Carousel::kPlayNone);  // reset when opened
}

TEST_F(CarouselSetup, ClosesWhenTheServerReportsARegistrationOrTheCarouselGoes)
{
    carousel.SetAvailability(2, false);
    EXPECT_EQ(wxID_CANCEL, Run(true, "bea", [&](CarouselSetupDialog*) { carousel.SetRegistration(1, 3, "bea"); }));
    carousel.SetRegistration(0, 0, "");
    EXPECT_EQ(wxID_CANCEL, Run(true, "bea", [&](CarouselSetupDialog*) { carousel.SetAvailability(0, false); }));
}

TEST_F(CarouselSetup, APartnerIsNeededWhenRegisteringWithOne)
{
    carousel.SetAvailability(2, false);
    const int result = Run(true, "", [&](CarouselSetupDialog* d) {
        wxTextCtrl* field = d->GetPanel()->GetPartnerField();
        EXPECT_TRUE(field->IsShown());
        Press(d, CarouselSetupDialog::ID_OK);  // empty: stays open
        EXPECT_TRUE(d->IsModal());
        field->ChangeValue("bea ");
        // Enter in the partner field is OK.
        wxKeyEvent enter(wxEVT_KEY_DOWN);
        enter.m_keyCode = WXK_RETURN;
        enter.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(enter);
    });
    EXPECT_EQ(wxID_OK, result);
    EXPECT_EQ("bea ", partnerName);  // as typed
    EXPECT_EQ(-1, scoring);
}

// The panel's hidden "&Enter" button carries the OK button's id: its click
// is OK.
TEST_F(CarouselSetup, HiddenEnterButtonIsOk)
{
    carousel.SetAvailability(2, false);
    const int result = Run(false, "", [&](CarouselSetupDialog* d) {
        wxButton* enter = d->GetPanel()->GetEnterButton();
        ASSERT_NE(nullptr, enter);
        EXPECT_EQ(CarouselSetupDialog::ID_OK, enter->GetId());
        EXPECT_EQ(CarouselSetupPanel::ID_ENTER, enter->GetId());
        EXPECT_EQ("&Enter", enter->GetLabel());
        EXPECT_FALSE(enter->IsShown());
        EXPECT_EQ(d->GetPanel(), enter->GetParent());
        wxCommandEvent click(wxEVT_BUTTON, enter->GetId());
        click.SetEventObject(enter);
        enter->GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_EQ(wxID_OK, result);
}

// Every choice and the partner field lie whole inside the dialog, at their
// full width, with and without the partner field, in both languages.
TEST_F(CarouselSetup, EveryChoiceShowsWhole)
{
    carousel.SetAvailability(2, false);
    for (int lang : {Language::ENGLISH, Language::DUTCH}) {
        Language texts(lang, lang);
        texts.Install();
        for (bool withPartner : {false, true}) {
            SCOPED_TRACE(std::to_string(lang) + (withPartner ? " with partner" : " alone"));
            Run(withPartner, "bea", [&](CarouselSetupDialog* d) {
                CarouselSetupPanel* panel = d->GetPanel();
                const wxRect inside(wxPoint(0, 0), d->GetClientSize());
                std::vector<wxWindow*> shown = {panel->GetRadio(CarouselSetupPanel::ID_NO_PREFERENCE),
                                                panel->GetRadio(CarouselSetupPanel::ID_MATCH_POINTS),
                                                panel->GetRadio(CarouselSetupPanel::ID_BUTLER)};
                if (withPartner)
                    shown.push_back(panel->GetPartnerField());
                for (wxWindow* control : shown) {
                    const wxRect at(d->ScreenToClient(control->GetScreenPosition()), control->GetSize());
                    EXPECT_TRUE(inside.Contains(at)) << control->GetLabel() << " at " << at.x << "+" << at.width
                                                     << " in " << inside.width;
                    EXPECT_GE(control->GetSize().x, control->GetBestSize().x) << control->GetLabel();
                }
                Press(d, CarouselSetupDialog::ID_CANCEL);
            });
        }
    }
    translations->Install();
}
