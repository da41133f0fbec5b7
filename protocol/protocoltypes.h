#pragma once
// Small vocabularies that client commands and server messages share.

// Chat channels of the chat command and message.
enum ChatChannel : int {
    CHAT_PRIVATE = 0,
    CHAT_TABLE = 1,
    CHAT_SPECTATORS = 2,
    CHAT_LEFT_OPPONENT = 3,
    CHAT_RIGHT_OPPONENT = 4,
    CHAT_EXPLANATION = 5,
    CHAT_LOBBY = 6,
    CHAT_DIRECTOR = 7,
    CHAT_ALL = 8,
    CHAT_SERVER = 9,
    CHAT_BROADCAST_SPECTATORS = 10,
};

// Video at a table: who sees and hears whom.
enum VideoBridgeMode : int {
    VIDEO_OFF = 0,
    VIDEO_PLAYERS = 1,
    VIDEO_SPECTATORS_LISTEN = 2,
    VIDEO_PLAYERS_AND_SPECTATORS = 3,
    VIDEO_CAST_FIRST = 4,   // 4 to 7: video cast
    VIDEO_CAST_LAST = 7,
};

// The table setting that the table-parameters command changes; the client
// only sets the reserved seats.
enum TableParameter : int {
    TABLE_PARAMETER_RESERVED = 4,
};

// Kinds of votes at a table.
enum VoteType : int {
    VOTE_PARTNERSHIP = 0,
    VOTE_KEEP_TABLE_PARTNER = 1,
    VOTE_KEEP_TABLE_OPPONENTS = 2,
    VOTE_UNDO = 3,
    VOTE_AUTOMATIC_CLAIM = 6,
    VOTE_REPORT_PLAYER = 7,
    VOTE_NEW_BOARD = 8,
};
