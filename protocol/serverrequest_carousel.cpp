// Handlers of the carousel and the competition results, and the receiver's
// carousel and competition models. Carousel messages go to the carousel's
// setters, which tell its observers only of real changes; the registration
// message also tells the user what the registration means. Competition
// messages build one record per line for the competition of its kind. Each
// handler reads its whole message before a model hears of it, so a damaged
// message is reported under the handler's place and changes nothing.
#include "protocol/serverrequest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/carousel.h"
#include "model/competition.h"
#include "model/table.h"
#include "model/tournamenttext.h"
#include "model/utf8.h"
#include "protocol/messageroutes.h"
#include "protocol/messagereader.h"
#include "protocol/tablecontrollerservices.h"
#include "protocol/translator.h"

namespace {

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
    Guarded("ServerRequest::CarouselAvailable()", [&] {
        MessageReader in(data);
        const int availability = in.Int("availability");
        const bool flag = in.Bool("flag");
        carousel_->SetAvailability(availability, flag);
    });
}

void ServerRequest::CarouselPlayState()
{
    Guarded("ServerRequest::CarouselPlayState()", [&] {
        MessageReader in(data);
        const int state = in.Int("play state");
        const bool finished = in.Bool("round finished");
        carousel_->SetPlayState(state, finished);
    });
}

void ServerRequest::CarouselRegistrationState()
{
    Guarded("ServerRequest::CarouselRegistrationState()", [&] {
        MessageReader in(data);
        const int state = in.Int("state");
        const int number = in.Int("number");
        const std::string partner = in.Text();
        const int previous = carousel_->GetRegistrationState();
        if (!carousel_->SetRegistration(state, number, partner))
            return;

        // The partner's name as the line shows it (the carousel keeps it whole).
        const std::string shown = utf8::ShownName(partner);
        std::string text;
        if (previous == 0) {
            if (state == 2)
                text = Text("MSG_CAROUSEL_REG_STATUS2_INDIVIDUAL");
            else if (state == 3)
                text = Format("MSG_CAROUSEL_REG_STATUS3_PARTNER", {shown});
            const int boards = Carousel::GetBoardsPerRound();
            if (TableControllerServices* table = routes.controllers.GetTableController())
                table->GetTable().boardsPerRound = boards;
            text += " " + Format("MSG_CAROUSEL_START", {std::to_string(boards)});
        } else if (state == 1) {
            text = Format("MSG_CAROUSEL_REG_STATUS1", {shown});
        }
        text = orgtext::Trim(text);
        if (!text.empty())
            routes.notices.SystemMessage(text);
    });
}

void ServerRequest::CarouselUserSettings()
{
    Guarded("ServerRequest::CarouselUserSettings()", [&] {
        MessageReader in(data);
        // Pairs of setting and value in a flat list, which a record separator
        // ends. A message without fields still reaches the carousel once,
        // with setting 0, which changes no setting.
        std::vector<std::pair<int, bool>> choices;
        if (!in.FieldsRemain())
            choices.emplace_back(0, false);
        while (in.FieldsRemain()) {
            const int setting = in.Int("setting");
            const bool value = in.Bool("setting value");
            choices.emplace_back(setting, value);
        }
        for (const auto& [setting, value] : choices)
            carousel_->SetUserSetting(setting, value);
    });
}

void ServerRequest::CarouselTablePlayers()
{
    Guarded("ServerRequest::CarouselTablePlayers()", [&] {
        MessageReader in(data);
        unsigned seats[4];
        for (unsigned& seat : seats)
            seat = static_cast<unsigned>(in.Int("chair state"));
        carousel_->SetTablePlayers(seats[0], seats[1], seats[2], seats[3]);
    });
}

void ServerRequest::CompetitionResult()
{
    Guarded("ServerRequest::CompetitionResult()", [&] {
        MessageReader in(data);
        // The first record is a header and is skipped unread.
        std::vector<std::unique_ptr<::CompetitionResult>> lines;
        while (in.EnterNextRecord() && in.FieldsRemain()) {
            auto line = std::make_unique<::CompetitionResult>();
            line->kind = in.Int("kind");
            line->evaluationId = in.Int("evaluation id");
            line->groupId = in.Int("group id");
            line->boardResultId = in.Int("board-result id");
            line->boardNumber = in.Int("board number");
            line->declarer = Chair(in.Int("declarer"));
            line->contract.bid = ::Bid(in.Int("call code"));
            line->contract.penalty = in.Int("penalty");
            line->tricks = in.Int("tricks");
            line->realScore = in.Int("real score");
            line->compensatedScore = in.Int("compensated score");
            line->reviewable = in.Bool("reviewable");
            line->unused = in.Int("unused number");
            line->counts = in.Bool("counts");
            lines.push_back(std::move(line));
        }
        for (std::unique_ptr<::CompetitionResult>& line : lines) {
            Competition* competition = line->kind == Competition::kPairs    ? pairsCompetition_.get()
                                       : line->kind == Competition::kButler ? butlerCompetition_.get()
                                                                            : nullptr;
            if (competition) {
                const int evaluationId = line->evaluationId;
                competition->AddResult(evaluationId, std::move(line));
            }
        }
    });
}

void ServerRequest::CompetitionEvaluation()
{
    Guarded("ServerRequest::CompetitionEvaluation()", [&] {
        MessageReader in(data);
        struct Evaluation {
            int kind;
            int id;
            int change;
            int level;
            ServerDateTime date;
        };
        // The first record is a header and is skipped unread.
        std::vector<Evaluation> evaluations;
        while (in.EnterNextRecord() && in.FieldsRemain()) {
            Evaluation e{};
            e.kind = in.Int("kind");
            e.id = in.Int("evaluation id");
            e.change = in.Int("change");
            e.level = in.Int("level");
            const std::string dateText = in.Text();
            if (orgtext::Length(dateText) > 1)
                e.date = ServerDateTime::Parse(dateText);
            evaluations.push_back(e);
        }
        for (const Evaluation& e : evaluations) {
            if (e.kind == Competition::kPairs)
                pairsCompetition_->SetEvaluation(e.id, e.change, e.level, e.date);
            else if (e.kind == Competition::kButler)
                butlerCompetition_->SetEvaluation(e.id, e.change, e.level, e.date);
        }
    });
}
