/*
 * Runs the chat area of the main window: an input line, a box with the receivers and the read-only
 * conversation. Key presses from the three controls meet in HandleKey, which carries out
 * shortcuts, plays by keyboard or moves typing to the input line. Send then tries a line as a
 * slash command, as a keyboard play and last as chat to the chosen receiver. The targets list and
 * the entries of the box are rebuilt together in the same order, so one index serves both. The
 * main window, program core and command sender are global pointers, tested before use.
 */
#include "mainwindow/communicationpanel.h"

#include "app/chatlink.h"
#include "app/config.h"
#include "app/core.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/soundplayer.h"
#include "controls/chattextctrl.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/limitedtext.h"
#include "controls/richtextctrl.h"
#include "controls/suitsymbols.h"
#include "app/err.h"
#include "mainwindow/chatcommands.h"
#include "mainwindow/chatframe.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/clientframe.h"
#include "user/identitycontroller.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "model/activityprocess.h"
#include "model/chair.h"
#include "model/clientuser.h"
#include "protocol/coreservices.h"
#include "protocol/protocoltypes.h"
#include "protocol/serverrequest.h"
#include "protocol/servercommand.h"
#include "protocol/tablechatservices.h"

#include <algorithm>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int TOURNAMENT_ACTIVITY = 3;

// Null when there is no main window yet or no user in its parts, so callers test the result before
// reading rights or the chair.
ClientUser* CurrentUser()
{
    return clientFrame ? clientFrame->Parts().GetUser() : nullptr;
}

ChatHandler* ChatRouter()
{
    return clientFrame ? clientFrame->Parts().chatHandler : nullptr;
}

// The chat commands acting on the main window and the program.
class ClientFrameChatCommands : public ChatCommandHost {
public:
    // Send makes one of these on the stack for a single command, so the panel reference can't
    // outlast the panel. The table may be null; the video commands test for that.
    ClientFrameChatCommands(CommunicationPanel& panel, TableChatServices* table) : panel(panel), table(table) {}

    // With no user the level is 0 and the right below is refused, so commands that depend on them
    // are judged as for someone without rights.
    int RoleLevel() const override { return CurrentUser() ? CurrentUser()->roleLevel : 0; }
    bool ActForOthers() const override { return CurrentUser() && CurrentUser()->actForOthersRight; }
    bool DebugMode() const override { return clientFrame && clientFrame->Parts().services.IsDebug(); }

