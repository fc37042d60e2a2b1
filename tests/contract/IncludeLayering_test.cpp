// The layering of the source tree as its #include lines give it. Every
// include names a header by its bare file name (the folders' include paths
// come from CMake), so a name is resolved to the file of that name: one in
// the including file's own folder first, then one of its top-level folder.
// The top-level folders must form a layering: no two of them include each
// other, no cycle runs through them, and the platform layer, the class
// library and the data contract include nothing of the folders above them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Folders whose includes are not part of the layering: the tests, benches and
// tools, the sample installation, documents and build folders.
bool SkippedTopFolder(const std::string& name) {
    static const std::set<std::string> skipped = {"tests", "bench", "tools", "data", "docs", "cmake"};
    return skipped.count(name) || name.rfind("build", 0) == 0 || name.rfind(".", 0) == 0;
}

// The bottom of the layering, lowest first; every other folder lies above it.
int Rank(const std::string& top) {
    if (top == "platform") return 0;
    if (top == "Classes") return 1;
    if (top == "contract") return 2;
    return 3;
}

struct Include {
    std::string file;    // the including file, relative to the root
    std::string header;  // the file its include resolves to
};

class IncludeGraph {
public:
    explicit IncludeGraph(const fs::path& root) {
        std::vector<std::string> files;
        for (const auto& top : fs::directory_iterator(root)) {
            if (!top.is_directory() || SkippedTopFolder(top.path().filename().string())) continue;
            for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
                const std::string ext = entry.path().extension().string();
                if (!entry.is_regular_file() || (ext != ".h" && ext != ".hpp" && ext != ".cpp" && ext != ".cc"))
                    continue;
                const std::string file = fs::relative(entry.path(), root).generic_string();
                files.push_back(file);
                byName_[entry.path().filename().string()].push_back(file);
            }
        }
        for (auto& [name, paths] : byName_) std::sort(paths.begin(), paths.end());
        std::sort(files.begin(), files.end());
        static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
        for (const std::string& file : files) {
            std::ifstream in(root / file);
            std::smatch m;
            for (std::string line; std::getline(in, line);) {
                if (!std::regex_search(line, m, include)) continue;
                const std::string header = Resolve(file, m[1].str());
                if (header.empty() || Top(file) == Top(header)) continue;
                edges_[{Top(file), Top(header)}].push_back({file, header});
            }
        }
    }

    static std::string Top(const std::string& file) { return file.substr(0, file.find('/')); }

    // Two top-level folders that include each other, with the includes of both ways.
    std::vector<std::string> MutualPairs() const {
        std::vector<std::string> found;
        for (const auto& [pair, includes] : edges_) {
            const auto back = edges_.find({pair.second, pair.first});
            if (pair.first < pair.second && back != edges_.end())
                found.push_back(pair.first + " <-> " + pair.second + ":" + List(includes) + List(back->second));
        }
        return found;
    }

    // Includes from platform, Classes or the contract of a folder above them.
    std::vector<std::string> UpwardIncludes() const {
        std::vector<std::string> found;
        for (const auto& [pair, includes] : edges_)
            if (Rank(pair.first) < 3 && Rank(pair.second) > Rank(pair.first))
                found.push_back(pair.first + " -> " + pair.second + ":" + List(includes));
        return found;
    }

    // Every set of top-level folders that reach each other (a cycle), with the
    // includes between its members.
    std::vector<std::string> Cycles() const {
        std::map<std::string, std::set<std::string>> next;
        for (const auto& [pair, includes] : edges_) next[pair.first].insert(pair.second);
        // Tarjan's strongly connected components.
        std::map<std::string, int> index, low;
        std::vector<std::string> stack;
        std::set<std::string> onStack;
        std::vector<std::set<std::string>> components;
        int counter = 0;
        std::function<void(const std::string&)> visit = [&](const std::string& v) {
            index[v] = low[v] = counter++;
            stack.push_back(v);
            onStack.insert(v);
            for (const std::string& w : next[v]) {
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
            if (low[v] != index[v]) return;
            std::set<std::string> component;
            std::string w;
            do {
                w = stack.back();
                stack.pop_back();
                onStack.erase(w);
                component.insert(w);
            } while (w != v);
            if (component.size() > 1) components.push_back(component);
        };
        for (const auto& [pair, includes] : edges_)
            if (!index.count(pair.first)) visit(pair.first);
        std::vector<std::string> found;
        for (const auto& component : components) {
            std::string text;
            for (const std::string& folder : component) text += (text.empty() ? "" : ", ") + folder;
            for (const auto& [pair, includes] : edges_)
                if (component.count(pair.first) && component.count(pair.second))
                    text += "\n  " + pair.first + " -> " + pair.second + ":" + List(includes);
            found.push_back(text);
        }
        return found;
    }

    std::size_t CrossFolderIncludes() const {
        std::size_t count = 0;
        for (const auto& [pair, includes] : edges_) count += includes.size();
        return count;
    }

private:
    std::string Resolve(const std::string& file, const std::string& name) const {
        const auto it = byName_.find(fs::path(name).filename().string());
        if (it == byName_.end()) return {};  // a system or generated header
        const std::string dir = fs::path(file).parent_path().generic_string();
        for (const std::string& candidate : it->second)
            if (fs::path(candidate).parent_path().generic_string() == dir) return candidate;
        for (const std::string& candidate : it->second)
            if (Top(candidate) == Top(file)) return candidate;
        return it->second.front();
    }

    static std::string List(const std::vector<Include>& includes) {
        std::string text;
        for (const Include& include : includes) text += "\n    " + include.file + " -> " + include.header;
        return text;
    }

    std::map<std::string, std::vector<std::string>> byName_;
    std::map<std::pair<std::string, std::string>, std::vector<Include>> edges_;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n" + line;
    return text;
}

