/*
 * Joins the arguments of a call into one line, the name first and the values split by commas, and
 * adds it to the list of the fake that was called; a flag becomes 1 or 0. Show and Wire translate
 * between control bytes and readable characters, so that tests can write and compare messages as
 * plain text. In the other direction, ScriptedTransport feeds queued bytes to a reader.
 */
#include "fakes.h"

#include <cstring>

#include "protocol/commanddata.h"

// Swaps single bytes, so the length stays the same. A | already in the text cannot be told from a
// translated 0x02.
std::string Show(const std::string& wire)
{
    std::string out(wire);
    for (char& c : out) {
        if (c == '\x02') c = '|';
        else if (c == '\x03') c = '~';
        else if (c == '\x06') c = '$';
        else if (c == '\x07') c = '#';
    }
    return out;
}

// The four characters cannot stand for themselves: "#open#" becomes 0x07, open, 0x07.
std::string Wire(const std::string& readable)
{
    std::string out(readable);
    for (char& c : out) {
        if (c == '|') c = '\x02';
        else if (c == '~') c = '\x03';
        else if (c == '$') c = '\x06';
        else if (c == '#') c = '\x07';
    }
    return out;
}

FakeCore::FakeCore()
{
    // Fixed values, so text built from the system facts is the same on different machines.
    facts.versionNumber = 600030037;
    facts.machineNode = "0a1b2c3d4e5f";
    facts.osName = "Linux";
    facts.osVersion = "6.1";
    facts.programPath = "/usr/bin/tolvenmark";
    facts.displayWidth = 1920;
    facts.displayHeight = 1080;
    facts.displayDpi = 96;
}

FakeCore::~FakeCore() = default;

void FakeCore::Raise(const std::string& place, const std::string& text)
{
    errors.push_back("Raise [" + place + "] " + text);
}

void FakeCore::RaiseException(const std::string& place, const std::exception& e)
{
    errors.push_back("Exception [" + place + "] " + e.what());
}

void FakeCore::RaiseMessage(const std::string& text)
{
    errors.push_back("Message " + text);
}

void FakeCore::RaiseCode(int code, const std::string& place, const std::string& extra)
{
    // The extra text follows without a separator; when it is empty the line ends with the place.
    errors.push_back("Code " + std::to_string(code) + " " + place + extra);
}

void FakeTableController::SetTableScore(int a, int b, int c, int d, int e)
{
    calls.push_back("SetTableScore " + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
                    std::to_string(d) + "," + std::to_string(e));
}

void FakeLeaveOpinion::RequestOpinion(int request, const std::string& player, int chair, int second, int third)
{
    calls.push_back("RequestOpinion " + std::to_string(request) + "," + player + "," + std::to_string(chair) + "," +
                    std::to_string(second) + "," + std::to_string(third));
}

void FakeTournamentController::onPartnershipResponse(std::shared_ptr<Tournament>, const std::string& partner, int answer)
{
    calls.push_back("onPartnershipResponse " + partner + "," + std::to_string(answer));
}

void FakeChatHandler::OnChat(const std::string& text, const std::string& sender, const std::string& receiver,
                             const std::string& table, int channel, int role)
{
    calls.push_back("OnChat " + text + "," + sender + "," + receiver + "," + table + "," + std::to_string(channel) +
                    "," + std::to_string(role));
}

void FakeChatHandler::NotDelivered(int reason, const std::string& receiver)
{
    calls.push_back("NotDelivered " + std::to_string(reason) + "," + receiver);
}

void FakeCCPlayController::OnConventionCardPlay(const std::string& owner, int chair, bool announce)
{
    calls.push_back("OnConventionCardPlay " + owner + "," + std::to_string(chair) + "," + (announce ? "1" : "0"));
}

std::vector<std::string> FakeFrame::CallsOf(const std::string& name) const
{
    std::vector<std::string> out;
    // The name must end the line or be followed by a space, so CallsOf("Claim") leaves out
    // ClaimResponse lines. The size is tested first, so the index stays inside the line.
    for (const std::string& line : calls)
        if (line.compare(0, name.size(), name) == 0 && (line.size() == name.size() || line[name.size()] == ' '))
            out.push_back(line);
    return out;
}

bool FakeFrame::Send(const std::string& frame, bool)
{
    // A refused frame leaves no trace in sent; the caller learns of it from the result.
    if (!connected)
        return false;
    sent.push_back(frame);
    return true;
}

void FakeFrame::ResumeMessages(bool process)
{
    ++resumes;
    holding = false;
    // Without processing, the resume shows in the counter and in holding but not in calls.
    if (process)
        Record("ResumeMessages 1");
}

void FakeFrame::LevelUpdate(int level, int kind, int second, int third, bool quiet)
{
    Record("LevelUpdate " + std::to_string(level) + "," + std::to_string(kind) + "," + std::to_string(second) + "," +
           std::to_string(third) + "," + (quiet ? "1" : "0"));
}

void FakeFrame::HandlePermissionDenied(const UserPermission& p)
{
    Record("HandlePermissionDenied " + std::to_string(p.id));
}

void FakeFrame::UpdateTableUsers(int tableNumber, CommandData& reader)
{
    // Prints what the protocol has not read yet, which shows where it stopped in the message.
    Record("UpdateTableUsers " + std::to_string(tableNumber) + "," + Show(reader.GetRemaining()));
}

void FakeFrame::Claim(int identifier, int tricks, const std::string& explanation)
{
    Record("Claim " + std::to_string(identifier) + "," + std::to_string(tricks) + "," + explanation);
}

void FakeFrame::ClaimResponse(int identifier, int answer, int chair)
{
    Record("ClaimResponse " + std::to_string(identifier) + "," + std::to_string(answer) + "," + std::to_string(chair));
}

void FakeFrame::OnHistoryByPlayer(int boardId, const std::string& player, int result)
{
    Record("OnHistoryByPlayer " + std::to_string(boardId) + "," + player + "," + std::to_string(result));
}

std::size_t ScriptedTransport::Read(char* buffer, std::size_t size)
{
    // With no room offered the front chunk stays queued for a later read.
    if (chunks.empty() || size == 0)
        return 0;
    std::string& chunk = chunks.front();
    const std::size_t n = std::min(size, chunk.size());
    std::memcpy(buffer, chunk.data(), n);
    // A chunk of 10 bytes read with room for 4 comes out as 4, 4 and 2 bytes. The copy comes first
    // because chunk refers to the front element, which pop_front destroys. An empty chunk gives
    // one read of 0 and is dropped.
    if (n == chunk.size())
        chunks.pop_front();
    else
        chunk.erase(0, n);
    return n;
}
