/*
 * Keeps files in a map and lets proceed() count each changing operation and decide whether it
 * fails. Looking up and reading are neither counted nor made to fail.
 */
#include "platform/headless/MemoryFileSystem.h"

void MemoryFileSystem::failOperation(int number, Fault fault) {
    // After 5 operations, a `number` of 0 picks the one with index 5, which is the next.
    failAt_ = operations + number;
    fault_ = fault;
    failed_ = false;
}

void MemoryFileSystem::heal() {
    failAt_ = -1;
    failed_ = false;
}

bool MemoryFileSystem::proceed() {
    if (beforeOperation)
        beforeOperation();
    // Failed operations count too.
    const bool fails = operations++ == failAt_ || (failed_ && fault_ == Fault::FromThenOn);
    failed_ = failed_ || fails;
    return !fails;
}

bool MemoryFileSystem::exists(const std::string& name) {
    return contents.contains(name);
}

std::optional<std::string> MemoryFileSystem::read(const std::string& name) {
    const auto file = contents.find(name);
    return file == contents.end() ? std::nullopt : std::optional(file->second);
}

bool MemoryFileSystem::write(const std::string& name, std::string_view bytes) {
    // Must come before proceed(), which raises the count. The chosen write leaves 5 of 10 bytes;
    // later failing ones leave the contents alone.
    if (operations == failAt_)
        contents[name] = bytes.substr(0, bytes.size() / 2);
    if (!proceed())
        return false;
    contents[name] = bytes;
    return true;
}

bool MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    if (!proceed() || !exists(from))
        return false;
    contents[to] = std::move(contents.extract(from).mapped());
    return true;
}

bool MemoryFileSystem::remove(const std::string& name) {
    if (!proceed())
        return false;
    contents.erase(name);
    return true;
}

bool MemoryFileSystem::sync() {
    return proceed();
}