TEST(IncludeLayeringTest, TheSourceTreeIsLayered) {
    const char* source = std::getenv("VELTRANE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const IncludeGraph graph{fs::path(source)};
    ASSERT_GT(graph.CrossFolderIncludes(), 1000u) << "the tree was not read";
    EXPECT_TRUE(graph.MutualPairs().empty()) << "folders that include each other:" << Joined(graph.MutualPairs());
    EXPECT_TRUE(graph.UpwardIncludes().empty())
        << "platform, Classes or contract include a folder above them:" << Joined(graph.UpwardIncludes());
    EXPECT_TRUE(graph.Cycles().empty()) << "cycles between top-level folders:" << Joined(graph.Cycles());
}

// The checks find what is planted in a small tree of their own.
class PlantedTree : public ::testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) {
        const fs::path path = fs::path(dir_.Path()) / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    IncludeGraph Graph() const { return IncludeGraph{fs::path(dir_.Path())}; }

    testsupport::TempDir dir_;
};

TEST_F(PlantedTree, ALayeredTreePasses) {
    Write("platform/Block.h", "#pragma once\n#include <cstddef>\n");
    Write("Classes/Table.h", "#include \"Block.h\"\n");
    Write("contract/hyd/HydArea.h", "#include \"Table.h\"\n#include \"Missing.h\"\n");
    Write("systems/Hyd.cpp", "#include \"HydArea.h\"\n");
    Write("displays/Page.cpp", "  #  include \"HydArea.h\"\n#include \"Hyd.h\"\n");
    Write("systems/Hyd.h", "#pragma once\n");
    // Tests and tools may include anything.
    Write("tests/Hyd_test.cpp", "#include \"Page.cpp\"\n");
    Write("Classes/Own.h", "#include \"Local.h\"\n");
    Write("Classes/Local.h", "");
    Write("shell/Local.h", "#include \"Hyd.h\"\n");
    const IncludeGraph graph = Graph();
    EXPECT_EQ(graph.CrossFolderIncludes(), 6u);
    EXPECT_TRUE(graph.MutualPairs().empty()) << Joined(graph.MutualPairs());
    EXPECT_TRUE(graph.UpwardIncludes().empty()) << Joined(graph.UpwardIncludes());
    EXPECT_TRUE(graph.Cycles().empty()) << Joined(graph.Cycles());
}

TEST_F(PlantedTree, AMutualPairIsFoundWithBothWays) {
    Write("systems/Hyd.h", "#include \"Fcu.h\"\n");
    Write("cockpit/Fcu.h", "#pragma once\n");
    Write("cockpit/Panel.cpp", "#include \"Hyd.h\"\n");
    const std::vector<std::string> found = Graph().MutualPairs();
    ASSERT_EQ(found.size(), 1u) << Joined(found);
    EXPECT_NE(found[0].find("cockpit <-> systems"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("systems/Hyd.h -> cockpit/Fcu.h"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("cockpit/Panel.cpp -> systems/Hyd.h"), std::string::npos) << found[0];
}

TEST_F(PlantedTree, ACycleThroughThreeFoldersIsFound) {
    Write("fms/Plan.cpp", "#include \"Engine.h\"\n");
    Write("systems/Engine.h", "#include \"Page.h\"\n");
    Write("mcdu/Page.h", "#include \"Plan.h\"\n");
    Write("fms/Plan.h", "#pragma once\n");
    Write("shell/Main.cpp", "#include \"Plan.h\"\n");
    const IncludeGraph graph = Graph();
    EXPECT_TRUE(graph.MutualPairs().empty()) << Joined(graph.MutualPairs());
    const std::vector<std::string> found = graph.Cycles();
    ASSERT_EQ(found.size(), 1u) << Joined(found);
    EXPECT_EQ(found[0].rfind("fms, mcdu, systems", 0), 0u) << found[0];
    EXPECT_NE(found[0].find("mcdu/Page.h -> fms/Plan.h"), std::string::npos) << found[0];
    EXPECT_EQ(found[0].find("shell"), std::string::npos) << found[0];
}

TEST_F(PlantedTree, TheLowerLayersIncludeNothingAboveThem) {
    Write("platform/Block.cpp", "#include \"Table.h\"\n");
    Write("Classes/Table.h", "#include \"HydArea.h\"\n");
    Write("contract/hyd/HydArea.h", "#include \"Hyd.h\"\n");
    Write("systems/Hyd.h", "#pragma once\n");
    const std::vector<std::string> found = Graph().UpwardIncludes();
    ASSERT_EQ(found.size(), 3u) << Joined(found);
    const std::string all = Joined(found);
    EXPECT_NE(all.find("platform/Block.cpp -> Classes/Table.h"), std::string::npos) << all;
    EXPECT_NE(all.find("Classes/Table.h -> contract/hyd/HydArea.h"), std::string::npos) << all;
    EXPECT_NE(all.find("contract/hyd/HydArea.h -> systems/Hyd.h"), std::string::npos) << all;
}

}  // namespace
