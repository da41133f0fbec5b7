// The tournament record: directors by whole name, participant look-ups and
// the observed participant map, the own registration tied to its account,
// payment modes, and server dates.
#include "model/clientuser.h"
#include "model/collection.h"
#include "model/modelhost.h"
#include "model/tournament.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Exercises the Tournament record and the types around it: name look-ups, the observed map of
// participants, registration requests, the collection that creates records, and date parsing.
// Several answers depend on who is logged on, which the model asks of the global modelHost. The
// fixture therefore installs a host whose user name a case can change halfway. Observers of the
// map write to a shared log, so one comparison covers both who was told and in which order.
struct Host : ModelHost {
    ClientUser user;
    const ClientUser* GetClientUser() const override { return &user; }
};

class TournamentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.user.userName = "me";
        // The model reaches the host through this global, so it must be set before a case asks for
        // the user.
        modelHost = &host;
    }
    // Cleared while the host still exists, so that the global does not point to a destroyed
    // fixture in later tests.
    void TearDown() override { modelHost = nullptr; }
    Host host;
};

Participant Pair(int id, const std::string& a, const std::string& b)
{
    Participant p;
    p.id = id;
    // Only the names are given; the other fields of each member keep their defaults.
    p.members = {{a}, {b}};
    return p;
}

TEST_F(TournamentTest, DirectorsAreRecognisedByWholeNames)
{
    struct Case { const char* directors; const char* name; bool director; };
    // The list is split at commas, slashes, semicolons and ampersands, and blanks around a name
    // are dropped on both sides. Part of a name does not match, nor does the whole list taken as
    // one name, and an empty name is no director.
    const Case cases[] = {
        {"anna, Bert", "anna", true},
        {"anna, Bert", "bert", true},
        {"anna, Bert", "ann", false},
        {"anna, Bert", "nna", false},
        {"anna, Bert", "anna, Bert", false},
        {"joanna", "anna", false},
        {"anna/bert;carl & dirk", "dirk", true},
        {"anna", "", false},
        {"", "anna", false},
        {"  anna  ", " anna ", true},
    };
    for (const Case& c : cases) {
        Tournament t;
        t.directors = c.directors;
        EXPECT_EQ(t.IsDirector(c.name), c.director) << c.directors << " / " << c.name;
    }
}

TEST_F(TournamentTest, ParticipantLookUpIgnoresCase)
{
    Tournament t;
    ObservedMap<Participant>::Container map;
    // Id 2 goes in first and both pairs contain Anna, so finding id 1 shows that the search
    // follows the ids and not the order of insertion.
    map[2] = std::make_shared<Participant>(Pair(2, "Anna", "Bert"));
    map[1] = std::make_shared<Participant>(Pair(1, "Carl", "anna"));
    t.participants.Replace(map);
    EXPECT_TRUE(t.IsParticipant("ANNA"));
    EXPECT_EQ(t.FindParticipantByMember("anna")->id, 1);  // lowest id first
    EXPECT_EQ(t.FindParticipantByMember("bert")->id, 2);
    EXPECT_FALSE(t.IsParticipant("Ann"));
}

struct MapRecorder : MapObserver<Participant> {
    MapRecorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnMapChanged(Container*) override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
};

TEST_F(TournamentTest, ParticipantMapTellsObserversInOrderOfEveryChange)
{
    Tournament t;
    std::vector<std::string> log;
    MapRecorder a(log, "A"), b(log, "B");
    Subscription first = t.participants.Subscribe(&a);
    const Subscription second = t.participants.Subscribe(&b);

    t.participants.Put(5, Pair(5, "x", "y"));
    // Keeps a second handle on the stored participant, to see whether Update replaces the object
    // or writes into it.
    auto held = t.participants.Find(5);
    EXPECT_EQ(t.participants.Update(6, Pair(6, "p", "q")), nullptr);  // absent: nobody told
    auto updated = t.participants.Update(5, Pair(5, "x", "z"));
    // Update changes the stored object in place, so handles taken earlier see the new member name.
    EXPECT_EQ(updated, held);
    EXPECT_EQ(held->members[1].name, "z");
    ObservedMap<Participant>::Container empty;
    t.participants.Replace(empty);
    EXPECT_TRUE(t.participants.Empty());
    EXPECT_EQ(empty.size(), 1u);  // the old participants leave with the caller's map
    // Three changes, Put, the second Update and Replace, each told to A and then to B.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A", "B", "A", "B"}));
    first.Reset();
    t.participants.Put(1, Pair(1, "a", "b"));
    EXPECT_EQ(log.back(), "B");
    // Six entries before first was reset, and one more from B alone.
    EXPECT_EQ(log.size(), 7u);
}

TEST_F(TournamentTest, AParticipantListDestroyedWhileTheTournamentLivesIsNotTold)
{
    struct ListWindow : MapRecorder {
        ListWindow(ObservedMap<Participant>& map, std::vector<std::string>& log)
            : MapRecorder(log, "list"), subscription(map.Subscribe(this))
        {
        }
        // As a member of the derived class it is destroyed before the MapRecorder base, so the
        // registration ends while the observer can still be called. The constructor subscribes
        // after the base, with its log and name, is ready.
        Subscription subscription;
    };
    Tournament t;
    std::vector<std::string> log;
    auto list = std::make_unique<ListWindow>(t.participants, log);
    t.participants.Put(5, Pair(5, "x", "y"));
    list.reset();
    t.participants.Put(6, Pair(6, "p", "q"));
    EXPECT_EQ(log, (std::vector<std::string>{"list"}));
    EXPECT_EQ(0u, t.participants.ObserverCount());
}

