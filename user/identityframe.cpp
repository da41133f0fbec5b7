#include "user/identityframe.h"

#include "app/config.h"
#include "app/colours.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/labelctrl.h"
#include "controls/limitedtext.h"
#include "controls/messagedialog.h"
#include "controls/richtextctrl.h"
#include "controls/placement.h"
#include "model/clientuser.h"
#include "model/identity.h"
#include "model/utf8.h"
#include "protocol/servercommand.h"
#include "conventioncards/conventioncardviewpanel.h"
#include "user/identitycontroller.h"
#include "user/identityhost.h"
#include "user/identityrules.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace identity;

namespace {

// A read-only box that never takes the keyboard: neither the toolkit (a
// switch to its page, the window coming up again) nor the window's own
// search for a child to focus gives it the focus, the focus frame and a
// selected text.
class ReadOnlyBox : public wxTextCtrl {
public:
    ReadOnlyBox(wxWindow* parent, wxWindowID id)
        : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY)
    {
        SetCanFocus(false);
    }
    bool AcceptsFocus() const override { return false; }
};

enum { ID_IDENTITY_TIMER = 10120, ID_CARD_TIMER = 10121 };

}  // namespace

wxIMPLEMENT_CLASS(IdentityFrame, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(IdentityFrame, wxFrame)
    EVT_CLOSE(IdentityFrame::OnClose)
    EVT_NOTEBOOK_PAGE_CHANGED(ID_NOTEBOOK, IdentityFrame::OnPageChanged)
    EVT_TEXT(ID_INFORMATION, IdentityFrame::OnPersonalInfoChanged)
    EVT_BUTTON(ID_USE_AS_OWN, IdentityFrame::OnUseAsOwnCard)
    EVT_BUTTON(ID_ADD_CONTACT, IdentityFrame::OnAddContact)
    EVT_BUTTON(ID_SHOW_CARDS, IdentityFrame::OnShowCards)
    EVT_BUTTON(ID_EDIT_CARD, IdentityFrame::OnEditCard)
    EVT_BUTTON(wxID_OK, IdentityFrame::OnOk)
wxEND_EVENT_TABLE()
// clang-format on

IdentityFrame::IdentityFrame(wxWindow* parent, const std::string& name, IdentityHost& services,
                             IdentityController* owner, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
    : host(&services), controller(owner), userName(name)
{
    wxFrame::Create(parent, id, caption, pos, size, style, "frame");
    CreateControls();
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(parent))
        SetIcons(top->GetIcons());
    SetName("IdentityFrame");
    identityTimer.SetOwner(this, ID_IDENTITY_TIMER);
    cardTimer.SetOwner(this, ID_CARD_TIMER);
    SetCaptions();
    SetMinSize(DipSize(425, 400));
    SetSize(DipSize(780, 500));
    UpdateFonts();
    Init();
    // Geometry is kept per player.
    SetName(FrameName(userName));
    // Without a stored place: on the main window, at the size it opens with.
    if (!TheConfig().LoadSizeAndPosition(this))
        CentreOnOwnerBelowMenus(this);
    Layout();
    // The pages have their size only once the toolkit places the notebook:
    // until then their scrolled children would be placed at a size below
    // that of their scroll bars.
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        notebook->GetPage(i)->SetSize(notebook->GetClientSize());
        notebook->GetPage(i)->Layout();
    }
}

IdentityFrame::~IdentityFrame()
{
    identityTimer.Stop();
    cardTimer.Stop();
    storeSubscription.Reset();
    identity.reset();
}

void IdentityFrame::Detach()
{
    host = nullptr;
    controller = nullptr;
}

