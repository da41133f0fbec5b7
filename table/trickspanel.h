#pragma once
// TricksPanel: the trick list, one row per trick in the four seat columns of
// its base. A simple list of labelled cells (one per card) until the trick
// list gets its own card cells.
#include "table/btbasepanel.h"

#include <string>
#include <vector>

class wxStaticText;

class TricksPanel : public BTBasePanel {
public:
    TricksPanel() = default;

    void CreateControls() override;
    void Clear() override;
    void Rebuild() override;
    void OnFrameClose() override;
    std::vector<std::string> GetCellTexts() const override;
    // Shows the record's next played card; false when there is none.
    bool Play(bool refresh = true);

private:
    wxStaticText* labels[13] = {};
    wxStaticText* cells[13][4] = {};
    int cardsShown = 0;
};
