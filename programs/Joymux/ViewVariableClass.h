#pragma once
// A read-out bound to a variable that it shows on request, by kind:
// 0 double, 1 float, 2 byte as TRUE or FALSE, 3 int32, 4 text, 5 the bound
// address in hexadecimal, 6 uint32. It writes its box only when the value
// has changed since it last showed it.
#include <cstdint>
#include <cstring>

#include "ViewDataClass.h"

class ViewVariableClass : public ViewDataClass {
public:
    enum Kind : std::int32_t { kDouble = 0, kFloat, kBool, kInt, kText, kAddress, kUnsigned };

    ViewVariableClass();
    explicit ViewVariableClass(const ReadoutLayout& layout);

    void Bind(const ReadoutLayout& layout);
    void Update();
    // The next Update writes the box whatever it shows.
    void Invalidate() { shown_ = false; }

private:
    static void RegisterIdents();

    void* variable_ = nullptr;
    std::int32_t kind_ = kDouble;
    bool shown_ = false;
    std::uint64_t last_ = 0;  // the bits last shown
};
