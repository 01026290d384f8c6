#include "platform/ui/Modal.h"

#include <algorithm>
#include <vector>

namespace {

/// Every Modal made; a destroyed one reads null and is dropped at the next question.
std::vector<Ref<Modal>>& everyModal() {
    static std::vector<Ref<Modal>> modals;
    return modals;
}

} // namespace

Modal::Modal() {
    everyModal().emplace_back(this);
}

bool Modal::anyOpen() {
    std::vector<Ref<Modal>>& modals = everyModal();
    std::erase_if(modals, [](const Ref<Modal>& modal) { return !modal; });
    // Its object's own flag: a window made inside an assembly is up before it awakes.
    return std::any_of(modals.begin(), modals.end(),
                       [](const Ref<Modal>& modal) { return modal->enabled() && modal->object().activeInHierarchy(); });
}
