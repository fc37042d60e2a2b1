#pragma once
// One named fix of the fix table.

struct FixRecord {
    char name[16];  // at most 9 characters
    double latitude;
    double longitude;
};
