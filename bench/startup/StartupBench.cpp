// Start-up cost as a person meets it: from starting the process to the main window's first
// paint (on whatever display DISPLAY or QT_QPA_PLATFORM names; scripts/bench-startup runs
// it under Xvfb), with the peak memory at that point, alone and alternated with a plain Qt
// window (PlainWindow.cpp); and fli-formula from start to exit.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs `argv`, reads its standard output up to the first line containing `marker` (or to
// the end), and returns the seconds until then; the line is kept in `line`.
double runUntil(std::vector<const char*> argv, const char* marker, std::string& line) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv.data()), environ) !=
        0)
        std::abort();
    close(pipeFd[1]);
    std::string out;
    char buf[256];
    double seconds = -1;
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) {
        out.append(buf, std::size_t(n));
        if (seconds < 0 && out.find(marker) != std::string::npos && out.back() == '\n')
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (seconds < 0)
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(pipeFd[0]);
    posix_spawn_file_actions_destroy(&actions);
    line = out;
    return seconds;
}

void BM_FirstPaint(benchmark::State& state) {
    std::string line;
    double peak = 0;
    for (auto _ : state) {
        double s = runUntil({FLI_PROGRAM}, "first-paint", line);
        state.SetIterationTime(s);
        long kib = 0;
        if (std::sscanf(line.c_str(), "first-paint peak-kib=%ld", &kib) == 1)
            peak = double(kib) / 1024.0;
    }
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_FirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The calculator and the plain window started in turn, so that a change in the machine's
// load falls on both alike; the counters are the medians and their ratio.
void BM_FirstPaintAgainstPlain(benchmark::State& state) {
    std::string line;
    std::vector<double> calculator, plain;
    for (auto _ : state) {
        calculator.push_back(runUntil({FLI_PROGRAM}, "first-paint", line));
        plain.push_back(runUntil({FLI_PLAIN_WINDOW}, "first-paint", line));
        state.SetIterationTime(calculator.back());
    }
    state.counters["calculator_ms"] = median(calculator) * 1000;
    state.counters["plain_ms"] = median(plain) * 1000;
    state.counters["ratio"] = median(calculator) / median(plain);
}
BENCHMARK(BM_FirstPaintAgainstPlain)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

void BM_FormulaTool(benchmark::State& state) {
    std::string line;
    for (auto _ : state)
        state.SetIterationTime(
            runUntil({FLI_FORMULA, "(%1/100*%2)+%2", "45", "1000"}, "1450", line));
}
BENCHMARK(BM_FormulaTool)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
