#pragma once
// The user's own actions on his convention cards that open a window and
// then talk to the server: choosing the card he plays by default, and
// editing one of his cards (a standard card through a new own copy). The
// identity windows call them.
//
// An edited card reaches the store only once the server has taken it: a
// renamed card keeps its old name in the store until then, and a refusal
// leaves the store as it was.
class ConventionCard;
class ConventionCardServices;
class wxWindow;

// Runs the templates dialog on the given card; on OK selects the chosen
// card on the server. Returns the dialog's result.
int ChooseConventionCard(ConventionCardServices& services, wxWindow* parent, const ConventionCard& card);

// Runs the editor on the card (or on a new copy of a standard card; with a
// full library the limit message and nothing else). On OK sends the edited
// card. Returns the dialog's result (0 when no editor was opened).
int EditConventionCard(ConventionCardServices& services, wxWindow* parent, const ConventionCard& card);

// What happens once the server answers the save of an edited card: on
// success the stored card (renamed or not) is replaced by the edited one
// and the user's list is asked for again; on a refusal nothing changes.
void OnEditedCardSaved(ConventionCardServices& services, const ConventionCard& stored, const ConventionCard& edited,
                       bool accepted);
