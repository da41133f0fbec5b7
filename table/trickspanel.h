#pragma once
// TricksPanel: the trick list: 13 numbered rows of four card cells in the
// seat columns of its base (each row made when the play first reaches it),
// filled card by card as the play goes on; the
// lead card of each trick is marked and the winning card framed. The table
// view feeds it with Play after each card; Rebuild fills it from the whole
// record (after an undo, a new view chair, a stored board).
//
// The list reads the record and never changes it: the cells get copies of
// the cards.
#include "model/chair.h"
#include "table/btbasepanel.h"

#include <string>
#include <vector>

class LabelCtrl;
class TrickCardPanel;

class TricksPanel : public BTBasePanel {
public:
    TricksPanel() = default;

    void CreateControls() override;
    void Clear() override;
    void Rebuild() override;
    void OnFrameClose() override;
    bool SetFont(const wxFont& font) override;
    std::vector<std::string> GetCellTexts() const override;
    // Shows the record's next played card; false when there is none.
    bool Play(bool refresh = true);

    // Null for a row the play has not reached yet.
    TrickCardPanel* GetCell(int row, int column) const { return cells[row][column]; }
    LabelCtrl* GetRowLabel(int row) const { return labels[row]; }
    int GetTrickIndex() const { return trickIndex; }

private:
    // Play without the guard.
    bool PlayNext(bool refresh);
    // Makes the rows up to row (with its label and four cells) that are not
    // made yet.
    void MakeRows(int row);

    LabelCtrl* labels[13] = {};
    TrickCardPanel* cells[13][4] = {};
    int rowsMade = 0;
    // The font of the rows, given to those made later.
    wxFont rowFont;
    int trickIndex = 0;
    Chair next;
    Chair leader;
};
