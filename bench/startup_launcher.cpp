// Times the start-up of two programs side by side, from before each process
// starts to its first painted frame: for every run it takes the clock, forks,
// execs the program with its standard output on a pipe and waits for the
// line "first frame <width>x<height>"; then it waits for the program to end
// and takes its peak memory from the kernel (the programs quit right after
// that line, so the peak is the peak at the first frame). Ours and the peer
// run in turns, ours first in even runs; a program that prints no such line
// within the timeout, or does not end, is killed and the run counts as failed.
//
//   quarrion_startup_launcher [--runs N] [--timeout SECONDS] OURS PEER
//
// The peer is given our window's size as "<width>x<height>", learnt from a
// first run of ours that is not counted.

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTimeGoal = 1.5;       // ours / peer
constexpr double kMemoryGoalMiB = 45;  // ours, at the first frame

struct Run {
  double ms = 0;          // process start to the first-frame line
  double peakMiB = 0;     // the process's peak resident memory
  std::string size;       // what followed "first frame "
};

// Waits for the child to end, killing it when it takes longer than the
// deadline; says why when it did not end well.
bool Reap(pid_t child, Clock::time_point deadline, rusage& usage, const std::string& name) {
  int status = 0;
  for (;;) {
    const pid_t done = wait4(child, &status, WNOHANG, &usage);
    if (done == child) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
      if (WIFEXITED(status)) std::fprintf(stderr, "%s ended with status %d\n", name.c_str(), WEXITSTATUS(status));
      if (WIFSIGNALED(status)) std::fprintf(stderr, "%s ended by signal %d\n", name.c_str(), WTERMSIG(status));
      return false;
    }
    if (done < 0) return false;
    if (Clock::now() > deadline) {
      std::fprintf(stderr, "%s killed: it did not end in time\n", name.c_str());
      kill(child, SIGKILL);
      wait4(child, &status, 0, &usage);
      return false;
    }
    usleep(2000);
  }
}

std::optional<Run> Launch(const std::vector<std::string>& command, double timeoutSeconds) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  const auto timeout = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
  const auto start = Clock::now();
  const auto deadline = start + timeout;
  const pid_t child = fork();
  if (child < 0) {
    close(out[0]);
    close(out[1]);
    return std::nullopt;
  }
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);

  std::string seen;
  std::optional<Run> run;
  while (!run) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buffer[512];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; !run && (end = seen.find('\n')) != std::string::npos; seen.erase(0, end + 1)) {
      const std::string line = seen.substr(0, end);
      if (line.rfind("first frame ", 0) == 0) {
        run = Run{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), 0, line.substr(12)};
      }
    }
  }
  close(out[0]);
  // A program that printed its frame gets the timeout again to quit; one that
  // did not is killed now.
  rusage usage{};
  if (!run) std::fprintf(stderr, "%s printed no first frame in time\n", command[0].c_str());
  const bool ended = Reap(child, run ? Clock::now() + timeout : Clock::now(), usage, command[0]);
  if (!run || !ended) return std::nullopt;
  run->peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
  return run;
}

double Minimum(std::vector<double> v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void Print(const char* who, const std::vector<Run>& runs) {
  std::vector<double> ms, mib;
  for (const Run& r : runs) {
    ms.push_back(r.ms);
    mib.push_back(r.peakMiB);
  }
  std::printf("  %-5s first frame: min %7.1f ms, median %7.1f ms;  peak memory: min %5.1f MiB, median %5.1f MiB\n", who,
              Minimum(ms), Median(ms), Minimum(mib), Median(mib));
}

int Usage() {
  std::fprintf(stderr, "usage: quarrion_startup_launcher [--runs N] [--timeout SECONDS] OURS PEER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 11;
  double timeout = 20;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--timeout" && i + 1 < argc) {
      timeout = std::max(1.0, std::atof(argv[++i]));
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      programs.push_back(arg);
    }
  }
  if (programs.size() != 2) return Usage();

  const auto first = Launch({programs[0]}, timeout);
  if (!first) {
    std::fprintf(stderr, "%s printed no first frame within %.0f s\n", programs[0].c_str(), timeout);
    return 1;
  }
  const std::vector<std::string> ours = {programs[0]};
  const std::vector<std::string> peer = {programs[1], first->size};
  std::vector<Run> ourRuns, peerRuns;
  int failed = 0;
  for (int i = 0; i < runs; ++i) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool oursNow = (turn == 0) == (i % 2 == 0);
      const auto run = Launch(oursNow ? ours : peer, timeout);
      if (!run) {
        ++failed;
        continue;
      }
      (oursNow ? ourRuns : peerRuns).push_back(*run);
    }
  }
  if (ourRuns.empty() || peerRuns.empty()) {
    std::fprintf(stderr, "no run printed its first frame\n");
    return 1;
  }

  std::vector<double> oursMs, peerMs, oursMiB;
  for (const Run& r : ourRuns) {
    oursMs.push_back(r.ms);
    oursMiB.push_back(r.peakMiB);
  }
  for (const Run& r : peerRuns) peerMs.push_back(r.ms);
  const double ratioMin = Minimum(oursMs) / Minimum(peerMs);
  const double ratioMedian = Median(oursMs) / Median(peerMs);
  std::printf("start-up, process start to first painted frame, window %s, %d runs each in turns", first->size.c_str(),
              runs);
  if (failed > 0) std::printf(" (%d failed)", failed);
  std::printf("\n");
  Print("ours", ourRuns);
  Print("peer", peerRuns);
  std::printf("  time ours / peer:  min %.2f, median %.2f; goal <= %.2f: %s\n", ratioMin, ratioMedian, kTimeGoal,
              ratioMedian <= kTimeGoal ? "met" : "MISSED");
  std::printf("  peak memory at the first frame: median %.1f MiB; goal <= %.0f MiB: %s\n", Median(oursMiB),
              kMemoryGoalMiB, Median(oursMiB) <= kMemoryGoalMiB ? "met" : "MISSED");
  return failed > 0 ? 1 : 0;
}