    void StatusLine(const wxString& text) override
    {
        if (clientFrame)
            clientFrame->SystemMessage(text);
    }
    void RaiseError(const wxString& text) override { Err::Raise("Chat", text); }
    void ShowFontTest() override
    {
        // Queued lines are written out first, so that the font sample comes after them in the
        // conversation.
        panel.GetOutput()->FlushLines();
        panel.GetOutput()->ShowFontTest();
        if (!clientFrame || !clientFrame->GetSizer())
            return;
        // Seven labels, for indexes 0 to 6, go to the top of the main window. Inserting each at
        // its own index keeps them in order above what was there.
        for (int index = 0; index <= 6; ++index) {
            const wxFont font = controlsvc::FontOfIndex(index, 400);
            // The line shows the index, the point size, the pixel height and the index again, each
            // followed by a suit symbol. For index 2 with a font of 10 points and 13 pixels the
            // numbers read 2, 10, 13, 2.
            const wxString text = wxString::Format(
                "%d%c %d%c %d%c %d%c", index, wxUniChar(suitsymbol::CLUBS), font.GetPointSize(),
                wxUniChar(suitsymbol::DIAMONDS), font.GetPixelSize().y, wxUniChar(suitsymbol::HEARTS), index,
                wxUniChar(suitsymbol::SPADES));
            auto* label = new LabelCtrl(clientFrame, wxID_ANY, text);
            label->SetFont(font);
            clientFrame->GetSizer()->Insert(static_cast<size_t>(index), label, 0, wxEXPAND);
        }
        clientFrame->Layout();
    }
    void InjectServerData(const std::string& bytes) override
    {
        if (clientFrame && clientFrame->Parts().serverRequest) {
            clientFrame->Parts().serverRequest->HandleData(bytes);
            clientFrame->ContinueInputAfterLimit();
        }
    }
    void ShowDebugWindow(bool show) override
    {
        if (core)
            core->ShowDebugWindow(show);
    }
    void PlayAllSounds() override
    {
        if (clientFrame && clientFrame->Parts().soundPlayer)
            clientFrame->Parts().soundPlayer->PlayAll();
    }
    void ShowIdentity(const std::string& name) override
    {
        if (clientFrame && clientFrame->Parts().identityController)
            clientFrame->Parts().identityController->ShowIdentity(name);
    }
    void OpenPrivateChat(const std::string& name) override
    {
        if (ChatHandler* chat = ChatRouter())
            chat->OpenPrivate(name, ChatHandler::MODE_SHOW);
    }
    void AddContact(const std::string& name, wxWindow* parent) override
    {
        if (clientFrame)
            clientFrame->AddContact(wxString::FromUTF8(name), true, parent);
    }
    bool TogglePlayByKeyboard() override
    {
        // Flips the shared setting and returns the new value, so the caller can report the state
        // now in force.
        TheConfig().playByKeyboard = !TheConfig().playByKeyboard;
        return TheConfig().playByKeyboard;
    }
    void ShowTournamentDirector() override
    {
        if (clientFrame)
            clientFrame->ShowFrame(clientFrame->Satellites().DirectorTools(), true, true);
    }
    void SetVideoMode(int mode) override
    {
        if (table)
            table->SetVideoMode(mode);
        // The table gets the mode as a number, while the settings keep just on or off: 0 stores
        // false, 1 and 2 both store true. The setting is stored even when there is no table.
        TheConfig().SetVideo(mode != 0);
    }
    void SetVideoLink(bool on) override
    {
        if (table)
            table->SetVideoLink(on);
    }
    void MatchRestart() override
    {
        if (serverCommand)
            serverCommand->MatchRestart();
    }
    void ChangeLabel(const wxString& text) override
    {
        if (serverCommand)
            serverCommand->ChangeLabel(text.utf8_string());
    }
    void LogToServer(const wxString& text) override
    {
        if (serverCommand)
            serverCommand->SystemMessage(text.utf8_string());
    }
    void Chat(int channel, const wxString& text, const wxString& receiver) override
    {
        if (serverCommand)
            serverCommand->Chat(channel, text.utf8_string(), receiver.utf8_string());
    }
    void TableEnableVideoBridge(int mode) override
    {
        if (serverCommand)
            serverCommand->TableEnableVideoBridge(mode);
    }
    void VideoBridgeWatch(bool on) override
    {
        if (serverCommand)
            serverCommand->VideoBridgeWatch(on);
    }

private:
    CommunicationPanel& panel;
    TableChatServices* table;
};

}  // namespace

