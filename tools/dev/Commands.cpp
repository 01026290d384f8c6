/*
 * Constructing a command registers its address in a list that is created on first use.
 */
#include "dev/Commands.h"

Command::Command(const char* commandName, const char* commandDescription, SetUp commandSetUp)
    : name(commandName), description(commandDescription), setUp(commandSetUp) {
    all().push_back(this);
}

std::vector<const Command*>& Command::all() {
    static std::vector<const Command*> commands;
    return commands;
}
