#pragma once
// ClientFrameRoutes: where the main window sends the server's messages. It
// owns one object per route of protocol/messageroutes.h: the window's own
// part (connection, menus and panes, log-on, notices) and the features'
// reactions (activities, the table, the results) with the directory of the
// features' controllers, and the table side's reactions to the game. The main window makes it before the receiver and
// the sender, and it outlives them.
#include "mainwindow/activityreactions.h"
#include "mainwindow/clientframecontrollers.h"
#include "mainwindow/clientframeprotocol.h"
#include "mainwindow/gamereactions.h"
#include "mainwindow/resultreactions.h"
#include "mainwindow/tablereactions.h"
#include "protocol/messageroutes.h"

struct ClientFrameRoutes {
    ClientFrameRoutes(ClientFrame& frame, CoreServices& core)
        : own(frame), activities(frame, core), table(frame, core), results(frame, core), controllers(frame),
          game(frame, core)
    {
    }

    MessageRoutes Routes() { return {own, own, own, own, activities, table, results, controllers}; }

    ClientFrameProtocol own;
    ActivityReactions activities;
    TableReactions table;
    ResultReactions results;
    ClientFrameControllers controllers;
    // The second observer of the game (after the table controller).
    GameReactions game;
};