CommunicationPanel::CommunicationPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
    : wxPanel(parent, id, pos, size, style, "CommunicationPanel")
{
    messageLabel = new wxStaticText(this, wxID_ANY, controlsvc::Text("FMAIN_MESSAGE"));
    // Without the process-enter style, Enter could go to a default button of the surrounding
    // window instead of reaching this control.
    input = new ChatTextCtrl(this, ID_INPUT, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    // The ordinary limit holds from the start; SetInputLimit replaces it once the user's rights
    // are known.
    LimitedText::Limit(input, INPUT_LIMIT);
    toLabel = new wxStaticText(this, wxID_ANY, controlsvc::Text("FMAIN_TO"));
    // The process-tab style lets Tab arrive in OnTargetChar, which moves to the input line;
    // otherwise the toolkit would use the key for its own navigation.
    targetBox = new wxComboBox(this, ID_TARGET, wxEmptyString, wxDefaultPosition, DipSize(200, -1), 0, nullptr,
                               wxCB_DROPDOWN | wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB);
    output = new RichTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxRE_MULTILINE | wxRE_READONLY | wxVSCROLL | wxWANTS_CHARS);
    output->SetAutoScroll(true, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(messageLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The proportion of 1 gives the input line the spare width of the row, as the conversation
    // below takes the spare height of the column.
    row->Add(input, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(toLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(targetBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 0, wxEXPAND);
    column->Add(output, 1, wxEXPAND | wxALL, 1);
    SetSizer(column);

    input->Bind(wxEVT_CHAR, &CommunicationPanel::OnInputChar, this);
    // For one key press the key-down event comes before the character event. Shortcuts are handled
    // on key-down, and the character handlers deal with Tab and with typed text. The
    // targetKeyConsumed and replayChar flags carry a decision from the first event to the second.
    input->Bind(wxEVT_KEY_DOWN, &CommunicationPanel::OnInputKeyDown, this);
    input->Bind(wxEVT_SET_FOCUS, &CommunicationPanel::OnInputFocus, this);
    targetBox->Bind(wxEVT_CHAR, &CommunicationPanel::OnTargetChar, this);
    targetBox->Bind(wxEVT_KEY_DOWN, &CommunicationPanel::OnTargetKeyDown, this);
    targetBox->Bind(wxEVT_TEXT_ENTER, &CommunicationPanel::OnTargetEnter, this);
    output->Bind(wxEVT_CHAR, &CommunicationPanel::OnOutputChar, this);
    output->Bind(wxEVT_KEY_DOWN, &CommunicationPanel::OnOutputKeyDown, this);
    output->Bind(wxEVT_SIZE, &CommunicationPanel::OnOutputSize, this);
    output->Bind(wxEVT_TEXT_URL, &CommunicationPanel::OnTextUrl, this);
    Bind(wxEVT_SET_FOCUS, &CommunicationPanel::OnPanelFocus, this);

    // This comes last because it measures the controls and the sizer, which must exist by then.
    UpdateSize();
}

void CommunicationPanel::AppendLine(int kind, const wxString& text, const wxString& header)
{
    // The line is only queued here; code that needs the full text has to flush the output first,
    // as GetOutputText does.
    output->QueueLine(text, controlsvc::UserKindColour(kind), header);
}

wxString CommunicationPanel::GetOutputText() const
{
    // Lines still in the queue would otherwise be missing from the returned text.
    output->FlushLines();
    wxString text = output->GetValue();
    // The newline is added only after existing text, so an empty conversation gives an empty
    // string and not a blank line.
    if (!text.empty())
        text += "\n";
    return text;
}

void CommunicationPanel::SetConnected(bool on)
{
    connected = on;
    // The targets are rebuilt first, since SelectTarget(0) below ignores an index outside the
    // list.
    UpdateChatTargets();
    input->Enable(on);
    targetBox->Enable(on);
    if (clientFrame && clientFrame->Parts().services.IsDebug())
        output->Enable(on);
    if (on) {
        SelectTarget(0);
        // The focus goes to the conversation, yet the user can start typing at once: HandleKey
        // moves a typed character from there to the input line.
        output->SetFocus();
    } else {
        // Both steps are needed: the first drops the list choice, the second clears the text.
        // ChangeValue does so without sending a text event.
        targetBox->SetSelection(wxNOT_FOUND);
        targetBox->ChangeValue(wxEmptyString);
    }
}

void CommunicationPanel::UpdateChatTargets()
{
    wxString typed;
    // Only a receiver typed by hand is remembered, and it has to be read before the box is
    // cleared. A choice from the list is not kept, because its index may mean another target after
    // the rebuild.
    if (targetBox->GetSelection() == wxNOT_FOUND)
        typed = targetBox->GetValue();

    chatrules::TargetFacts facts;
    // With no user the facts keep their initial values, and the targets are built from those.
    if (ClientUser* user = CurrentUser()) {
        facts.chair = user->chair.GetValue();
        facts.tableAllowed = user->IsAllowed(PERMISSION_TABLE_CHAT);
        facts.lobbyAllowed = user->IsAllowed(PERMISSION_LOBBY_CHAT);
        facts.directorRight = user->directorRight;
        facts.roleLevel = user->roleLevel;
    }
    if (clientFrame)
        if (ActivityProcess* activity = clientFrame->Parts().services.GetActivityProcess())
            facts.tournament = activity->type == TOURNAMENT_ACTIVITY;
    targets = chatrules::BuildTargets(facts);

    targetBox->Clear();
    for (const chatrules::ChatTarget& target : targets)
        targetBox->Append(target.text);
    // The default comes first and the typed receiver is put back over it, so a name the user was
    // entering survives a change of rights or activity.
    ResetTarget();
    if (!typed.empty())
        targetBox->ChangeValue(typed);
    Layout();
}

void CommunicationPanel::ResetTarget()
{
    ClientUser* user = CurrentUser();
    // A chair of -1 stands for having no user. A negative index in return means there is no
    // default target, and the box is left blank.
    const int index = chatrules::DefaultTarget(targets.size(), user && user->directorRight,
                                               user ? user->chair.GetValue() : -1);
    if (index >= 0)
        targetBox->SetSelection(index);
    else
        targetBox->ChangeValue(wxEmptyString);
}

void CommunicationPanel::SetInputLimit()
{
    ClientUser* user = CurrentUser();
    // One of these is enough: level 29 with none of the four rights keeps the ordinary limit,
    // while level 30, or level 0 with one of the rights, gets the extended one.
    const bool extended = user && (user->roleLevel >= 30 || user->directorRight || user->tournamentWindowRight ||
                                   user->actForOthersRight || user->responseTimeRight);
    // The value is kept as well as applied to the control, since Send checks the line against it
    // again.
    inputLimit = extended ? EXTENDED_INPUT_LIMIT : INPUT_LIMIT;
    // A lower limit never cuts what the user is typing.
    LimitedText::Limit(input, static_cast<unsigned long>(inputLimit));
}

void CommunicationPanel::UpdateSize()
{
    Err::Guard("void CommunicationPanel::UpdateSize(void)", [&] {
        const wxFont font = GetFont();
        // The controls get the panel's font before anything is measured, because the minimum sizes
        // below are worked out from it.
        for (wxWindow* window : {static_cast<wxWindow*>(messageLabel), static_cast<wxWindow*>(input),
                                 static_cast<wxWindow*>(toLabel), static_cast<wxWindow*>(targetBox),
                                 static_cast<wxWindow*>(output)})
            window->SetFont(font);
        // The width grows with the font: 10 points give 190 pixels, 12 points give 228. The height
        // of -1 leaves it to the control.
        targetBox->SetMinSize(wxSize(19 * font.GetPointSize(), -1));
        output->ApplyFont();
        // A whole input line (before the control is shown its best height can
        // come out short of what the theme needs) and a few lines of the
        // conversation: the panel is never given less.
        input->InvalidateBestSize();
        // The larger of the two heights wins. A best height of 30 with characters 18 high gives
        // 34; a best height of 40 would stay 40.
        input->SetMinSize(wxSize(-1, std::max(input->GetBestSize().GetHeight(), input->GetCharHeight() + 16)));
        output->SetMinSize(wxSize(-1, MINIMUM_LINES * output->GetCharHeight() + 4));
        wxSize minimum = TheConfig().GetMinimumLowerAreaSize();
        // The configured size is the floor, and only the height is raised to what the sizer needs.
        // The sizer is asked after the controls have their new minimum sizes, or it would answer
        // with the old ones.
        if (GetSizer())
            minimum.y = std::max(minimum.y, GetSizer()->GetMinSize().GetHeight());
        SetMinSize(minimum);
        Layout();
    });
}

void CommunicationPanel::FocusInput()
{
    input->SetFocus();
}

void CommunicationPanel::SelectTarget(int index)
{
    // An index outside the list changes nothing, so shortcuts may ask for entry 0 even while the
    // list is empty.
    if (index < 0 || index >= static_cast<int>(targets.size()))
        return;
    targetBox->SetSelection(index);
    // With the text selected, the next typed character replaces the whole receiver.
    targetBox->SelectAll();
}

// Selects the first target with this channel. If the user isn't offered that channel, the loop
// ends and the current receiver stays.
void CommunicationPanel::ChooseChannel(int channel)
{
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].channel == channel) {
            SelectTarget(static_cast<int>(i));
            return;
        }
    }
}

void CommunicationPanel::SetTargetText(const wxString& text, bool select)
{
    // Dropping the list choice marks the text as typed by hand, which is how UpdateChatTargets
    // knows to keep it over a rebuild.
    targetBox->SetSelection(wxNOT_FOUND);
    targetBox->ChangeValue(text);
    if (select)
        targetBox->SelectAll();
}

void CommunicationPanel::Send()
{
    output->SetAutoScroll(true);
    const wxString text = LimitedText::ValueOf(input);
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    // A line of nothing but blanks is not sent, and the input is left as it is.
    if (trimmed.empty())
        return;
    // A line is never sent past the limit. A draft kept while the limit
    // fell can be longer: it stays, with the part past the limit selected,
    // for the user to shorten as he would a line that takes no more keys.
    if (trimmed.length() > static_cast<std::size_t>(inputLimit)) {
        // The selection counts from the start of the untrimmed text, so the leading blanks are
        // measured first. With 2 blanks, 12 characters after them and a limit of 10, start is 2
        // and the selection runs from 12 to 14, the last two characters.
        const long start = static_cast<long>(text.length() - wxString(text).Trim(false).length());
        input->SetFocus();
        input->SetSelection(start + inputLimit, start + static_cast<long>(trimmed.length()));
        return;
    }

    bool consumed = false;
    // The untrimmed text is tested, so a blank before the slash makes the line ordinary chat. The
    // first character exists, because the trimmed text was not empty.
    if (text[0] == '/') {
        ClientFrameChatCommands host(*this, tableChat);
        consumed = ExecuteChatCommand(text, host);
    }
    // A line is tried as a play when it has one or two characters, or an asterisk among its first
    // three. Thus an asterisk in third place qualifies and one in fourth place doesn't. If the
    // table declines it, the line goes on as chat.
    if (!consumed && TheConfig().playByKeyboard && tableChat &&
        (text.length() == 1 || text.length() == 2 || text.Left(3).Find('*') != wxNOT_FOUND))
        consumed = tableChat->ExecuteKeyboardCommand(text.utf8_string());

    if (!consumed) {
        chatrules::SendFacts facts;
        if (ClientUser* user = CurrentUser()) {
            facts.userName = user->userName;
            facts.chair = user->chair.GetValue();
            facts.inLobby = user->state == STATE_LOBBY;
            const Chair seat = user->chair;
            // The opponents' names are looked up only for a seated player: the next seat gives the
            // left opponent, the previous one the right.
            if (tableChat && seat.isPlayer()) {
                facts.leftOpponent = tableChat->GetPlayerName(seat.Next());
                facts.rightOpponent = tableChat->GetPlayerName(seat.Previous());
            }
        }
        const chatrules::SendTarget target = chatrules::ResolveTarget(targetBox->GetValue(), targets, facts);
        // The refusal is the key of a text that tells the user why. Returning here keeps both the
        // line and the receiver, so he can correct the receiver and send again.
        if (target.refusal) {
            if (clientFrame)
                clientFrame->DisplayMessage(KIND_SYSTEM, controlsvc::Text(target.refusal));
            return;
        }
        if (serverCommand)
            serverCommand->Chat(target.channel, trimmed.utf8_string(), target.receiver);
    }

    // Commands and keyboard plays come through here too, so they can also be recalled from the
    // history.
    input->AddToHistory(trimmed);
    input->Clear();
    input->ResetHistoryPosition();
    input->SetFocus();
    // The receiver goes back to the default after each handled line, so the next one reaches a
    // special receiver only when that is chosen again.
    ResetTarget();
}

// Returns true when the key has been dealt with, and false when the control should have it. The
// modifiers are compared as a whole, so Ctrl+Shift+1 is not taken for Ctrl+1. The callers decide
// from the result whether the event goes on.
bool CommunicationPanel::HandleKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    const bool none = modifiers == wxMOD_NONE;
    const bool ctrl = modifiers == wxMOD_CONTROL;
    const bool alt = modifiers == wxMOD_ALT || modifiers == wxMOD_META;
    const bool ctrlAltR = (modifiers == (wxMOD_CONTROL | wxMOD_ALT) || modifiers == (wxMOD_CONTROL | wxMOD_META)) &&
                          (key == 'R' || key == 'r');
    // Matches both cases of a letter: for K, code 75, the second test is 75 - 65 + 97 = 107, the
    // small k.
    auto letter = [key](char c) { return key == c || key == c - 'A' + 'a'; };
    auto is = [key](int a, int b) { return key == a || key == b; };

    if ((modifiers & (wxMOD_CONTROL | wxMOD_ALT)) != 0 && core)
        core->Print(wxString::Format("Mod: %d KeyCode: %ld UniChar: '%c'", modifiers,
                                     static_cast<long>(key), event.GetUnicodeKey()));

    ChatHandler* chat = ChatRouter();
    if (none && is(WXK_RETURN, WXK_NUMPAD_ENTER)) {
        Send();
    } else if (none && key == WXK_ESCAPE) {
        SelectTarget(0);
    } else if (ctrl && key == WXK_TAB) {
        if (chat)
            chat->ShowNext(wxEmptyString);
    } else if ((ctrl && key == '1') || (alt && is(WXK_LEFT, WXK_NUMPAD_LEFT))) {
        ChooseChannel(CHAT_LEFT_OPPONENT);
    } else if ((ctrl && key == '2') || (alt && is(WXK_RIGHT, WXK_NUMPAD_RIGHT))) {
        ChooseChannel(CHAT_RIGHT_OPPONENT);
    } else if ((ctrl && key == '3') || (alt && is(WXK_UP, WXK_NUMPAD_UP))) {
        ChooseChannel(CHAT_EXPLANATION);
    } else if (ctrl && letter('K')) {
        ChooseChannel(CHAT_SPECTATORS);
    } else if ((ctrl && letter('L')) || (alt && is(WXK_DOWN, WXK_NUMPAD_DOWN))) {
        ChooseChannel(CHAT_LOBBY);
    } else if (ctrl && letter('T')) {
        ChooseChannel(CHAT_TABLE);
    } else if ((ctrl && letter('D')) || (alt && is(WXK_DELETE, WXK_NUMPAD_DELETE))) {
        SetTargetText(wxEmptyString, false);
        targetBox->SetFocus();
    } else if ((ctrl && letter('E')) || ctrlAltR) {
        if (chat)
            chat->ReplyToLast();
    } else if (ctrl && letter('R')) {
        // Until a private message has come in, the receiver stays as it is, though the key still
        // counts as handled. This puts the name in without selecting it; Alt+End below does the
        // same and selects it.
        if (chat && !chat->GetLastPrivateSender().empty())
            SetTargetText(wxString::FromUTF8(chat->GetLastPrivateSender()), false);
    } else if (alt && is(WXK_END, WXK_NUMPAD_END)) {
        if (chat && !chat->GetLastPrivateSender().empty())
            SetTargetText(wxString::FromUTF8(chat->GetLastPrivateSender()), true);
    } else if (alt && is(WXK_HOME, WXK_NUMPAD_HOME)) {
        SelectTarget(0);
    } else if (alt && is(WXK_INSERT, WXK_NUMPAD_INSERT)) {
        if (targets.size() >= 2)
            SelectTarget(1);
    } else if (alt && is(WXK_RETURN, WXK_NUMPAD_ENTER)) {
        // With fewer than two targets the selection is left alone and the line is sent to the
        // current receiver.
        if (targets.size() >= 2)
            SelectTarget(1);
        Send();
    } else {
        const wxObject* source = event.GetEventObject();
        const bool fromOutput = source == output;
        const bool fromTarget = source == targetBox;
        const bool fromInput = source == input;
        // Navigation keys stay with the conversation, so it can be scrolled from the keyboard
        // without losing the focus.
        if (fromOutput && IsNavigationKey(key))
            return false;
        if (!fromTarget && none && TheConfig().playByKeyboard && TheConfig().autoEnterPBK && tableChat &&
            key > 0 && key < WXK_START) {
            // On key-down the new character isn't in the input yet, so it is added to the text by
            // hand. With H in the line, pressing 7 tries H7.
            const wxString typed = input->GetValue() + wxUniChar(static_cast<unsigned>(key));
            // When the table takes the play, the line is cleared and the key is used up, so its
            // character doesn't appear. When it declines, the key is typed as usual and may be
            // completed by a second one. Text with a leading asterisk is not tried here and waits
            // for Send.
            if ((typed.length() == 1 || typed.length() == 2) && typed[0] != '*' &&
                tableChat->ExecuteKeyboardCommand(typed.utf8_string())) {
                input->Clear();
                return true;
            }
        }
        // Alt with a letter belongs to the menu bar (its mnemonics), unless
        // the letter is a suit's initial: that types the suit's symbol.
        const bool altTypes = alt && SuitSymbolForKey(key, modifiers, 0, CurrentSuitInitials()).symbol != 0;
        // Typing that starts outside the input line and the receiver box moves to the input line.
        if (!fromTarget && !fromInput && (none || modifiers == wxMOD_SHIFT || altTypes) && !IsModifierKeyCode(key)) {
            input->SetFocus();
            // OnInputFocus selects the whole text when the focus arrives; putting the caret at the
            // end afterwards lets the key add to a draft instead of replacing it.
            input->SetInsertionPointEnd();
            if (fromOutput) {
                // The key's character event follows on the output.
                replayChar = true;
            } else if (event.GetUnicodeKey() != WXK_NONE) {
                wxUniChar character = event.GetUnicodeKey();
                // Key-down events report letters as capitals, so without Shift an A is turned into
                // a. Characters from 128 upwards are left as they come.
                if (modifiers != wxMOD_SHIFT && character < 128)
                    character = static_cast<wxChar>(wxTolower(character));
                TypeInto(input, character, modifiers);
            }
            return true;
        }
        return false;
    }
    return true;
}

