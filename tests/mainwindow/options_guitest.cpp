// The options dialog as the main window opens it: OK saves the settings at
// once, Cancel saves nothing, and only a change of the appearance makes the
// windows take their fonts and sizes anew.
#include "controls/support/modaltesting.h"
#include "mainwindow/support/clientframefixture.h"
#include "user/optionsdialog.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/slider.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

class ShowOptionsTest : public ClientFrameTest {
protected:
    // Runs ShowOptions; `act` works the dialog and ends it.
    void ShowOptions(const std::function<void(wxDialog*)>& act)
    {
        ModalScript script;
        script.Expect([act](wxDialog* dialog) {
            ASSERT_NE(nullptr, dynamic_cast<OptionsDialog*>(dialog));
            EXPECT_EQ(OptionsDialog::ID_DIALOG, dialog->GetId());
            act(dialog);
        });
        frame->DoMenuCommand(MENU_OPTIONS, false);
    }
    std::string SettingsFile() const
    {
        std::ifstream in(dir + "/tolvenmark.conf");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Check(wxDialog* dialog, int id, bool value)
    {
        auto* box = wxDynamicCast(dialog->FindWindow(id), wxCheckBox);
        ASSERT_NE(nullptr, box);
        box->SetValue(value);
    }
    bool FrameFontIsBold() const { return frame->GetFont().GetWeight() == wxFONTWEIGHT_BOLD; }
};

}  // namespace

TEST_F(ShowOptionsTest, OkSavesAtOnceAndCancelSavesNothing)
{
    ShowOptions([](wxDialog* d) {
        Check(d, OptionsDialog::ID_AUTO_LOGIN, true);
        ClickButton(d, OptionsDialog::ID_CANCEL);
    });
    EXPECT_FALSE(config->autoLogin);
    EXPECT_EQ(std::string::npos, SettingsFile().find("AutoLogin=dword:00000001"));

    ShowOptions([](wxDialog* d) {
        Check(d, OptionsDialog::ID_AUTO_LOGIN, true);
        ClickButton(d, OptionsDialog::ID_OK);
    });
    EXPECT_TRUE(config->autoLogin);
    EXPECT_NE(std::string::npos, SettingsFile().find("AutoLogin=dword:00000001")) << SettingsFile();
}

TEST_F(ShowOptionsTest, OnlyAnAppearanceChangeRedrawsTheWindows)
{
    // Bold chosen behind the windows' back: they show it only once they
    // take their fonts anew.
    ASSERT_FALSE(FrameFontIsBold());
    config->fontBold = true;
    ShowOptions([](wxDialog* d) {
        Check(d, OptionsDialog::ID_TRICK_COUNTER, false);
        Check(d, OptionsDialog::ID_SOUND_PLAYING, false);
        ClickButton(d, OptionsDialog::ID_OK);
    });
    EXPECT_FALSE(FrameFontIsBold());

    ShowOptions([](wxDialog* d) {
        auto* slider = wxDynamicCast(d->FindWindow(OptionsDialog::ID_CARD_SPACING), wxSlider);
        ASSERT_NE(nullptr, slider);
        slider->SetValue(20);
        ClickButton(d, OptionsDialog::ID_OK);
    });
    EXPECT_TRUE(FrameFontIsBold());
}
