/*
 * Gives an activity its own tables and board store, and resets the tables while the store still
 * exists.
 */
#include "model/activityprocess.h"

ActivityProcess::ActivityProcess()
    : tables_(std::make_unique<Collection<Table>>()), boards_(std::make_unique<BoardStore>())
{
}

ActivityProcess::~ActivityProcess()
{
    tables_->reset();
}
