/*
 * Forwards the model's reports and queries to the installed host, testing the pointer on each
 * call, so model code can call these helpers before a host exists. Reports are then dropped, while
 * queries answer with the same values as ModelHost's own defaults. ModelErrorText needs no host.
 */
#include "model/modelhost.h"

ModelHost* modelHost = nullptr;

const char* ModelErrorText(int code)
{
    switch (code) {
    case 2001: return "The server received a bid for a player that wasn't supposed to bid.";
    case 2002: return "The client received a bid for a player that wasn't supposed to bid.";
    case 2003: return "The client received an illegal bid.";
    case 2005: return "The client received a card for a player that wasn't supposed to play.";
    case 2006: return "The client received an illegal play.";
    case 2007: return "Unknown case in construction.";
    case 2008: return "The client received unexpected data.";
    case 2009: return "Invalid card.";
    case 2010: return "The client received a command but is in offline mode.";
    // ERR_UNKNOWN (2004) has no case above and ends here, as does a code outside the enum, so the
    // result is never null.
    default: return "Unknown error.";
    }
}

void ModelRaise(const std::string& where, const std::string& what)
{
    if (modelHost)
        modelHost->Raise(where, what);
}

void ModelRaiseCode(const std::string& where, int code, const std::string& extra)
{
    if (modelHost)
        modelHost->RaiseCode(where, code, extra);
}

void ModelDebug(const std::string& where, const std::string& text)
{
    if (modelHost)
        modelHost->Debug(where, text);
}

void ModelPrint(const std::string& text)
{
    if (modelHost)
        modelHost->Print(text);
}

// The fallback 12 repeats ModelHost::GetMaxLevel; change both together, or having no host and
// having a plain ModelHost would give different limits.
int ModelMaxLevel(int kind) { return modelHost ? modelHost->GetMaxLevel(kind) : 12; }
int ModelActivityType() { return modelHost ? modelHost->GetActivityType() : 0; }
BoardStore* ModelCurrentBoardStore() { return modelHost ? modelHost->GetCurrentBoardStore() : nullptr; }
const ClientUser* ModelClientUser() { return modelHost ? modelHost->GetClientUser() : nullptr; }
std::string ModelTranslate(const std::string& key) { return modelHost ? modelHost->Translate(key) : key; }
