/*
 * Forks count children, each running a shell's endless empty loop, and keeps the ids of those that
 * forked. On destruction it kills all of them before reaping each.
 */
#include "BusyLoops.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

BusyLoops::BusyLoops(long count)
{
    const pid_t parent = ::getpid();
    for (long i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Catches a parent that died before prctl took effect, which the death signal would
            // then never report.
            if (::getppid() != parent)
                ::_exit(0);
            ::execl("/bin/sh", "sh", "-c", "while :; do :; done", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (child > 0)
            m_children.push_back(child);
    }
}

BusyLoops::~BusyLoops()
{
    for (pid_t child : m_children)
        ::kill(child, SIGKILL);
    for (pid_t child : m_children)
        ::waitpid(child, nullptr, 0);
}

long BusyLoops::PerProcessor(long count)
{
    return count * ::sysconf(_SC_NPROCESSORS_ONLN);
}
