#pragma once
// A second process of the test, forked to serve a block as another program
// would: it runs the serve function on the two pipe ends, answers 'r' when
// it has attached its block and one 'k' for every request it has done. The
// test process writes requests and waits for the answers; closing the pipe
// ends the child, which the destructor waits for.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

class SecondProcess {
public:
    using Serve = int (*)(int in, int out);

    explicit SecondProcess(Serve serve) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(toChild[1]);
            close(fromChild[0]);
            _exit(serve(toChild[0], fromChild[1]));
        }
        close(toChild[0]);
        close(fromChild[1]);
        out_ = toChild[1];
        in_ = fromChild[0];
        char ready = 0;
        ok_ = read(in_, &ready, 1) == 1 && ready == 'r';
    }
    ~SecondProcess() {
        if (pid_ <= 0) return;
        close(out_);
        close(in_);
        waitpid(pid_, nullptr, 0);
    }
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;

    bool IsRunning() const { return ok_; }
    // Writes the bytes of a request; the answer comes with Done.
    bool Send(const void* bytes, std::size_t n) { return write(out_, bytes, n) == static_cast<ssize_t>(n); }
    bool Done() {
        char done = 0;
        return read(in_, &done, 1) == 1 && done == 'k';
    }

    // In the child: reads exactly n bytes (false at the end of the requests) and answers.
    static bool Read(int in, void* bytes, std::size_t n) { return read(in, bytes, n) == static_cast<ssize_t>(n); }
    static bool Answer(int out, char c = 'k') { return write(out, &c, 1) == 1; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int in_ = -1;
    bool ok_ = false;
};
