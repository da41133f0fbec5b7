/*
 * Parses the content anew on each call; the returned root outlives the temporary document.
 */
#include "model/conventioncard.h"

#include "model/conventioncarddocument.h"

std::shared_ptr<CCRoot> ConventionCard::ParseContent() const
{
    CCDocument document(content);
    if (!document.IsValid())
        return nullptr;
    return document.GetRoot();
}
