/*
 * Turns errors into an error dialog or a log line. Both ShowError overloads end in openDialog, and
 * the prefix "srvs" or "clnt" in the text tells where the error arose; HandleError and
 * HandleErrors only log.
 */
#include "net/ErrorManager.h"

#include "platform/core/Log.h"
#include "shell/Managers.h"
#include "shell/menus/IMenuManager.h"
#include "shell/menus/MenuType.h"
#include "shell/menus/dialogs/ErrorMenu.h"

namespace Match3Core::Network {
namespace {

// Without a menu manager the text is logged instead, and neither the retry nor the dismissal
// callback is called.
void openDialog(const ErrorMenuParams& params) {
    if (auto* menus = findManager<IMenuManager>())
        menus->AddMenu(MenuType::ERROR_MENU, ShowPriority::High, params);
    else
        Log::error("{}", params.errorText);
}

} // namespace

void ErrorManager::ShowError(const ServerError& error, OnComplete retryFunction, OnComplete onDismissed) {
    openDialog({"srvs " + error.ToString(), std::move(retryFunction), error.code, std::move(onDismissed)});
}

void ErrorManager::ShowError(const std::string& error, OnComplete retryFunction, OnComplete onDismissed) {
    openDialog({"clnt " + error, std::move(retryFunction), 0, std::move(onDismissed)});
}

void ErrorManager::HandleError(const ServerError& error) {
    Log::warning("Server errors: {}", error.ToString());
}

void ErrorManager::HandleErrors(const ServerErrors& errors) {
    std::for_each(errors.begin(), errors.end(), HandleError);
}

} // namespace Match3Core::Network
