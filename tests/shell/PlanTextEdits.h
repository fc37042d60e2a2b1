#pragma once
// Damaged copies of the text of a saved situation, for the tests of what a
// load keeps of a plan that does not read whole.
#include <cstddef>
#include <string>

// The text with every value of the lines in [plan, end) that is a number
// (no '|', a digit and no capital after the '=') written as 1e308.
inline std::string PlanNumbersAs1e308(const std::string& text, std::size_t plan, std::size_t end) {
    std::string huge = text.substr(0, plan);
    for (std::size_t at = plan; at < end;) {
        const std::size_t next = text.find('\n', at) + 1;
        const std::string line = text.substr(at, next - at);
        const std::size_t equals = line.find('=');
        const bool number = equals != std::string::npos && line.find('|') == std::string::npos &&
                            line.find_first_of("0123456789", equals) != std::string::npos &&
                            line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", equals) == std::string::npos;
        huge += number ? line.substr(0, equals + 1) + " 1e308\n" : line;
        at = next;
    }
    return huge + text.substr(end);
}

// The text with WAYPOINT0 to WAYPOINT<count - 1> after `plan` cut to their first three fields.
inline std::string WaypointsCutToThreeFields(std::string text, std::size_t plan, int count) {
    for (int i = 0; i < count; ++i) {
        const std::size_t at = text.find("\nWAYPOINT" + std::to_string(i) + " = ", plan);
        const std::size_t third = text.find('|', text.find('|', text.find('|', at) + 1) + 1);
        text.erase(third, text.find('\n', at + 1) - third);
    }
    return text;
}
