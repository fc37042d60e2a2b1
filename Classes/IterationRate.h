#pragma once
// The iteration rate word of the generic block (GenericBlock::kIterationRate),
// in frames per second: the rates the frame function knows, and the one it
// runs for any other word, 0 included.
namespace iteration_rate {

inline constexpr int kDefault = 30;
// What the main ini file's defaults put in the word when it names no rate;
// the option file read after it sets the word again (0 when it names none).
inline constexpr int kMainIniDefault = 20;

constexpr bool IsKnown(int rate) { return rate == 20 || rate == 30 || rate == 50 || rate == 60; }
// The frames per second that a rate word runs at.
constexpr int FramesPerSecond(int word) { return IsKnown(word) ? word : kDefault; }

}  // namespace iteration_rate
