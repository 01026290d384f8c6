/*
 * Downloads a language's strings, installs them in LangManager and falls back on the copy saved on
 * the device. LoadLocalizationFile sets localizationFileName, which both the fallback and
 * SaveLocalization use, so it has to be called before SaveLocalization. When the download fails
 * and no copy is saved, an error menu is shown and the completion callback is not called.
 */
#include "net/NetworkManager.h"
#include "net/ServerRequester.h"
#include "net/offline/SaveManager.h"
#include "platform/io/SettingsStore.h"
#include "services/lang/LangManager.h"
#include "services/util/Amounts.h"
#include "shell/Managers.h"
#include "shell/menus/IMenuManager.h"
#include "shell/menus/MenuType.h"
#include "shell/menus/dialogs/ErrorMenu.h"

namespace Match3Core::Network {
namespace {

/// A new number for every download, so that no cache on the way answers it.
int nextVersionCode() {
    constexpr const char* KEY = "LangVersionCode";
    constexpr int FIRST = 100;
    const int stored = settingsStore().getInt(KEY);
    // Numbers below 100 are lifted by 100. A stored 0 gives 100 and saves 101, so the next call
    // returns 101.
    const int code = stored < FIRST ? stored + FIRST : stored;
    settingsStore().setInt(KEY, Amounts::add(code, 1));
    return code;
}

// An empty or malformed set is refused before it reaches LangManager, and false tells the caller
// to try another source.
bool install(const Json& strings) {
    if (!strings.is_object() || strings.empty())
        return false;
    LangManager::instance().SetStrings(strings);
    return true;
}

} // namespace

void NetworkManager::LoadLocalizationFile(const std::string& lang, OnComplete complete) {
    localizationFileName = "lang_" + lang;
    const std::string url =
        fmt::format("{}{}lang/{}.json?v={}", staticUrl, staticUrl.ends_with('/') ? "" : "/", lang, nextVersionCode());
    serverRequester->LoadStatic(
        url, {this, [this, complete](const HttpResponse& www) { LocalizationFileLoadingResult(www, complete); }});
}

void NetworkManager::LocalizationFileLoadingResult(const HttpResponse& www, const OnComplete& complete) {
    const bool downloaded = www.error.empty();
    if (!downloaded && !SaveManager::HasSavedData(localizationFileName)) {
        manager<IMenuManager>().AddMenu(MenuType::ERROR_MENU, ShowPriority::High,
                                        ErrorMenuParams("Ошибка загрузки файла локализации!!!", {}, 0));
        return;
    }
    // A failed download or a body that is not JSON becomes null here, which install refuses, so
    // both lead to the saved copy. The download keeps its strings under "strings", while the saved
    // file is the strings object itself.
    const Json file = downloaded ? parseJson(www.body).value_or(Json()) : Json();
    if (!install(member(file, "strings")))
        install(SaveManager::Load(localizationFileName).value_or(Json()));
    complete();
}

void NetworkManager::SaveLocalization() {
    LangManager::instance().SaveLocalization(localizationFileName);
}

} // namespace Match3Core::Network
