/*
 * Forks, runs the body in the child and turns the child's exit status into an expectation in the
 * parent.
 */
#include "support/child_process.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/errors.h"

namespace halvek {

void RunInChildProcess(const std::function<void()>& body) {
    // Output still buffered here would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Errors::Guard("child process", body);
        EXPECT_THAT(Errors::Take(), testing::IsEmpty());
        std::fflush(nullptr);
        // `_exit` skips exit handlers and stdio flushing, hence the flush just before.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the child process failed";
}

} // namespace halvek
