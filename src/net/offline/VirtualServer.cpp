#include "net/offline/VirtualServer.h"

#include "net/offline/SaveManager.h"
#include "net/offline/VirtualDataManager.h"

namespace Match3Core::Virtual::Server {

VirtualServer::VirtualServer() : virtualDataManager(std::make_unique<DataManagers::VirtualDataManager>()) {
    virtualDataManager->loadSavedFiles();
}

VirtualServer::~VirtualServer() = default;

void VirtualServer::processRequest(RequestQueueItem request) {
    processQueue.push_back(std::move(request));
    if (inProcess)
        return;
    inProcess = true;
    while (!processQueue.empty()) {
        const RequestQueueItem item = std::move(processQueue.front());
        processQueue.pop_front();
        item.onRequestProcessed(virtualDataManager->processRequest(item.requestType, item.requestParams));
    }
    inProcess = false;
}

void VirtualServer::DeleteAllDatas() {
    ::SaveManager::RemoveFiles(DataType::ALL);
}

} // namespace Match3Core::Virtual::Server
