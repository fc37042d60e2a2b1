#pragma once
// Watches what share of one processor a thread has used: fed with the wall
// clock and the thread's processor time, it says once a whole window of wall
// time has passed in which the thread used more than the share given. The
// real-time loop uses it to give up its real-time scheduling when its frames
// no longer leave the processor to anyone else.

namespace platform {

class ProcessorShareWatch {
public:
    // window: the wall seconds a share is measured over; limit: the share of
    // one processor (0 to 1) above which the watch fires.
    ProcessorShareWatch(double window, double limit);

    // A sample of the wall clock and the thread's processor time, seconds.
    // True once, for the first whole window over the limit; false before and
    // after.
    bool Sample(double wall, double cpu);
    // Whether a sample at this wall time can tell anything: the first, one
    // that ends a window, or a clock run back. The processor time, a system
    // call, is read only then (the loop asks at every frame).
    bool Due(double wall) const { return !fired_ && (!started_ || wall < wallStart_ || wall - wallStart_ >= window_); }
    // The share of the last whole window; 0 before the first.
    double LastShare() const { return lastShare_; }
    bool Fired() const { return fired_; }

private:
    double window_;
    double limit_;
    bool started_ = false;
    bool fired_ = false;
    double wallStart_ = 0.0;
    double cpuStart_ = 0.0;
    double lastShare_ = 0.0;
};

// The calling thread's processor time, seconds (the wall clock to compare it
// with is MonotonicSeconds, Clock.h).
double ThreadProcessorSeconds();

}  // namespace platform