void IdentityFrame::CreateControls()
{
    SetFont(TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL));
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frameSizer);
    mainPanel = new wxPanel(this, ID_MAIN_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    frameSizer->Add(mainPanel, 1, wxEXPAND);
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    mainPanel->SetSizer(mainSizer);

    notebook = new wxNotebook(mainPanel, ID_NOTEBOOK);
    mainSizer->Add(notebook, 1, wxEXPAND | wxALL, 5);

    // Page 0: the player's convention card.
    cardPage = new wxPanel(notebook, ID_CARD_PAGE, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* cardSizer = new wxBoxSizer(wxVERTICAL);
    cardPage->SetSizer(cardSizer);
    notInPlayLabel = new wxStaticText(cardPage, wxID_STATIC, "This card is not in play.", wxDefaultPosition,
                                      wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    notInPlayLabel->SetForegroundColour(GetUserKindColour(1));
    notInPlayLabel->Hide();
    cardSizer->Add(notInPlayLabel, 0, wxEXPAND | wxALL, 5);
    cardView = new ConventionCardViewPanel();
    cardView->Create(cardPage, wxID_ANY);
    cardSizer->Add(cardView, 1, wxEXPAND);
    notebook->AddPage(cardPage, "Convention card");

    // Page 1: the identity.
    identityPage = new wxPanel(notebook, ID_IDENTITY_PAGE, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* grid = new wxFlexGridSizer(2, 5, 5);
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(1);
    fullNameLabel = new wxStaticText(identityPage, wxID_STATIC, "Name:");
    grid->Add(fullNameLabel, 0, wxALIGN_CENTER_VERTICAL);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    fullNameBox = new ReadOnlyBox(identityPage, ID_FULL_NAME);
    fullNameBox->SetBackgroundColour(mainPanel->GetBackgroundColour());
    nameRow->Add(fullNameBox, 1, wxALIGN_CENTER_VERTICAL);
    // The toolkit's entry asks to be higher each time it is measured once it
    // has been given a size: the page laid out again at a key or a tick would
    // move everything under it down. The box keeps the height it asks for
    // as it is made, for the font it has.
    nameBoxFrame = fullNameBox->GetBestSize().y - fullNameBox->GetCharHeight();
    nameHiddenBox = new wxCheckBox(identityPage, ID_NAME_HIDDEN, "Hide my name");
    nameRow->Add(nameHiddenBox, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    grid->Add(nameRow, 1, wxEXPAND);

    auto* labelColumn = new wxBoxSizer(wxVERTICAL);
    informationLabel = new wxStaticText(identityPage, wxID_STATIC, "Personal information:");
    labelColumn->Add(informationLabel, 0, wxBOTTOM, 8);
    legendLabel = new LabelCtrl(identityPage, ID_LEGEND, wxEmptyString);
    labelColumn->Add(legendLabel, 0);
    grid->Add(labelColumn, 0, wxALIGN_TOP);
    informationBox = new RichTextCtrl(identityPage, ID_INFORMATION, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxRE_MULTILINE);
    grid->Add(informationBox, 1, wxEXPAND);
    grid->AddSpacer(0);
    counterLabel = new wxStaticText(identityPage, wxID_STATIC, wxEmptyString);
    grid->Add(counterLabel, 0, wxALIGN_LEFT);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(grid, 1, wxEXPAND | wxALL, 8);
    identityPage->SetSizer(pageSizer);
    notebook->AddPage(identityPage, "Identity");

    // Button row: the buttons sit on the right.
    buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->AddStretchSpacer();
    useAsOwnButton = new wxButton(mainPanel, ID_USE_AS_OWN, "Use as own card");
    addContactButton = new wxButton(mainPanel, ID_ADD_CONTACT, "Add to contacts");
    showCardsButton = new wxButton(mainPanel, ID_SHOW_CARDS, "Open card");
    editButton = new wxButton(mainPanel, ID_EDIT_CARD, "Edit card");
    editButton->Disable();
    okButton = new wxButton(mainPanel, wxID_OK, "OK");
    okButton->SetDefault();
    for (wxButton* button : {useAsOwnButton, addContactButton, showCardsButton, editButton, okButton})
        buttonRow->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    mainSizer->Add(buttonRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    // The pages take the notebook's own background.
    wxColour pageColour = notebook->GetThemeBackgroundColour();
    if (!pageColour.IsOk())
        pageColour = wxColour(0xDA, 0xDA, 0xDA);
    for (wxWindow* window : {static_cast<wxWindow*>(legendLabel), static_cast<wxWindow*>(cardPage),
                             static_cast<wxWindow*>(identityPage), static_cast<wxWindow*>(cardView)})
        window->SetBackgroundColour(pageColour);

    nameHiddenBox->Bind(wxEVT_CHECKBOX, &IdentityFrame::OnNameHiddenChanged, this);
}

void IdentityFrame::SetCaptions()
{
    notebook->SetPageText(0, Tr("FIDENTITY_CC"));
    notebook->SetPageText(1, Tr("FIDENTITY_IDENTITY"));
    notInPlayLabel->SetLabel(Tr("FIDENTITY_CC_NOT_IN_PLAY"));
    fullNameLabel->SetLabel(Tr("FIDENTITY_NAME"));
    nameHiddenBox->SetLabel(Tr("FIDENTITY_NAME_HIDDEN"));
    informationLabel->SetLabel(Tr("FIDENTITY_PERSONAL_INFO"));
    useAsOwnButton->SetLabel(Tr("BUTTON_USE_AS_OWN_CC"));
    addContactButton->SetLabel(Tr("FIDENTITY_ADD_TO_CONTACTS"));
    showCardsButton->SetLabel(Tr("BUTTON_OPEN_CC"));
    editButton->SetLabel(Tr("BUTTON_EDIT_CC"));
    okButton->SetLabel(wxString::FromUTF8(StripAmpersands(Tr("BUTTON_OK").utf8_string())));
}

void IdentityFrame::Init()
{
    identity = std::make_shared<Identity>();
    identity->userName = userName;
    const ClientUser* user = host ? host->GetUser() : nullptr;
    other = !user || user->userName != userName;
    store = host ? host->GetConventionCards() : nullptr;
    if (store)
        storeSubscription = store->Subscribe(this);

    showCardsButton->Show(!other);
    editButton->Show(!other);
    nameHiddenBox->Show(!other);
    counterLabel->Show(!other);
    addContactButton->Show(other);
    addContactButton->Enable(other);
    informationBox->SetEditable(!other);
    StyleInformationBox();

    SetTitle(wxString::FromUTF8(utf8::ShownName(userName)));
    if (other) {
        identityTimer.StartOnce(kIdentityRequestMs);
    } else {
        if (ServerCommand* command = host ? host->GetServerCommand() : nullptr) {
            command->ConventionCardList("");
            command->ConventionCardList(user->userName);
        }
        modified = false;
        legendLabel->SetLabel(SuitLegend());
        legendLabel->Show();
        okButton->SetFocus();
    }
    ConventionCard empty;
    empty.owner = userName;
    SetConventionCard(empty);
    notebook->SetSelection(0);
    LayoutButtons();
}

wxButton* IdentityFrame::GetButton(int id) const
{
    // The buttons sit in the row under the notebook; the card viewer's pages
    // use some of the same ids.
    for (wxWindow* child : mainPanel->GetChildren())
        if (child->GetId() == id)
            if (auto* button = dynamic_cast<wxButton*>(child))
                return button;
    return nullptr;
}

ConventionCard IdentityFrame::GetConventionCard() const
{
    return cardView->GetConventionCard();
}

void IdentityFrame::SetIdentity(std::shared_ptr<Identity> record)
{
    if (!record)
        return;
    identity = std::move(record);
    LimitedText::Limit(fullNameBox, kMaxFullName, kMaxFullName);
    fullNameBox->SetEditable(false);
    fullNameBox->SetBackgroundColour(mainPanel->GetBackgroundColour());
    nameHiddenBox->SetValue(identity->nameHidden);
    UpdateTitle();
    // The texts are the server's, shown cut to fit their boxes rather than
    // by what they are, and kept whole: the full name to the length the box
    // takes and the information to four times its limit (the counter counts
    // the whole text, so a longer one is too long until the user cuts it).
    LimitedText::Of(fullNameBox)->Fill(wxString::FromUTF8(identity->fullName));
    // Raises the text event: the counter follows.
    LimitedText::Limit(informationBox, 0, kShownInformation)
        .FillAndNotify(wxString::FromUTF8(identity->information));
    UpdateCharacterCount();
    modified = false;
    LayoutButtons();
}

void IdentityFrame::StyleInformationBox()
{
    // White where the user writes, the panel's colour where he only reads;
    // the text typed takes the same background.
    const wxColour background = other ? mainPanel->GetBackgroundColour() : *wxWHITE;
    informationBox->SetBackgroundColour(background);
    wxRichTextAttr style = informationBox->GetDefaultStyleEx();
    style.SetBackgroundColour(background);
    informationBox->SetDefaultStyle(style);
}

void IdentityFrame::UpdateTitle()
{
    int kind = -1;
    const ClientUser* user = host ? host->GetUser() : nullptr;
    if (other && user && user->chair != Chair(Chair::NONE) && host)
        kind = host->GetTableScoringKind();
    const std::string level = TheLanguage().FormatUserLevel(*identity, kind);
    SetTitle(wxString::FromUTF8(utf8::ShownName(identity->userName)) + " - " +
             wxString::FromUTF8(level));
}

void IdentityFrame::AskIdentity()
{
    if (ServerCommand* command = host ? host->GetServerCommand() : nullptr) {
        // The identity and the card are asked one after the other; the card
        // request must go out even while the identity is awaited.
        command->SetWaitForReply();
        command->IdentityGet(identity->userName);
    }
    identityTimer.StartOnce(kIdentityRequestMs);
}

void IdentityFrame::RequestIdentity()
{
    AskIdentity();
    RequestCard();
}

bool IdentityFrame::IsIdle() const
{
    return !identityTimer.IsRunning() && !cardTimer.IsRunning();
}

bool IdentityFrame::SaveIdentity()
{
    if (other || !modified)
        return true;
    const wxString information = LimitedText::ValueOf(informationBox);
    if (static_cast<int>(information.length()) > kMaxInformation) {
        MessageDialog::Show(Tr("FIDENTITY_PERSONAL_TOO_MANY_CHARS"), wxEmptyString, this, wxOK);
        return false;
    }
    // The full-name box is read-only and may show the name cut: the record
    // holds the name as the server has it, and that is what goes back.
    if (ServerCommand* command = host ? host->GetServerCommand() : nullptr)
        command->IdentityUpdate(identity->fullName, identity->secondText,
                                information.utf8_string(), nameHiddenBox->GetValue() ? 1 : 0, 1);
    modified = false;
    return true;
}

void IdentityFrame::UpdateCharacterCount()
{
    const CharacterCount count = CountCharacters(static_cast<int>(LimitedText::ValueOf(informationBox).length()));
    counterLabel->SetLabel(count.text);
    counterLabel->SetForegroundColour(count.over ? wxColour(255, 8, 8)
                                                 : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    counterLabel->Refresh();
    identityPage->Layout();
}

void IdentityFrame::UpdateFonts()
{
    const wxFont font = TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL);
    SetFont(font);
    for (wxWindow* window : {static_cast<wxWindow*>(mainPanel), static_cast<wxWindow*>(notebook),
                             static_cast<wxWindow*>(cardPage), static_cast<wxWindow*>(notInPlayLabel),
                             static_cast<wxWindow*>(cardView), static_cast<wxWindow*>(identityPage),
                             static_cast<wxWindow*>(fullNameLabel), static_cast<wxWindow*>(fullNameBox),
                             static_cast<wxWindow*>(nameHiddenBox), static_cast<wxWindow*>(informationLabel),
                             static_cast<wxWindow*>(legendLabel), static_cast<wxWindow*>(informationBox),
                             static_cast<wxWindow*>(counterLabel), static_cast<wxWindow*>(useAsOwnButton),
                             static_cast<wxWindow*>(addContactButton), static_cast<wxWindow*>(showCardsButton),
                             static_cast<wxWindow*>(editButton), static_cast<wxWindow*>(okButton)})
        window->SetFont(font);
    fullNameBox->SetMinSize(wxSize(wxDefaultCoord, fullNameBox->GetCharHeight() + nameBoxFrame));
    informationBox->ResetStyle();
    // Resetting the text style drops its background (the mode that decides
    // it is known from Init on).
    if (identity)
        StyleInformationBox();
    Refresh();
    Layout();
}

void IdentityFrame::LayoutButtons()
{
    buttonRow->Layout();
    mainPanel->Layout();
    Layout();
}

// ---- convention-card page ------------------------------------------------

void IdentityFrame::SetConventionCard(const ConventionCard& card)
{
    cardView->SetConventionCard(card);
    const CardButtons buttons = ButtonsForCard(card, other);
    useAsOwnButton->Hide();
    if (other) {
        useAsOwnButton->Show(buttons.useAsOwn);
    } else {
        if (buttons.showHelp)
            cardView->ShowHelp();
        editButton->Enable(buttons.editEnabled);
    }
    okButton->Enable(buttons.okEnabled);
    LayoutButtons();
}

void IdentityFrame::RequestCard()
{
    const ConventionCard shown = cardView->GetConventionCard();
    if (other || shown.id == 0) {
        if (ServerCommand* command = host ? host->GetServerCommand() : nullptr) {
            command->SetWaitForReply();
            command->ConventionCardGet(userName, shown.id, shown.version);
        }
        cardTimer.StartOnce(kCardRequestMs);
    }
    UpdateCardInPlay();
}

void IdentityFrame::UpdateCardInPlay()
{
    const bool notInPlay = host && host->GetCardOwner(userName) != userName;
    notInPlayLabel->Show(notInPlay);
    cardPage->Layout();
}

void IdentityFrame::ShowCardButtons()
{
    showCardsButton->Show(!other);
    editButton->Show(!other);
    useAsOwnButton->Show(other && CanUseAsOwn(cardView->GetConventionCard()));
}

void IdentityFrame::OnConventionCardUpdated(const ConventionCard& card)
{
    if (!TakesCardUpdate(cardView->GetConventionCard(), card, other, userName))
        return;
    SetConventionCard(card);
    okButton->Enable();
}

void IdentityFrame::OnConventionCardsChanged(ConventionCardDefaults* cards)
{
    if (!cards)
        return;
    ConventionCard shown = cardView->GetConventionCard();
    if (shown.id == 0 && !shown.name.empty()) {
        // A copy the server has just stored comes back under its name.
        if (std::shared_ptr<ConventionCard> stored = cards->GetCardByName(shown.name)) {
            shown.id = stored->id;
            SetConventionCard(shown);
            return;
        }
    }
    // A card the server deleted. A copy not yet stored (id 0) was never in
    // the store, so another list arriving meanwhile does not clear it.
    if (!shown.name.empty() && shown.id != 0 && !cards->GetCard(shown.id)) {
        ConventionCard empty;
        empty.owner = userName;
        SetConventionCard(empty);
    }
}

// ---- events --------------------------------------------------------------

void IdentityFrame::OnClose(wxCloseEvent& event)
{
    TheConfig().SaveWindowSizeAndPosition(this);
    if (!event.CanVeto()) {
        Destroy();
        return;
    }
    event.Veto();
    if (!other && modified) {
        const int answer = MessageDialog::Show(Tr("MSG_IDENTITY_CHANGED_WARNING"), wxEmptyString, this,
                                               wxYES | wxNO, wxYES);
        if (answer != wxYES)
            return;
        identityTimer.Stop();
        cardTimer.Stop();
        Destroy();
        return;
    }
    if (host && host->IsMainWindowMinimised())
        return;
    Hide();
}

void IdentityFrame::OnPageChanged(wxBookCtrlEvent& event)
{
    if (event.GetEventObject() == notebook) {
        if (notebook->GetSelection() == 0) {
            RequestCard();
            ShowCardButtons();
        } else if (notebook->GetSelection() == 1) {
            // The page's controls were measured before the toolkit had styled
            // them (the font is not the theme's): measured again as the page
            // comes up, it is laid out whole before it is drawn, and the next
            // layout (a key, a tick) moves nothing.
            for (wxWindow* child : identityPage->GetChildren())
                child->InvalidateBestSize();
            identityPage->Layout();
            if (!identityTimer.IsRunning())
                AskIdentity();
            editButton->Hide();
            showCardsButton->Hide();
            useAsOwnButton->Hide();
        }
        LayoutButtons();
    }
    event.Skip();
}

void IdentityFrame::OnPersonalInfoChanged(wxCommandEvent& event)
{
    UpdateCharacterCount();
    modified = true;
    event.Skip();
}

void IdentityFrame::OnNameHiddenChanged(wxCommandEvent& event)
{
    modified = true;
    event.Skip();
}

void IdentityFrame::OnUseAsOwnCard(wxCommandEvent&)
{
    if (controller)
        controller->CopyToOwn(this, cardView->GetConventionCard());
}

void IdentityFrame::OnAddContact(wxCommandEvent&)
{
    if (host)
        host->AddContact(wxString::FromUTF8(identity->userName), true, this);
}

void IdentityFrame::OnShowCards(wxCommandEvent&)
{
    if (controller)
        controller->ChooseConventionCard(this, cardView->GetConventionCard());
}

void IdentityFrame::OnEditCard(wxCommandEvent&)
{
    if (controller)
        controller->EditConventionCard(this, cardView->GetConventionCard());
}

void IdentityFrame::OnOk(wxCommandEvent&)
{
    SaveIdentity();
    Close(false);
}
