/*
 * Looks up a label's id on activation; a missing text comes back between percent signs, so the
 * next activation tries again.
 */
#include "services/lang/LocalizeUI.h"

#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"

void LocalizeUI::onEnable() {
    Text* label = object().get<Text>();
    if (label && label->text.size() > 2 && label->text.starts_with('%') && label->text.ends_with('%'))
        label->text = localized(label->text.substr(1, label->text.size() - 2));
}