void CommunicationPanel::OnInputChar(wxKeyEvent& event)
{
    // Tab goes to the receiver box, and with no Skip it does not reach the input control.
    // OnTargetChar leads back the same way.
    if (event.GetKeyCode() == WXK_TAB && event.GetModifiers() == wxMOD_NONE) {
        targetBox->SetFocus();
        targetBox->SelectAll();
        return;
    }
    event.Skip();
}

void CommunicationPanel::OnInputKeyDown(wxKeyEvent& event)
{
    if (!HandleKey(event))
        event.Skip();
}

void CommunicationPanel::OnInputFocus(wxFocusEvent& event)
{
    if (event.GetEventObject() == input)
        input->SelectAll();
    // The control needs the focus event for its own work, such as showing the caret.
    event.Skip();
}

void CommunicationPanel::OnTargetChar(wxKeyEvent& event)
{
    // The key was already carried out on key-down, so its character must not be typed into the box
    // as well. The flag is cleared at once and covers just one character.
    if (targetKeyConsumed) {
        targetKeyConsumed = false;
        return;
    }
    if (event.GetKeyCode() == WXK_TAB && event.GetModifiers() == wxMOD_NONE) {
        input->SetFocus();
        return;
    }
    // The entries may be longer than what may be typed: the limit applies
    // to typing only.
    const wxChar typed = event.GetUnicodeKey();
    // Keys without a character and those with Ctrl or Alt skip the check, so editing keys still
    // work in a full box.
    if (typed != WXK_NONE && !(event.GetModifiers() & (wxMOD_CONTROL | wxMOD_ALT))) {
        long from = 0, to = 0;
        // The length of the selection is passed on because the typed character replaces it. With
        // 20 characters and positions 3 to 8 selected, the rule gets 20 and 5.
        targetBox->GetSelection(&from, &to);
        if (!chatrules::AcceptsTargetCharacter(static_cast<int>(typed), static_cast<int>(targetBox->GetValue().length()),
                                               static_cast<int>(to - from)))
            return;
    }
    event.Skip();
}

