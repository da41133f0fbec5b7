#pragma once
// The seam between the plain C++ model and the application that hosts it.
// The model reports errors, writes debug lines and asks for a few settings
// (maximum levels, the current activity, the logged-in user, translations)
// only through `modelHost`. The application installs an implementation that
// forwards to its error service (Err::Raise / Err::RaiseCode), its debug
// printer (the debug window and the "-log" output), its settings store and
// its language service; tests install a recording one. With no host
// installed every call falls back to a neutral default (errors, printed and
// debug lines are dropped, maximum levels are 12, the
// activity is the lobby, there is no logged-in user, a key translates to
// itself).
#include <string>

#include "model/maxlevels.h"

class BoardStore;
class ClientUser;

class ModelHost : public virtual MaxLevels {
public:
    virtual ~ModelHost() = default;

    // An error report: place and text (the application prefixes "ERROR: ").
    virtual void Raise(const std::string& where, const std::string& what) {}
    // An error report by one of the fixed game-logic codes 2001-2010; the
    // code's English text (ModelErrorText) is followed directly by extra.
    virtual void RaiseCode(const std::string& where, int code, const std::string& extra) {}
    // A debug-level line (not shown to users).
    virtual void Debug(const std::string& where, const std::string& text) {}
    // A line for the debug printer: the debug window and, with "-log", the
    // log.
    virtual void Print(const std::string& text) {}

    // The configured maximum level of a level kind (1, or 2 for any other).
    int GetMaxLevel(int kind) const override { return 12; }
    // Type of the current activity (0 lobby .. 4 vugraph, 5 course).
    virtual int GetActivityType() const { return 0; }
    // Board store of the current activity; null when there is none.
    virtual BoardStore* GetCurrentBoardStore() const { return nullptr; }
    // The logged-in user; null when there is none.
    virtual const ClientUser* GetClientUser() const { return nullptr; }
    // Text of a translation key in the interface language.
    virtual std::string Translate(const std::string& key) const { return key; }
};

// Installed by the application at start-up; null in tests that do not set it.
extern ModelHost* modelHost;

// The fixed game-logic error codes.
enum ModelErrorCode : int {
    ERR_SERVER_BID_OUT_OF_TURN = 2001,
    ERR_CLIENT_BID_OUT_OF_TURN = 2002,
    ERR_ILLEGAL_BID = 2003,
    ERR_UNKNOWN = 2004,
    ERR_CARD_OUT_OF_TURN = 2005,
    ERR_ILLEGAL_PLAY = 2006,
    ERR_UNKNOWN_CASE = 2007,
    ERR_UNEXPECTED_DATA = 2008,
    ERR_INVALID_CARD = 2009,
    ERR_OFFLINE = 2010,
};

// English text of a code; "Unknown error." for any code without its own.
const char* ModelErrorText(int code);

// Helpers that go through `modelHost` when it is installed.
void ModelRaise(const std::string& where, const std::string& what);
void ModelRaiseCode(const std::string& where, int code, const std::string& extra);
void ModelDebug(const std::string& where, const std::string& text);
void ModelPrint(const std::string& text);
int ModelMaxLevel(int kind);
int ModelActivityType();
BoardStore* ModelCurrentBoardStore();
const ClientUser* ModelClientUser();
std::string ModelTranslate(const std::string& key);
