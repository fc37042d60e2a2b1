// The scenario file parser and its render: what a render gives must parse
// again to the same content, and render to the same text.
#include <cstdlib>

#include "FuzzSupport.h"
#include "ScenarioContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScenarioContent content;
    if (content.Parse(std::string_view(reinterpret_cast<const char*>(data), size)) != ScenarioContent::Verdict::Ok)
        return 0;
    content.Check();
    const std::string rendered = content.Render();

    ScenarioContent again;
    if (again.Parse(rendered) != ScenarioContent::Verdict::Ok) std::abort();
    again.Check();
    // The render writes the header's brackets as parentheses, so that a path
    // never reads as a section: the header is compared in its rendered form.
    if (rendered.compare(0, again.GetHeaderLine().size() + 1, again.GetHeaderLine() + "\n") != 0) std::abort();
    const auto& a = content.GetSections();
    const auto& b = again.GetSections();
    if (a.size() != b.size()) std::abort();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].lines != b[i].lines) std::abort();
    if (again.Render() != rendered) std::abort();
    return 0;
}
