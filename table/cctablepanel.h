#pragma once
// The cards view of the table (ViewMode 0): hands of fanned card pictures
// around a play area of card pictures, laid out with a gap of 2.
#include "table/tablepanel.h"

class CCTablePanel : public TablePanel {
public:
    CCTablePanel() = default;
    void CreateControls() override;
    void UpdateAppearance() override;
    void ArrangeHands() override;
};
