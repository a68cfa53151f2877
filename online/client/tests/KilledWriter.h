#pragma once
// A writer killed with SIGKILL in the middle of its work: a child process makes its writer with
// openWriter(), calls it for i = first, first + 1, ... and tells the parent after each call has
// answered. Once the parent has
// heard `acknowledgements` answers it kills the child, drains the answers already in the pipe
// (each was sent after its write) and answers the last i the child was told was taken, or -1 when
// the harness itself failed (reported as a test failure).
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hftest {

inline int KillWriterMidWork(int first, int acknowledgements,
                             const std::function<std::function<void(int)>()>& openWriter) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "no pipe";
        return -1;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        return -1;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        const std::function<void(int)> write = openWriter();
        for (int i = first; i < first + 1000000; ++i) {
            write(i);
            if (::write(pipeFds[1], &i, sizeof i) != sizeof i) {
                break;
            }
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    int told = -1;
    for (int n = 0; n < acknowledgements; ++n) {
        if (::read(pipeFds[0], &told, sizeof told) != static_cast<ssize_t>(sizeof told)) {
            ADD_FAILURE() << "the writer stopped after " << n << " answers";
            break;
        }
    }
    ::kill(child, SIGKILL);
    int more = 0;
    while (::read(pipeFds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) {
        told = more;
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer was killed, not finished";
    return told;
}

} // namespace hftest
