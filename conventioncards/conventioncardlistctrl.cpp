/*
 * Fills a one-column report list from a map of cards and keeps the rows in step with the records
 * behind them. A row holds only a plain pointer to its record; the member map cards shares
 * ownership, so a record has to stay in that map for as long as a row points to it. Update is the
 * path for new data: it matches existing rows by name, drops those no longer given, appends the
 * new ones, then sorts and restores the selection. The lookup methods read the row pointers back
 * through GetCard.
 */
#include "conventioncards/conventioncardlistctrl.h"

#include "app/colours.h"
#include "app/language.h"
#include "controls/listbackground.h"
#include "app/showntext.h"
#include "model/tournamenttext.h"

#include <algorithm>
#include <cctype>

wxIMPLEMENT_DYNAMIC_CLASS(ConventionCardListCtrl, wxListCtrl);

wxBEGIN_EVENT_TABLE(ConventionCardListCtrl, wxListCtrl)
    EVT_ERASE_BACKGROUND(ConventionCardListCtrl::OnEraseBackground)
    EVT_SIZE(ConventionCardListCtrl::OnSize)
wxEND_EVENT_TABLE()

namespace {

int CompareNoCase(const std::string& a, const std::string& b)
{
    // The same in every locale and for every script.
    const int result = orgtext::Fold(a).compare(orgtext::Fold(b));
    // Reduced to -1, 0 or 1, so that CompareCards can negate it without overflow.
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int wxCALLBACK SortCallback(wxIntPtr first, wxIntPtr second, wxIntPtr order)
{
    const auto* a = reinterpret_cast<const ConventionCard*>(first);
    const auto* b = reinterpret_cast<const ConventionCard*>(second);
    if (!a || !b)
        return 0;
    return CompareCards(*a, *b, static_cast<long>(order));
}

}  // namespace

int CompareCards(const ConventionCard& first, const ConventionCard& second, long sortOrder)
{
    int result;
    // The group decides before the name: own "Zeta" against standard "Acol" gives -1, so "Zeta"
    // comes first. With sort order -1 that becomes 1 and the standard cards lead.
    if (first.standard != second.standard)
        result = first.standard ? 1 : -1;
    else
        result = CompareNoCase(first.name, second.name);
    return sortOrder < 0 ? -result : result;
}

bool ConventionCardListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                    long style, const wxValidator& validator, const wxString& name)
{
    // Report mode is forced because the column needs it, and single selection because
    // FirstSelectedOrFocused looks for one row.
    if (!wxListCtrl::Create(parent, id, pos, size, style | wxLC_REPORT | wxLC_SINGLE_SEL, validator, name))
        return false;
    InsertColumn(0, TheLanguage().Tr("STR_CC"));
    sortOrder = 1;
    return true;
}

ConventionCard* ConventionCardListCtrl::GetCard(long item) const
{
    // The -1 of a search that found no row ends here too, so GetSelectedCard can pass it on
    // unchecked.
    if (item < 0 || item >= GetItemCount())
        return nullptr;
    return reinterpret_cast<ConventionCard*>(GetItemData(item));
}

void ConventionCardListCtrl::Update(CardMap given)
{
    // Taken as a copy, since the record behind the selected row may be replaced or freed below.
    const std::string selected = GetSelectedName();
    for (long item = 0; item < GetItemCount();) {
        ConventionCard* card = GetCard(item);
        if (!card) {
            ++item;
            continue;
        }
        const auto found = given.find(card->name);
        if (found == given.end()) {
            // The next row moves up into this index, so item is not advanced.
            DeleteItem(item);
            continue;
        }
        // This may free the old record, so card must not be used from here on; the lines below
        // work with the new record, which given still holds.
        cards.erase(card->name);
        const std::shared_ptr<ConventionCard>& record = found->second;
        SetItemText(item, ShownTitle(wxString::FromUTF8(record->name)));
        // Stored under the record's own name, because DeleteItem and the next Update erase by that
        // name.
        cards[record->name] = record;
        SetItemPtrData(item, reinterpret_cast<wxUIntPtr>(record.get()));
        SetItemColour(item, *record);
        // What remains in given after the loop are the cards that have no row yet.
        given.erase(found);
        ++item;
    }
    for (const auto& [name, record] : given) {
        if (!record)
            continue;
        const long item = InsertItem(GetItemCount(), ShownTitle(wxString::FromUTF8(record->name)));
        if (item < 0)
            continue;
        cards[record->name] = record;
        SetItemPtrData(item, reinterpret_cast<wxUIntPtr>(record.get()));
        SetItemColour(item, *record);
    }
    SortItems(SortCallback, static_cast<wxIntPtr>(sortOrder));
    // Sort order 1 marks column 0 as ascending: abs(1) - 1 = 0.
    ShowSortIndicator(static_cast<int>(std::abs(sortOrder) - 1), sortOrder > 0);
    FitColumn();
    Refresh(false);
    if (!selected.empty())
        SelectByName(selected);
}

long ConventionCardListCtrl::FirstSelectedOrFocused() const
{
    long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (item < 0)
        item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    return item;
}

std::string ConventionCardListCtrl::GetSelectedName() const
{
    const ConventionCard* card = GetSelectedCard();
    return card ? card->name : std::string();
}

ConventionCard* ConventionCardListCtrl::GetSelectedCard() const
{
    return GetCard(FirstSelectedOrFocused());
}

bool ConventionCardListCtrl::SelectByName(const std::string& name)
{
    if (name.empty())
        return false;
    for (long item = 0; item < GetItemCount(); ++item) {
        const ConventionCard* card = GetCard(item);
        // An exact comparison, unlike the sorting: "acol" does not find "Acol".
        if (card && card->name == name) {
            SetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            EnsureVisible(item);
            return true;
        }
    }
    return false;
}

bool ConventionCardListCtrl::DeleteAllItems()
{
    cards.clear();
    return wxListCtrl::DeleteAllItems();
}

bool ConventionCardListCtrl::DeleteItem(long item)
{
    if (item >= 0 && item < GetItemCount()) {
        if (const ConventionCard* card = GetCard(item)) {
            // Copy the name first: erasing may free the record.
            const std::string name = card->name;
            cards.erase(name);
        }
    }
    return wxListCtrl::DeleteItem(item);
}

void ConventionCardListCtrl::SetItemColour(long item, const ConventionCard& card)
{
    SetItemTextColour(item, GetUserKindColour(card.standard ? 5 : 4));
}

void ConventionCardListCtrl::FitColumn()
{
    // A size event can arrive before Create has inserted the column.
    if (GetColumnCount() < 1)
        return;
    const int width = GetClientSize().x;
    // A client width of 300 gives a column of 280, and 12 gives 0 instead of -8; -1 is the
    // toolkit's automatic width.
    SetColumnWidth(0, width < 0 ? -1 : std::max(width - 20, 0));
}

void ConventionCardListCtrl::OnSize(wxSizeEvent& event)
{
    FitColumn();
    event.Skip();
}

void ConventionCardListCtrl::OnEraseBackground(wxEraseEvent& event)
{
    // Only what the visible rows leave uncovered is erased, against flicker.
    EraseBesideRows(*this, event);
}
