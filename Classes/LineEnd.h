#pragma once
#include <cstdio>

// After fgets: a "\r\n" line end becomes "\n"; a "\r" at the end of a full
// buffer takes the "\n" that follows it in the file.
void NormaliseLineEnd(char* buffer, std::FILE* file);
