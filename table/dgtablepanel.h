#pragma once
// The diagram view of the table (ViewMode 1): hands as four suit rows of rank
// letters around a small play area, laid out with a gap of 10.
#include "table/tablepanel.h"

class DGTablePanel : public TablePanel {
public:
    DGTablePanel() = default;
    void CreateControls() override;
    void UpdateAppearance() override;
    void ArrangeHands() override;
};
