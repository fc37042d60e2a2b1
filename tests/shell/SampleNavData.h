#pragma once
// The sample's own navigation tables and company routes (build/navdata-sample)
// put into a copy of the sample installation, over whatever database was
// installed in build/data by hand (tools/install-world-navdata.sh), so that
// the tests always run on the sample.
#include <filesystem>
#include <string>
#include <system_error>

#include "TestSupport.h"

inline void UseSampleNavData(const std::string& installation) {
    const std::string sample = testsupport::BinaryDir() + "/navdata-sample";
    std::error_code ec;
    if (!std::filesystem::exists(sample, ec)) return;
    std::filesystem::copy(sample, installation,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ec);
}