void CommunicationPanel::OnTargetKeyDown(wxKeyEvent& event)
{
    // The flag is set before the key is handled, so it already holds if the character event
    // arrives in the meantime. It is taken back when HandleKey leaves the key to the box.
    targetKeyConsumed = true;
    if (!HandleKey(event)) {
        targetKeyConsumed = false;
        event.Skip();
    }
}

void CommunicationPanel::OnTargetEnter(wxCommandEvent&)
{
    Send();
    // Send returns early on a blank line or a refused receiver; the focus moves to the input line
    // in those cases too.
    input->SetFocus();
}

void CommunicationPanel::OnOutputChar(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_TAB) {
        // Tab ends a pending replay, so that no later character is typed into the input line by
        // mistake.
        replayChar = false;
        input->SetFocus();
        return;
    }
    if (replayChar) {
        replayChar = false;
        // The character event carries the real character, with case and keyboard layout applied,
        // which the key-down event does not. That is why the replay waits for it.
        TypeInto(input, event.GetUnicodeKey(), event.GetModifiers());
        return;
    }
    event.Skip();
}

void CommunicationPanel::OnOutputKeyDown(wxKeyEvent& event)
{
    // An earlier key may have asked for a replay whose character event never came. Clearing the
    // flag keeps that request from catching this key.
    replayChar = false;
    const bool consumed = HandleKey(event);
    // A replayed key needs its character event, which only comes when the
    // key-down goes on.
    if (!consumed || replayChar)
        event.Skip();
}

