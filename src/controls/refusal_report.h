#pragma once

#include "settings/entry_store.h"

class QWidget;

// Tells the user, over the window owner, why result was refused, if it was:
// the one place that turns a refusal into its German message.
void reportRefusal(QWidget* owner, const OperationResult& result);
