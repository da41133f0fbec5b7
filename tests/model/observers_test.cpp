// ObserverList and Subscription: order, changes while a round runs, and
// subscriptions that end after their list or move to another owner.
#include "model/observers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each case builds a list, registers observers that write their names to one shared log, starts a
// round through Tell and compares the log with the expected names. Since the log is shared, it
// shows the order across observers as well as who was called. An observer can also carry an action
// that runs inside its own call, which is how a case ends subscriptions, adds observers, starts a
// nested round or destroys the list in the middle of a round. The list holds plain pointers to the
// observers, so the Subscription objects decide how long each registration lasts.
struct Listener {
    virtual ~Listener() = default;
    virtual void OnEvent() = 0;
};

// Logs its name and then runs what the case wants done while it is told.
struct Named : Listener {
    Named(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnEvent() override
    {
        // Logged before the action runs, because the action may destroy this observer or the list.
        log.push_back(name);
        // Calling an empty std::function throws, and observers without a task leave it empty.
        if (action)
            action();
    }
    // A reference, so that several observers append to the one log of the case.
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> action;
};

void Tell(const ObserverList<Listener>& list)
{
    list.Notify([](Listener& listener) { listener.OnEvent(); });
}

using Log = std::vector<std::string>;

TEST(ObserverList, TellsInRegistrationOrderUntilEachSubscriptionEnds)
{
    ObserverList<Listener> list;
    Log log;
    Named a(log, "a"), b(log, "b"), c(log, "c");
    Subscription sa = list.Subscribe(&a);
    Subscription sb = list.Subscribe(&b);
    Subscription sc = list.Subscribe(&c);
    Tell(list);
    EXPECT_EQ((Log{"a", "b", "c"}), log);
    sb.Reset();
    log.clear();
    Tell(list);
    EXPECT_EQ((Log{"a", "c"}), log);
    // The entries close up after b leaves, and the order of the others stays.
    EXPECT_EQ((std::vector<Listener*>{&a, &c}), list.Observers());
    EXPECT_FALSE(sb.Active());
    EXPECT_TRUE(sa.Active());
    // A null observer gives a subscription that was never active.
    EXPECT_FALSE(list.Subscribe(nullptr).Active());
}

TEST(ObserverList, ASubscriptionEndsWithItsScope)
{
    ObserverList<Listener> list;
    Log log;
    Named a(log, "a");
    {
        // The subscription needs a name: a discarded temporary would end the registration in the
        // same statement.
        const Subscription subscription = list.Subscribe(&a);
        Tell(list);
    }
    Tell(list);
    EXPECT_EQ((Log{"a"}), log);
    EXPECT_TRUE(list.Empty());
}

// Changes made by an observer while a round runs: who is told in that round
// and in the next one.
TEST(ObserverList, ChangesWhileARoundRuns)
{
    struct Case {
        const char* what;
        // An index into actors below: 0 is a, 1 is b, 2 is c.
        int actor;  // which of the three acts, the first time it is told
        // late is passed in unregistered, so that a case can add an observer the running round did
        // not start with.
        std::function<void(std::vector<Subscription>&, ObserverList<Listener>&, Listener* late)> act;
        Log firstRound;
        Log secondRound;
    };
    // An observer removed before its turn is skipped in the same round: when a removes b, the log
    // reads a, c. One already told keeps its entry and is missing from the next round. One added
    // during a round waits for the next, so late first appears in the second log.
    const Case cases[] = {
        {"removes itself", 0, [](auto& subs, auto&, Listener*) { subs[0].Reset(); }, {"a", "b", "c"}, {"b", "c"}},
        {"removes the next", 0, [](auto& subs, auto&, Listener*) { subs[1].Reset(); }, {"a", "c"}, {"a", "c"}},
        {"removes all", 0, [](auto& subs, auto&, Listener*) { subs.clear(); }, {"a"}, {}},
        {"the last removes the first", 2, [](auto& subs, auto&, Listener*) { subs[0].Reset(); },
         {"a", "b", "c"}, {"b", "c"}},
        {"the second removes itself", 1, [](auto& subs, auto&, Listener*) { subs[1].Reset(); },
         {"a", "b", "c"}, {"a", "c"}},
        {"adds one", 0,
         [](auto& subs, auto& list, Listener* late) { subs.push_back(list.Subscribe(late)); },
         {"a", "b", "c"},
         {"a", "b", "c", "late"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObserverList<Listener> list;
        Log log;
        Named a(log, "a"), b(log, "b"), cc(log, "c"), late(log, "late");
        // Declared after the list and the observers, so the subscriptions still held end first
        // when the iteration closes.
        std::vector<Subscription> subs;
        subs.push_back(list.Subscribe(&a));
        subs.push_back(list.Subscribe(&b));
        subs.push_back(list.Subscribe(&cc));
        bool done = false;
        Named* actors[] = {&a, &b, &cc};
        actors[c.actor]->action = [&] {
            // The actor is told again in the second round; without the flag "adds one" would
            // subscribe late a second time.
            if (!done) {
                done = true;
                c.act(subs, list, &late);
            }
        };
        Tell(list);
        EXPECT_EQ(c.firstRound, log);
        log.clear();
        Tell(list);
        EXPECT_EQ(c.secondRound, log);
    }
}

TEST(ObserverList, AnObserverDestroyedInTheRoundIsNotCalled)
{
    ObserverList<Listener> list;
    Log log;
    Named a(log, "a");
    auto b = std::make_unique<Named>(log, "b");
    Subscription sb = list.Subscribe(b.get());
    Subscription sa = list.Subscribe(&a);
    // The new registration is made before the assignment ends the old one, so a is briefly listed
    // twice. It ends up behind b, which is why b is told first.
    sa = list.Subscribe(&a);  // the earlier subscription ends here
    // A second entry for b after a: the round reaches it when b no longer exists.
    Subscription sbLater = list.Subscribe(b.get());
    b->action = [&] {
        // The window goes, and its subscriptions with it.
        sb.Reset();
        sbLater.Reset();
        // Comes last because it destroys the observer whose action is running. Both registrations
        // have ended by then, so the later entry for b is passed over instead of being called
        // through a dangling pointer.
        b.reset();
    };
    Tell(list);
    EXPECT_EQ((Log{"b", "a"}), log);
}

// The outer round tells a, which removes b and starts an inner round that tells a again. Back in
// the outer round b must still be skipped, so the log holds a twice and no b.
TEST(ObserverList, NestedRoundsTellEachObserverOncePerRound)
{
    ObserverList<Listener> list;
    Log log;
    Named a(log, "a"), b(log, "b");
    Subscription sa = list.Subscribe(&a);
    Subscription sb = list.Subscribe(&b);
    bool nested = false;
    a.action = [&] {
        if (!nested) {
            nested = true;
            sb.Reset();
            Tell(list);
        }
    };
    Tell(list);
    EXPECT_EQ((Log{"a", "a"}), log);
    EXPECT_EQ((std::vector<Listener*>{&a}), list.Observers());
}

TEST(ObserverList, ASubscriptionOutlivingItsListDoesNothing)
{
    Log log;
    Named a(log, "a");
    auto list = std::make_unique<ObserverList<Listener>>();
    Subscription subscription = list->Subscribe(&a);
    EXPECT_TRUE(subscription.Active());
    list.reset();
    EXPECT_FALSE(subscription.Active());
    // Reset may be called after the list is gone, and more than once.
    subscription.Reset();
    subscription.Reset();
}

TEST(ObserverList, TheListEndingInARoundStopsTheRound)
{
    Log log;
    Named a(log, "a"), b(log, "b");
    auto list = std::make_unique<ObserverList<Listener>>();
    Subscription sa = list->Subscribe(&a);
    Subscription sb = list->Subscribe(&b);
    // Destroys the list while its own Notify is still running. Notify has to notice this and leave
    // without going on to b.
    a.action = [&] { list.reset(); };
    Tell(*list);
    EXPECT_EQ((Log{"a"}), log);
    sb.Reset();  // after the list: harmless
}

TEST(ObserverList, AMovedSubscriptionKeepsTheRegistration)
{
    ObserverList<Listener> list;
    Log log;
    Named a(log, "a"), b(log, "b");
    Subscription first = list.Subscribe(&a);
    Subscription moved(std::move(first));
    EXPECT_FALSE(first.Active());
    first.Reset();  // the moved-from one unregisters nothing
    Tell(list);
    EXPECT_EQ((Log{"a"}), log);

    Subscription other = list.Subscribe(&b);
    other = std::move(moved);  // b's registration ends, a's moves over
    log.clear();
    Tell(list);
    EXPECT_EQ((Log{"a"}), log);

    std::vector<Subscription> held;
    held.push_back(std::move(other));
    // An empty subscription can sit in the vector beside active ones.
    held.emplace_back();  // the vector grows: registrations move with it
    held.push_back(list.Subscribe(&b));
    log.clear();
    Tell(list);
    EXPECT_EQ((Log{"a", "b"}), log);
    held.clear();
    EXPECT_TRUE(list.Empty());
}

}  // namespace

namespace {

TEST(ObserverList, ACopyStartsWithoutObserversAndAssignmentKeepsThem)
{
    Log log;
    Named a(log, "a"), b(log, "b");
    ObserverList<Listener> list;
    const Subscription sa = list.Subscribe(&a);
    ObserverList<Listener> copy(list);
    EXPECT_TRUE(copy.Empty());
    const Subscription sb = copy.Subscribe(&b);
    // Neither the copy nor the assignment carries registrations over: b stays with copy and a with
    // list. Were a taken along, it would be logged twice.
    copy = list;
    Tell(copy);
    Tell(list);
    EXPECT_EQ((Log{"b", "a"}), log);
}

}  // namespace