void CommunicationPanel::OnOutputSize(wxSizeEvent& event)
{
    event.Skip();
    output->SetAutoScroll(true);
    Refresh();
}

void CommunicationPanel::OnPanelFocus(wxFocusEvent&)
{
    // The panel itself has nothing to type in, so a focus given to it is handed to the input line.
    input->SetFocus();
}

void CommunicationPanel::OnTextUrl(wxTextUrlEvent& event)
{
    const ChatLink link = ParseLink(event.GetString().utf8_string());
    const wxString name = wxString::FromUTF8(link.name);
    ChatHandler* chat = ChatRouter();
    if (chat && link.kind == ChatLink::USER) {
        // A click on a user's name opens the private chat if the settings ask for that or the chat
        // is already showing. Otherwise the name becomes the receiver and the user can type at
        // once.
        if (TheConfig().autoShowChat || chat->IsPrivateShown(link.name)) {
            chat->OpenPrivate(link.name, ChatHandler::MODE_SHOW);
        } else {
            SetTargetText(name, false);
            input->SetFocus();
        }
    } else if (chat && link.kind == ChatLink::JOIN) {
        chat->AskJoinTable(name);
    }
    // The event goes on for every kind of link, including those not handled here, so other
    // handlers can still act on it.
    event.Skip();
}
