#pragma once

#include "platform/core/Callback.h"

#include <string>

struct YesNoQuestion {
    std::string title, message, yes, no;
};

/// The system's own question box, above everything and in every scene. Its buttons are "DialogYes" and "DialogNo".
/// While one is open, further questions are dropped.
void askYesNo(const YesNoQuestion& question, Callback<bool> onAnswer);
