/*
 * Runs a function in a forked child and carries its string back through a pipe, judging success by
 * the exit status.
 */
#include "support/child.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

ChildResult in_child(const std::function<std::string()>& body)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        return {};
    }
    // Text still buffered would be copied into the child and could appear twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return {};
    }
    if (child == 0) {
        close(pipe_ends[0]);
        const std::string text = body();
        const bool written = write(pipe_ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        _exit(written ? 0 : 1);
    }
    // With this end open, the read loop would not see the end of the pipe even after the child
    // exits.
    close(pipe_ends[1]);
    ChildResult result;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        result.text.append(buffer, static_cast<size_t>(got));
    }
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.exited_cleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}
