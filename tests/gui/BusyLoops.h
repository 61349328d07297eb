// Processes that keep processors busy while they live, beside the program
// under test, as other work on a user's machine does. Each ends with the
// test's process too, however that ends.
#pragma once

#include <sys/types.h>

#include <vector>

class BusyLoops {
public:
    explicit BusyLoops(long count);
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;
    ~BusyLoops();

    size_t Count() const { return m_children.size(); }
    // count loops for each processor on line.
    static long PerProcessor(long count);

private:
    std::vector<pid_t> m_children;
};
