// fli-formula's batch mode as a script feeds it, through a pipe: a line of 1 GB followed
// by a formula, and 1 000 000 ordinary lines. Each run reports the tool's peak resident
// size (wait4's rusage, in MiB) beside the throughput, from start to exit.
//
// A child's peak counts the pages it was forked with, so this process never holds the
// input or the answers whole: it writes and checks them as they stream. floor_MiB is the
// peak of a run of one short line, the share that no input changes.
//
//   bench_formula_tool [benchmark options]
//
// FLI_FORMULA_TOOL=PATH measures another build of the tool (an older one, to compare).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

const char* toolPath() {
    const char* path = std::getenv("FLI_FORMULA_TOOL");
    return path && *path ? path : FLI_FORMULA;
}

struct Run {
    double seconds = 0;
    double peakMiB = 0;
    bool answered = false; // the expected answers, and exit code 0
};

// Runs `fli-formula - 45 1000`; `write(fd)` sends the input from a second thread while
// this one compares the answers with `expected(i)`, the i-th answer line.
template <typename Writer, typename Expected> Run runTool(Writer write, Expected expected) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) std::abort();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]})
            ::close(fd);
        const char* argv[] = {toolPath(), "-", "45", "1000", nullptr};
        ::execv(argv[0], const_cast<char**>(argv));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    std::thread writer([&] {
        write(in[1]);
        ::close(in[1]);
    });
    Run run;
    bool same = true;
    std::size_t lineNumber = 0;
    std::string line;
    char buf[1 << 16];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) {
        for (std::string_view data(buf, std::size_t(n)); !data.empty();) {
            const std::size_t end = data.find('\n');
            line.append(data.substr(0, end));
            if (end == std::string_view::npos) break;
            const char* want = expected(lineNumber++);
            same = same && want && line == want;
            line.clear();
            data.remove_prefix(end + 1);
        }
    }
    writer.join();
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMiB = double(usage.ru_maxrss) / 1024.0; // KiB
    run.answered = same && line.empty() && !expected(lineNumber) && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
    return run;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n <= 0) return false;
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

// The peak of a run that reads one short line.
double floorMiB() {
    static const double floor = runTool([](int fd) { writeAll(fd, "1+1\n"); },
                                        [](std::size_t i) { return i == 0 ? "ok 2" : nullptr; })
                                    .peakMiB;
    return floor;
}

void report(benchmark::State& state, const Run& run) {
    state.SetIterationTime(run.seconds);
    state.counters["peak_MiB"] = run.peakMiB;
    state.counters["floor_MiB"] = floorMiB();
    if (!run.answered) state.SkipWithError("unexpected answers");
}

// One line of 1 GB ("1+1+…", never ended within the limit), then "1+1".
void BM_OneGigabyteLine(benchmark::State& state) {
    constexpr std::size_t kLine = std::size_t(1) << 30;
    std::string piece;
    for (int i = 0; i < 32768; ++i)
        piece += "1+";
    for (auto _ : state) {
        const Run run = runTool(
            [&](int fd) {
                for (std::size_t sent = 0; sent < kLine; sent += piece.size())
                    if (!writeAll(fd, piece)) return;
                writeAll(fd, "1\n1+1\n");
            },
            [](std::size_t i) { return i == 0   ? "err 0 0"
                                       : i == 1 ? "ok 2"
                                                : nullptr; });
        report(state, run);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kLine));
}
BENCHMARK(BM_OneGigabyteLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// 1 000 000 lines as a script would send them: the growth formula, a syntax error, a
// calculation error and a Cyrillic name, in turn.
void BM_MillionLines(benchmark::State& state) {
    constexpr std::size_t kLines = 1'000'000;
    static const char* const kFormulas[][2] = {
        {"(%1/100*%2)+%2\n", "ok 1450"},
        {"2*-3\n", "err 0 2"},
        {"sqrt(%1-%2)\n", "err 1 11"},
        {"%1* %2/100 + пи\n", "err 0 15"},
    };
    std::string block; // the four lines, 4 096 times
    for (std::size_t i = 0; i < 4 * 4096; ++i)
        block += kFormulas[i % 4][0];
    for (auto _ : state) {
        const Run run = runTool(
            [&](int fd) {
                std::size_t sent = 0;
                for (; sent + 4 * 4096 <= kLines; sent += 4 * 4096)
                    if (!writeAll(fd, block)) return;
                for (; sent < kLines; ++sent)
                    writeAll(fd, kFormulas[sent % 4][0]);
            },
            [](std::size_t i) { return i < kLines ? kFormulas[i % 4][1] : nullptr; });
        report(state, run);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kLines));
}
BENCHMARK(BM_MillionLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
