// Whole-process measures: a new bix process to its first drawn menu frame (a first start and a later
// one), its peak memory, the same for a bare SDL program started the same way, and the CPU a still
// menu takes in a window. Each iteration starts a process; the time is taken by this side, from the
// spawn to the "mark" line the process prints once that frame is drawn.
// BIX_BENCH_BIX names another bix binary to measure (an older build, for a before/after table).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string BixBinary() {
    const char* b = std::getenv("BIX_BENCH_BIX");
    return b && *b ? b : BIX_BINARY;
}

struct Run {
    bool ok = false;
    double toMark = 0;   // seconds from the spawn to the mark line
    double peakMiB = 0;  // the child's peak resident memory
    std::string output;
};

fs::path Folder(const std::string& name, bool fresh) {
    fs::path dir = fs::temp_directory_path() / name;
    if (fresh) fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

fs::path WriteScript(const fs::path& dir, const std::string& name, const std::string& text) {
    fs::path p = dir / name;
    std::ofstream(p) << text;
    return p;
}

// Spawns argv with extra environment entries, stdout on a pipe; times the first "mark " line and
// waits for the exit.
Run Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    Run run;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envs(env);
    for (char** e = environ; *e; ++e) envs.emplace_back(*e);
    for (auto& e : envs) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    auto start = Clock::now();
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return run;
    }
    char buf[4096];
    bool marked = false;
    for (;;) {
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        run.output.append(buf, static_cast<size_t>(n));
        if (!marked &&
            (run.output.rfind("mark ", 0) == 0 || run.output.find("\nmark ") != std::string::npos)) {
            marked = true;
            run.toMark = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    close(out[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    run.peakMiB = static_cast<double>(ru.ru_maxrss) / 1024.0;
    run.ok = marked && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The script a start plays: frames as fast as they run until the scene, one drawn frame, the mark.
std::string StartScript(const char* scene) {
    return std::string("until-scene ") + scene + " 120\ndraw\nmark first frame\nquit\n";
}

void Report(benchmark::State& state, std::vector<double>& peaks) {
    double sum = 0;
    for (double p : peaks) sum += p;
    if (!peaks.empty()) state.counters["peak_MiB"] = sum / static_cast<double>(peaks.size());
}

void ProcessBareWindow(benchmark::State& state) {
    std::vector<double> peaks;
    for (auto _ : state) {
        Run r = Spawn({BARE_WINDOW_BINARY});
        if (!r.ok) {
            state.SkipWithError("the bare window did not draw");
            return;
        }
        state.SetIterationTime(r.toMark);
        peaks.push_back(r.peakMiB);
    }
    Report(state, peaks);
}
BENCHMARK(ProcessBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A first start: no save, no preferences, nothing cached; a new player's first screen.
void ProcessFirstStart(benchmark::State& state) {
    fs::path scripts = Folder("bix-bench-process-scripts", false);
    fs::path script = WriteScript(scripts, "first.txt", StartScript("TutorialMenuScene"));
    std::vector<double> peaks;
    int n = 0;
    for (auto _ : state) {
        fs::path dir = Folder("bix-bench-process-first-" + std::to_string(n++), true);
        Run r = Spawn({BixBinary(), "--headless", "--seed", "1", "--data-dir", dir.string(), "--script",
                       script.string()});
        fs::remove_all(dir);
        if (!r.ok) {
            state.SkipWithError("the first start never drew its first screen");
            return;
        }
        state.SetIterationTime(r.toMark);
        peaks.push_back(r.peakMiB);
    }
    Report(state, peaks);
}
BENCHMARK(ProcessFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A returning player: the data folder of an earlier start (save, preferences, whatever it cached).
fs::path ReturningPlayer() {
    fs::path dir = Folder("bix-bench-process-returning", true);
    fs::path scripts = Folder("bix-bench-process-scripts", false);
    fs::path setup = WriteScript(scripts, "setup.txt",
                                 "frames 1\nplayer 15 1234\nuntil-scene MenuScene 120\ndraw\nmark ready\n");
    Run r = Spawn(
        {BixBinary(), "--headless", "--seed", "1", "--data-dir", dir.string(), "--script", setup.string()});
    return r.ok ? dir : fs::path();
}

void ProcessLaterStart(benchmark::State& state) {
    fs::path dir = ReturningPlayer();
    if (dir.empty()) {
        state.SkipWithError("no returning player");
        return;
    }
    fs::path script =
        WriteScript(Folder("bix-bench-process-scripts", false), "later.txt", StartScript("MenuScene"));
    std::vector<double> peaks;
    for (auto _ : state) {
        Run r = Spawn({BixBinary(), "--headless", "--seed", "1", "--data-dir", dir.string(), "--script",
                       script.string()});
        if (!r.ok) {
            state.SkipWithError("the later start never drew the menu");
            return;
        }
        state.SetIterationTime(r.toMark);
        peaks.push_back(r.peakMiB);
    }
    Report(state, peaks);
}
BENCHMARK(ProcessLaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = s.rfind(')');
    if (close == std::string::npos) return -1;
    std::vector<std::string> f;
    std::string cur;
    for (size_t i = close + 2; i < s.size(); ++i) {
        if (s[i] == ' ') {
            f.push_back(cur);
            cur.clear();
        } else {
            cur += s[i];
        }
    }
    // After the name: state is field 3, utime 14 and stime 15 (1-based, as proc(5) counts).
    if (f.size() < 13) return -1;
    return (std::stod(f[11]) + std::stod(f[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A still menu in a window (SDL's dummy video driver: a real window loop, a window surface that
// nothing shows): the share of one core it takes over ten seconds, once the menu has settled. The
// menu opens on its home page (0), where the mascot's idle loop never stops, or on the games page
// (1). The clock is a day outside every seasonal period, so no seasonal greeting covers the page.
void StillMenuCpu(benchmark::State& state) {
    fs::path dir = ReturningPlayer();
    if (dir.empty()) {
        state.SkipWithError("no returning player");
        return;
    }
    if (state.range(0) == 1) {
        fs::path page = WriteScript(Folder("bix-bench-process-scripts", false), "games.txt",
                                    "pref int MENU 3\nmark ready\nquit\n");
        if (!Spawn({BixBinary(), "--headless", "--data-dir", dir.string(), "--script", page.string()}).ok) {
            state.SkipWithError("could not choose the games page");
            return;
        }
    }
    double share = 0;
    for (auto _ : state) {
        std::vector<std::string> args{BixBinary(), "--data-dir", dir.string(), "--clock",
                                      "2026-03-10T10:00:00Z"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envs{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e) envs.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : envs) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&fa);
        if (rc != 0) {
            state.SkipWithError("bix did not start");
            return;
        }
        // The splash holds 4.5 s; the menu has slid in and settled well before 9 s.
        std::this_thread::sleep_for(std::chrono::seconds(9));
        double a = CpuSeconds(pid);
        auto t0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        double b = CpuSeconds(pid);
        double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        if (a < 0 || b < 0) {
            state.SkipWithError("bix ended before the measure");
            return;
        }
        share = (b - a) / wall * 100.0;
        state.SetIterationTime(wall);
    }
    state.counters["core_pct"] = share;
    state.SetLabel(state.range(0) == 1 ? "games page" : "home page");
}
BENCHMARK(StillMenuCpu)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
