#pragma once
// The program's link between the system messages and the rest of the client:
// SystemMessageHost carried out with the services of the application object,
// the message routes (notices, window, table, activities, the controllers and
// the sound player), the settings and the one command sender. The message receiver makes one for its system-
// message handler.
//
// A played board's result line is the translation service's formatter; the
// application installs it in `boardResultLine` beside `translator`. Without
// it the vugraph result shows the rooms without their result lines.
#include <functional>
#include <string>

#include "protocol/messageroutes.h"
#include "protocol/systemmessagehost.h"

class CHistory;
class ClientUser;
class CoreServices;
class SettingsServices;

// The result line of one play of a board as seen from a seat (0-3).
extern std::function<std::string(const CHistory& play, int seat)> boardResultLine;

class ServicesSystemMessageHost : public SystemMessageHost {
public:
    ServicesSystemMessageHost(CoreServices& core, const MessageRoutes& routes, SettingsServices& settings);

    void SystemMessage(const std::string& text) override;
    void SystemMessageBox(const std::string& text) override;
    void DisplayMessage(const std::string& text, int style) override;
    int ShowMessageBox(const std::string& text, int buttons, int defaultButtons) override;
    void ShowTournamentMessageBox(int tournamentId, const std::string& text) override;
    void FollowHyperlink(const std::string& address) override;
    void ShowBrowser(const std::string& address) override;
    void SetAutoReconnect(bool on) override;
    void SitUser(const std::string& name, int chair, int flag) override;
    void RefreshWindow() override;
    void RaiseWindow() override;
    void Attention(bool withSound) override;
    bool JoinActivity(int activityId, int tableId) override;
    void ChatNotDelivered(int reason, const std::string& receiver) override;
    void InsufficientParticipationPoints(int points) override;
    SystemMessageTableInfo GetTable() const override;
    void SetTableLevels(int lowest, int highest) override;
    int GetTopChair() const override;
    void UpdateSeats() override;
    void SendSystemMessage(const std::string& text) override;
    void JoinLobby(bool back) override;
    void Print(const std::string& line) override;
    void Raise(const std::string& place, const std::string& text) override;
    ClientUser* GetUser() const override;
    int GetUserChair() const override;
    std::optional<SystemMessageTournament> GetCurrentTournamentSummary() const override;
    std::optional<SystemMessageBoard> FindBoard(int boardId) const override;
    int GetMaxLevel(int kind) const override;
    bool GetBeep(int index) const override;
    void PlaySound(SoundRole role) override;

private:
    CoreServices& core;
    MessageRoutes routes;
    SettingsServices& settings;
};
