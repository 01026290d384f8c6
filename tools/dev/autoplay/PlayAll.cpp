#include "dev/autoplay/Play.h"

#include "dev/autoplay/LevelSession.h"
#include "services/util/Utils.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <system_error>
#include <thread>

// There is one engine to a process, so each play gets a process of its own. That also keeps a crash to one play.

namespace Autoplay {
namespace {

/// Ends a play that spins inside one frame.
constexpr rlim_t CPU_LIMIT_SECONDS = 600;

struct Worker {
    std::size_t index;
    /// What stands for its result if it delivers none.
    PlayResult failure;
    int pipe;
};

int checked(int result) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), "cannot run a play");
    return result;
}

[[noreturn]] void playAndExit(const PlayOrder& order, PlayResult result, int pipe) {
    const rlimit limit{CPU_LIMIT_SECONDS, CPU_LIMIT_SECONDS};
    setrlimit(RLIMIT_CPU, &limit);
    try {
        result = play(order);
    } catch (const std::exception& error) {
        result.problem = fmt::format("the game failed: {:.500}", error.what());
    }
    const std::string line = toJsonText(result.toJson());
    _exit(write(pipe, line.data(), line.size()) < 0 ? 1 : 0);
}

std::pair<pid_t, Worker> startWorker(std::size_t index, const PlayOrder& order) {
    const PlayResult failure{.lid = Utils::Int(member(order.description, "lid")), .seed = order.seed};
    int ends[2];
    checked(pipe(ends));
    const pid_t process = checked(fork());
    if (process == 0)
        playAndExit(order, failure, ends[1]);
    close(ends[1]);
    return {process, {index, failure, ends[0]}};
}

/// A result is shorter than a pipe's buffer, so it is all there once its worker has ended.
Json collectResult(Worker worker, int status) {
    std::array<char, PIPE_BUF> buffer;
    const ssize_t length = read(worker.pipe, buffer.data(), buffer.size());
    close(worker.pipe);
    if (length > 0)
        return parseJson({buffer.data(), static_cast<std::size_t>(length)}).value();
    worker.failure.problem = WIFSIGNALED(status) ? fmt::format("the game crashed: {}", strsignal(WTERMSIG(status)))
                                                 : fmt::format("the game exited with status {}", WEXITSTATUS(status));
    return worker.failure.toJson();
}

} // namespace

void playAll(std::size_t count, const std::function<PlayOrder(std::size_t)>& orderAt,
             const std::function<void(const Json&)>& report, unsigned jobs) {
    // One launch here loads the content and the font for every worker.
    if (count > 0)
        LevelSession(orderAt(0).description, 0);

    const std::size_t cores = jobs > 0 ? jobs : std::max(1u, std::thread::hardware_concurrency());
    std::map<pid_t, Worker> running;
    std::map<std::size_t, Json> finished;
    for (std::size_t started = 0, reported = 0; reported < count;) {
        for (; started < count && running.size() < cores; ++started)
            running.insert(startWorker(started, orderAt(started)));

        int status = 0;
        if (const auto ended = running.extract(checked(wait(&status))))
            finished[ended.mapped().index] = collectResult(ended.mapped(), status);
        for (; finished.contains(reported); ++reported)
            report(finished.extract(reported).mapped());
    }
}

} // namespace Autoplay