TEST_F(TournamentTest, PaymentModes)
{
    struct Case { std::string member0; bool pays; int mode; bool partnerPayment; };
    // When one side pays for both, the mode depends on whether member 0 is the logged-on user.
    // That comparison respects case: "ME" is not "me" and gives kPartnerPays, as an empty name
    // does.
    const Case cases[] = {
        {"me", true, RegistrationRequest::kUserPaysForPartner, true},
        {"other", true, RegistrationRequest::kPartnerPays, true},
        {"ME", true, RegistrationRequest::kPartnerPays, true},
        {"", true, RegistrationRequest::kPartnerPays, true},
        {"me", false, RegistrationRequest::kEachPays, false},
        {"other", false, RegistrationRequest::kEachPays, false},
    };
    for (const Case& c : cases) {
        RegistrationRequest r;
        // Set before SetPartnerPayment, which picks the mode from this name.
        r.members[0] = c.member0;
        r.SetPartnerPayment(c.pays);
        EXPECT_EQ(r.paymentMode, c.mode) << c.member0 << " " << c.pays;
        EXPECT_EQ(r.HasPartnerPayment(), c.partnerPayment) << c.member0 << " " << c.pays;
    }
}

// Members 0 and 1 form one pair, 2 and 3 the other. The user sits at 2, so the partner is at 3.
TEST_F(TournamentTest, PartnerNameIsTheOtherMemberOfTheUsersPair)
{
    RegistrationRequest r;
    r.members[0] = "cap";
    r.members[1] = "two";
    r.members[2] = "me";
    r.members[3] = "four";
    EXPECT_EQ(r.GetPartnerName(), "four");
    // The name is compared with case, so "Me" is not the user and there is no partner to return.
    r.members[2] = "Me";
    EXPECT_EQ(r.GetPartnerName(), "");
}

TEST_F(TournamentTest, OwnRegistrationDoesNotSurviveALogOnWithAnotherAccount)
{
    Collection<Tournament> tournaments;
    auto t = tournaments.getOrCreate(3);
    RegistrationRequest r;
    r.state = 3;
    r.members[0] = "me";
    r.members[1] = "partner";
    // Also ties the registration to the account logged on at this moment, "me".
    t->SetRegistration(r);
    EXPECT_EQ(t->GetRegistration().state, 3);

    // Another account sees an unregistered record, although the stored one is merely hidden.
    host.user.userName = "someone";
    EXPECT_EQ(t->GetRegistration().state, RegistrationRequest::kNotRegistered);
    EXPECT_EQ(t->GetRegistration().members[1], "");

    host.user.userName = "me";  // the same account again: the record is still there
    EXPECT_EQ(t->GetRegistration().state, 3);

    ForgetOtherAccountsRegistrations(tournaments, "me");
    EXPECT_EQ(t->GetRegistration().state, 3);
    // This time the record is really dropped: "me" is still logged on and yet no longer sees it,
    // and the account name is empty.
    ForgetOtherAccountsRegistrations(tournaments, "someone");
    EXPECT_EQ(t->GetRegistration().state, RegistrationRequest::kNotRegistered);
    EXPECT_EQ(t->GetRegistrationAccount(), "");
}

TEST_F(TournamentTest, ANewRecordHasItsDefaults)
{
    Collection<Tournament> tournaments;
    auto t = tournaments.getOrCreate(77);
    EXPECT_EQ(t->id, 77);
    EXPECT_EQ(t->participantType, 0);
    EXPECT_EQ(t->status, 0);
    EXPECT_TRUE(t->automaticMatching);
    EXPECT_FALSE(t->startTime.IsValid());
    EXPECT_EQ(t->GetRegistration().state, 1);
    // Asking for the same id again returns the existing record instead of a new one.
    EXPECT_EQ(tournaments.getOrCreate(77), t);
}

TEST(ServerDateTimeTest, ParsesTheServersFormsAndRejectsTheRest)
{
    struct Case { const char* text; bool valid; const char* formatted; };
    // Year first or day first, with dashes, slashes or dots; a missing time or missing seconds
    // count as zero. 29 February passes in 2024, a leap year, and fails in 2026. Hour 24, trailing
    // words and a date of two parts are rejected.
    const Case cases[] = {
        {"2026-12-14 18:30:00", true, "2026-12-14 18:30:00"},
        {"2026-12-14 18:30", true, "2026-12-14 18:30:00"},
        {"2026-12-14T08:05:09", true, "2026-12-14 08:05:09"},
        {"2026/02/28", true, "2026-02-28 00:00:00"},
        {"14-12-2026 18:30", true, "2026-12-14 18:30:00"},
        {"14.12.2026", true, "2026-12-14 00:00:00"},
        {"29/02/2024 23:59", true, "2024-02-29 23:59:00"},
        {"29/02/2026", false, ""},
        {"2026-13-01", false, ""},
        {"2026-12-14 24:00", false, ""},
        {"2026-12-14 18:30 tomorrow", false, ""},
        {"-", false, ""},
        {"", false, ""},
        {"12-14", false, ""},
    };
    for (const Case& c : cases) {
        const ServerDateTime d = ServerDateTime::Parse(c.text);
        EXPECT_EQ(d.IsValid(), c.valid) << c.text;
        // An invalid date prints as an empty text.
        EXPECT_EQ(d.ToString(), c.formatted) << c.text;
    }
}

}  // namespace
