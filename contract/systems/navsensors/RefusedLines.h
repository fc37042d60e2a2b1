#pragma once
// The lines a reader of a navigation-database file refused: how many, and
// the first one's number in its file (1 the first line; 0 when none was) with
// the reason, for the reports that name it.
class RefusedLines {
public:
    static constexpr const char* kNoPosition =
        "the latitude or the longitude is not a number of degrees within its limits";

    void Refuse(int number, const char* reason) {
        if (count_++ > 0) return;
        first_ = number;
        reason_ = reason ? reason : "";
    }
    void Clear() { *this = RefusedLines(); }

    int Count() const { return count_; }
    int First() const { return first_; }
    const char* Reason() const { return reason_; }

private:
    int count_ = 0;
    int first_ = 0;
    const char* reason_ = "";
};
