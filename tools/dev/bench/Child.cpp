/*
 * Runs a function or a neighbouring program in a forked process and reads what it prints through a
 * pipe. Standard output and standard error share that pipe, so a failure's message ends up in the
 * exception that the waiting methods throw. Whoever reaps the process sets its id to zero, and the
 * destructor then only closes the stream.
 */
#include "dev/bench/Child.h"

#include "platform/io/Resources.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <system_error>
#include <thread>

namespace Bench {

Child::Child(const std::function<void()>& body) {
    int ends[2];
    if (pipe(ends) != 0 || (process_ = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a measurement");
    if (process_ == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        try {
            body();
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        // Leaves without flushing the streams or running the exit handlers copied from the parent,
        // so the body must flush its own output.
        _exit(0);
    }
    // While the parent held this end open, reading would never reach the end of the output.
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
}

Child::Child(const std::string& program, std::vector<std::string> arguments)
    : Child([&] {
          std::string path = Resources::folder().parent_path() / program;
          std::vector<char*> words{path.data()};
          for (std::string& argument : arguments)
              words.push_back(argument.data());
          // execv needs a null at the end of the list. The words point into path and arguments,
          // which live until the process is replaced.
          words.push_back(nullptr);
          execv(path.c_str(), words.data());
          // Reached only when execv fails, as it does not return on success.
          throw std::system_error(errno, std::generic_category(), path);
      }) {}

Child::~Child() {
    if (process_ > 0) {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }
    std::fclose(output_);
}

std::string Child::awaitLine(std::string_view part) {
    std::string said;
    for (char line[4096]; std::fgets(line, sizeof line, output_); said += line)
        if (std::string_view(line).find(part) != std::string_view::npos)
            return line;
    throw std::runtime_error("a measurement failed: " + said);
}

void Child::awaitLineIn(const std::filesystem::path& file, std::string_view part) {
    for (;;) {
        std::ifstream text(file);
        for (std::string line; std::getline(text, line);)
            if (line.find(part) != std::string::npos)
                return;
        // Looks without blocking whether the process has ended. A match also reaps it, so the id
        // must not be signalled or waited for again.
        if (waitpid(process_, nullptr, WNOHANG) == process_) {
            process_ = 0;
            std::string said;
            for (char line[4096]; std::fgets(line, sizeof line, output_);)
                said += line;
            throw std::runtime_error("a measurement failed: " + said);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double Child::peakMib() {
    rusage usage{};
    wait4(std::exchange(process_, 0), nullptr, 0, &usage);
    // Linux gives this figure in KiB, so 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace Bench
