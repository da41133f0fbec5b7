#pragma once
// A shown 500x400 frame for a control test to put its controls on, destroyed
// (with them) after each test.
#include "support/eventpump.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

class OwnerFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "owner", wxDefaultPosition, wxSize(500, 400));
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpEvents();
    }
    wxFrame* frame = nullptr;
};
