// The airway intercept file (awyintercept.dat): where two airways meet.
#include <cstring>

#include "AirwayBlock.h"
#include "AirwaysInterceptManager.h"
#include "FixRecord.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    const std::string first = in.Text(12);
    const std::string second = in.Text(12);
    const std::string table = fuzz::WriteFile("awyintercept.dat", in.Rest());
    FixRecord result{};
    InterceptRequest request{};
    request.path = table.c_str();
    std::strncpy(request.airway, first.c_str(), sizeof(request.airway) - 1);
    std::strncpy(request.airway2, second.c_str(), sizeof(request.airway2) - 1);
    request.region = 11;
    request.result = &result;
    AirwaysInterceptManager intercepts;
    intercepts.SetReferencePositions(51.5, -0.5);
    intercepts.FindIntercept(&request);
    AirwayCrossing crossing;
    intercepts.GetResult(&crossing);
    return 0;
}
