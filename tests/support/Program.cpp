/*
 * Starts the program at MIVELLA_BINARY by fork and exec, gathers its output through one pipe and
 * turns its wait status into a ProgramRun, which expectRefused then judges.
 */
#include "support/Program.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mivella::test {

ProgramRun runProgram(const std::vector<std::string>& args, std::size_t stackBytes) {
  ProgramRun result;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return result;
  std::vector<std::string> words = {MIVELLA_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here until execv.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    if (stackBytes) {
      // Set after the fork, the limit leaves the test process's own stack alone, and exec carries
      // it over to the program.
      rlimit limit{stackBytes, stackBytes};
      if (::setrlimit(RLIMIT_STACK, &limit) != 0) ::_exit(126);
    }
    ::dup2(pipeFds[1], 1);
    ::dup2(pipeFds[1], 2);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  // Reading to end of file comes before waitpid: a child that filled the pipe would block on its
  // write and never exit.
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
    result.output.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

// A crash fails the status check too, since status stays -1 when a signal ended the run.
void expectRefused(const std::vector<std::string>& args, const std::string& message) {
  std::string line;
  for (const auto& a : args) line += a + " ";
  SCOPED_TRACE(line);
  auto run = runProgram(args);
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
}

}  // namespace mivella::test
