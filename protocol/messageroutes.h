#pragma once
// Where each server message goes: the receiver and the sender reach the
// features through these small interfaces, one per feature, and never
// through the main window as a whole. A new message touches the interface of
// the feature that reacts to it and that feature's implementation:
//   link         the connection (linkservices.h)             main window
//   window       the main window's menu, panes, size         main window
//   session      log-on, configuration, log-out              main window
//   notices      status lines, message boxes, web pages      main window
//   activities   activities, countdowns, levels, rights      lobby side
//   table        the user's table, its users, claims, TD     table side
//   results      board results, matches, team names          results side
//   controllers  the features' own controllers               main window
//
// The routes hold references: the objects behind them outlive the receiver
// and the sender that keep them.
#include <type_traits>

#include "protocol/activityservices.h"
#include "protocol/controllerdirectory.h"
#include "protocol/linkservices.h"
#include "protocol/noticeservices.h"
#include "protocol/resultservices.h"
#include "protocol/sessionservices.h"
#include "protocol/tableservices.h"
#include "protocol/windowservices.h"

struct MessageRoutes {
    LinkServices& link;
    WindowServices& window;
    SessionServices& session;
    NoticeServices& notices;
    ActivityServices& activities;
    TableServices& table;
    ResultServices& results;
    ControllerDirectory& controllers;

    // All routes to one object that implements every interface (a test's
    // recording fake).
    template <typename All,
              typename = std::enable_if_t<
                  std::is_base_of_v<LinkServices, All> && std::is_base_of_v<WindowServices, All> &&
                  std::is_base_of_v<SessionServices, All> && std::is_base_of_v<NoticeServices, All> &&
                  std::is_base_of_v<ActivityServices, All> && std::is_base_of_v<TableServices, All> &&
                  std::is_base_of_v<ResultServices, All> && std::is_base_of_v<ControllerDirectory, All>>>
    MessageRoutes(All& all)  // NOLINT(google-explicit-constructor): a fake stands for all routes
        : link(all), window(all), session(all), notices(all), activities(all), table(all), results(all),
          controllers(all)
    {
    }

    MessageRoutes(LinkServices& link_, WindowServices& window_, SessionServices& session_,
                  NoticeServices& notices_, ActivityServices& activities_, TableServices& table_,
                  ResultServices& results_, ControllerDirectory& controllers_)
        : link(link_), window(window_), session(session_), notices(notices_), activities(activities_),
          table(table_), results(results_), controllers(controllers_)
    {
    }
};
