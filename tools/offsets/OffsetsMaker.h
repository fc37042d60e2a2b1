#pragma once
// The sample Offsets.Dat made from airports in the apt.dat form: the header
// and one line per airport ("1 <elevation> <tower> <unused> <ident> <name>",
// ident of at most 4 characters) with every offset 0.0.
#include <istream>
#include <string>

std::string MakeOffsetsText(std::istream& airports);
