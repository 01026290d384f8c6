/*
 * Keeps the newest lines in memory: awake reads the saved ones back, record appends and plans a
 * save, and save rewrites the whole file. onDestroy writes what is still waiting.
 */
#include "platform/sdk/LocalAnalyticsKit.h"

#include "platform/io/DataFolder.h"
#include "platform/io/WallClock.h"

#include <sstream>

namespace {
constexpr std::size_t MAX_LINE_LENGTH = 600;
/// Events come in bursts, and a write waits for the disk.
constexpr float SAVE_DELAY = 10;
} // namespace

void LocalAnalyticsKit::awake() {
    std::istringstream saved(dataFolder().read(FILE_NAME).value_or(""));
    for (std::string line; std::getline(saved, line);)
        append(line);
}

void LocalAnalyticsKit::reportEvent(const std::string& name, const Json& parameters) {
    if (sending_)
        record("analytics", name, parameters);
}

void LocalAnalyticsKit::record(std::string_view source, const std::string& name, const Json& parameters) {
    append(fmt::format("{} {} {}{}", formatDateTime(wallClock().now()), source, name,
                       parameters.is_null() ? "" : " " + toJsonText(parameters)));
    // Only the first record since the last save plans a write; those of the next ten seconds share
    // it.
    if (!std::exchange(unsaved_, true))
        invoke(&LocalAnalyticsKit::save, SAVE_DELAY);
}

void LocalAnalyticsKit::append(std::string line) {
    if (line.size() > MAX_LINE_LENGTH) {
        // Cut before a whole character, so that the file stays readable text.
        std::size_t end = MAX_LINE_LENGTH;
        // Steps back over UTF-8 continuation bytes: if a character fills bytes 599 to 601, the end
        // moves from 600 to 599 and the whole character goes.
        while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        line.resize(end);
    }
    lines_.push_back(std::move(line));
    if (lines_.size() > MAX_LINES)
        lines_.pop_front();
}

void LocalAnalyticsKit::save() {
    if (!std::exchange(unsaved_, false))
        return;
    std::string bytes;
    for (const std::string& line : lines_)
        bytes += line + '\n';
    dataFolder().replace(FILE_NAME, std::move(bytes));
}
