// The airway intercept file (awyintercept.dat): where two airways meet,
// through the index the file is read into; each answer must be the one of the
// search that reads the file line by line.
#include <cstdlib>
#include <cstring>

#include "AirwayBlock.h"
#include "AirwayInterceptIndex.h"
#include "AirwaysInterceptManager.h"
#include "FixRecord.h"
#include "FuzzSupport.h"
#include "TextInterceptSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    // The order of these reads is the input's layout: two names, one byte for the reference, then
    // the file. Changing it gives saved inputs another meaning.
    const std::string first = in.Text(12);
    const std::string second = in.Text(12);
    const bool withReference = in.Byte() & 1;
    const std::string table = fuzz::WriteFile("awyintercept.dat", in.Rest());
    std::string error;
    // Asking for the size reads each string, so a pointer that does not lead to a live line can be
    // caught.
    if (auto index = AirwayInterceptIndex::Build(table.c_str(), &error))
        for (const std::string* line : index->Lines(first.c_str(), second.c_str())) (void)line->size();

    FixRecord result{};
    InterceptRequest request{};
    request.path = table.c_str();
    // The request starts zeroed and the copy stops one byte short, so the name stays terminated.
    std::strncpy(request.airway, first.c_str(), sizeof(request.airway) - 1);
    std::strncpy(request.airway2, second.c_str(), sizeof(request.airway2) - 1);
    request.region = 11;
    request.result = &result;
    // -99 is below -90, which the searches take as no reference.
    const double latitude = withReference ? 51.5 : -99.0;
    AirwaysInterceptManager intercepts;
    intercepts.SetReferencePositions(latitude, -0.5);
    const bool found = intercepts.FindIntercept(&request);

    FixRecord expected{};
    // Same question, but with its own result record, so the two answers can't overwrite each
    // other.
    InterceptRequest reference = request;
    reference.result = &expected;
    int format = 0;
    const bool expectedFound = TextInterceptSearch::FindIntercept(&reference, latitude, -0.5, &format);
    if (found != expectedFound) std::abort();
    // Positions are compared as bytes, so equal NaNs agree and 0.0 differs from -0.0.
    if (found && (std::strcmp(result.name, expected.name) != 0 ||
                  std::memcmp(&result.latitude, &expected.latitude, sizeof result.latitude) != 0 ||
                  std::memcmp(&result.longitude, &expected.longitude, sizeof result.longitude) != 0))
        std::abort();
    AirwayCrossing crossing;
    intercepts.GetResult(&crossing);
    return 0;
}
