#pragma once
// The record a control hands to CBaseCockpitControl::Initialise: its type,
// the switch kind, the four-image flag of a single-lamp button, up to eight
// image files (an empty path is no image) and the canvas position, already
// scaled and offset by the caller. Built on the stack, never kept.
#include <cstdint>

struct CockpitControlDesc {
    static constexpr int kImageCount = 8;
    static constexpr int kPathSize = 1024;

    std::int32_t type = 6;
    std::int32_t switchKind = 0;
    std::uint8_t fourImages = 0;
    char imageFiles[kImageCount][kPathSize] = {};
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Builds "folder\name\file" (or "folder\name" with a null file) into the n
// places of the destination, cut to fit and always terminated.
void BuildControlPath(char* destination, int n, const char* folder, const char* name, const char* file);
