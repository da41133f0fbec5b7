// The carousel status panel's drawing: the frame in the panel's colours, the
// header and the two lines in the device context's own text colour.
#include "support/eventpump.h"
#include "support/testglobals.h"
#include "table/carouselpanels.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

namespace {

class CarouselStatus : public ::testing::Test, protected TestGlobals {
protected:
    void SetUp() override
    {
        Options options;
        options.prefix = "carouselstatus";
        InstallGlobals(options);
        frame = new wxFrame(nullptr, wxID_ANY, "table");
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpEvents();
        RemoveGlobals();
    }
    wxFrame* frame = nullptr;
};

TEST_F(CarouselStatus, TextInTheContextsOwnColour)
{
    auto* panel = new CarouselStatusPanel(frame, 10249);
    panel->SetSize(400, 200);
    Carousel carousel;
    carousel.SetRegistration(2, 1, "");
    panel->OnCarouselChanged(carousel);
    ASSERT_FALSE(panel->GetStatusText().empty());

    wxBitmap bitmap(400, 200);
    wxMemoryDC dc(bitmap);
    const wxColour own = dc.GetTextForeground();
    // A panel colour other than the context's: a text drawn in it would show.
    panel->SetForegroundColour(own == *wxWHITE ? *wxBLUE : *wxWHITE);
    panel->Draw(dc);
    EXPECT_EQ(own, dc.GetTextForeground());
    EXPECT_EQ(panel->GetForegroundColour(), dc.GetPen().GetColour());
}

}  // namespace
