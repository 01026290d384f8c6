/*
 * Finds the debug label by name anew on each call, so no pointer is kept to a label that may be
 * destroyed.
 */
#include "net/DebugText.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace {

Text* debugText() {
    const SceneObject* object = SceneObject::find("debugText");
    return object ? object->get<Text>() : nullptr;
}

} // namespace

bool hasDebugText() {
    return debugText() != nullptr;
}

void writeDebugText(const std::string& line) {
    if (Text* label = debugText())
        label->text += line + '\n';
}
