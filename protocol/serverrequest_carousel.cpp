// Handlers of the carousel and the competition results, and the receiver's
// carousel and competition models. Carousel messages go to the carousel's
// setters, which tell its observers only of real changes; the registration
// message also tells the user what the registration means. Competition
// messages build one record per line for the competition of its kind.
#include "protocol/serverrequest.h"

#include "model/carousel.h"
#include "model/competition.h"
#include "model/table.h"
#include "model/tournamenttext.h"
#include "protocol/messageroutes.h"
#include "protocol/tablecontrollerservices.h"
#include "protocol/translator.h"

namespace {

// Whether a field other than the message's closing mark remains in the
// current record.
bool FieldsRemain(const CommandData& data)
{
    return data.HasMoreInRecord() && !data.AtMessageEnd();
}

std::string Text(const std::string& key)
{
    return translator ? translator->Text(key) : key;
}

std::string Format(const std::string& key, const std::vector<std::string>& args)
{
    return translator ? translator->Format(key, args) : key;
}

}  // namespace

void ServerRequest::CreateCarouselModels()
{
    carousel_ = std::make_shared<Carousel>();
    pairsCompetition_ = std::make_shared<Competition>(Competition::kPairs);
    butlerCompetition_ = std::make_shared<Competition>(Competition::kButler);
}

std::shared_ptr<Competition> ServerRequest::ShareCompetition(int kind) const
{
    return kind == Competition::kPairs    ? pairsCompetition_
           : kind == Competition::kButler ? butlerCompetition_
                                          : nullptr;
}

void ServerRequest::ResetCarouselModels()
{
    carousel_->Reset();
    pairsCompetition_->Clear();
    butlerCompetition_->Clear();
}

void ServerRequest::CarouselAvailable()
{
    const int availability = data.GetInt();
    const bool flag = data.GetBool();
    carousel_->SetAvailability(availability, flag);
}

void ServerRequest::CarouselPlayState()
{
    const int state = data.GetInt();
    const bool finished = data.GetBool();
    carousel_->SetPlayState(state, finished);
}

void ServerRequest::CarouselRegistrationState()
{
    const int state = data.GetInt();
    const int number = data.GetInt();
    const std::string partner = data.GetString();
    const int previous = carousel_->GetRegistrationState();
    if (!carousel_->SetRegistration(state, number, partner))
        return;

    std::string text;
    if (previous == 0) {
        if (state == 2)
            text = Text("MSG_CAROUSEL_REG_STATUS2_INDIVIDUAL");
        else if (state == 3)
            text = Format("MSG_CAROUSEL_REG_STATUS3_PARTNER", {partner});
        const int boards = Carousel::GetBoardsPerRound();
        if (TableControllerServices* table = routes.controllers.GetTableController())
            table->GetTable().boardsPerRound = boards;
        text += " " + Format("MSG_CAROUSEL_START", {std::to_string(boards)});
    } else if (state == 1) {
        text = Format("MSG_CAROUSEL_REG_STATUS1", {partner});
    }
    text = orgtext::Trim(text);
    if (!text.empty())
        routes.notices.SystemMessage(text);
}

void ServerRequest::CarouselUserSettings()
{
    // The first pair is always read (a message without fields still reaches
    // the carousel once); further pairs while fields remain.
    do {
        const int setting = data.GetInt();
        const bool value = data.GetBool();
        carousel_->SetUserSetting(setting, value);
    } while (FieldsRemain(data));
}

void ServerRequest::CarouselTablePlayers()
{
    unsigned seats[4];
    for (unsigned& seat : seats)
        seat = static_cast<unsigned>(data.GetInt());
    carousel_->SetTablePlayers(seats[0], seats[1], seats[2], seats[3]);
}

void ServerRequest::CompetitionResult()
{
    // The first record is a header and is skipped unread.
    while (data.NextRecord() && FieldsRemain(data)) {
        auto line = std::make_unique<::CompetitionResult>();
        line->kind = data.GetInt();
        line->evaluationId = data.GetInt();
        line->groupId = data.GetInt();
        line->boardResultId = data.GetInt();
        line->boardNumber = data.GetInt();
        line->declarer = Chair(data.GetInt());
        line->contract.bid = ::Bid(data.GetInt());
        line->contract.penalty = data.GetInt();
        line->tricks = data.GetInt();
        line->realScore = data.GetInt();
        line->compensatedScore = data.GetInt();
        line->reviewable = data.GetBool();
        line->unused = data.GetInt();
        line->counts = data.GetBool();
        Competition* competition = line->kind == Competition::kPairs    ? pairsCompetition_.get()
                                   : line->kind == Competition::kButler ? butlerCompetition_.get()
                                                                        : nullptr;
        if (competition) {
            const int evaluationId = line->evaluationId;
            competition->AddResult(evaluationId, std::move(line));
        }
    }
}

void ServerRequest::CompetitionEvaluation()
{
    // The first record is a header and is skipped unread.
    while (data.NextRecord() && FieldsRemain(data)) {
        const int kind = data.GetInt();
        const int id = data.GetInt();
        const int change = data.GetInt();
        const int level = data.GetInt();
        const std::string dateText = data.GetString();
        ServerDateTime date;
        if (orgtext::Length(dateText) > 1)
            date = ServerDateTime::Parse(dateText);
        if (kind == Competition::kPairs)
            pairsCompetition_->SetEvaluation(id, change, level, date);
        else if (kind == Competition::kButler)
            butlerCompetition_->SetEvaluation(id, change, level, date);
    }
}
