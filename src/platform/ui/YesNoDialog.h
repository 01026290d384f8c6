#pragma once

#include "platform/core/Callback.h"

#include <string>

struct YesNoQuestion {
    std::string title, message, yes, no;
};

/// The system's own question box, above everything and in every scene. Its buttons are "DialogYes" and "DialogNo".
/// While one is open, further questions are dropped.
void askYesNo(const YesNoQuestion& question, Callback<bool> onAnswer);
/// Answers "no" to the open question, as the back key does to a system box. False when none is open.
bool dismissYesNo();
