// The wide-body page step: the panel key's request, the automatic result
// and the call-ups ranked against it, the builder of the page; the STATUS
// paging of a request, shared with the narrow body.
#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "SdInputs.h"

using namespace sdinputs;

namespace {
// Panel codes that ask for no page here (the warning logic takes them).
bool IsIgnoredWideKey(int key) { return key == -1 || key == 0 || key == 1 || key == 16 || key == 18 || key == 19; }
}  // namespace

void DmcSd::IterateWideBody() {
    DelayEcpKey();
    int request = 0;
    if (panelKey_.Changed() && ReadEcpRequest(panelKey_.GetInt(), currentPage_.GetInt(), request))
        currentPage_.SetInt(ApplyEcpRequest(request));
    const int result = SelectPage(currentPage_.GetInt());
    lastResult_.SetInt(result);
    if (lastResult_.Changed() && result != currentPage_.GetInt() && result != kNextStatusPage && !hold_)
        currentPage_.SetInt(result);
    RunWideBuilder(currentPage_.GetInt());
}

bool DmcSd::MoreStatusPages() const { return data_->statusList.pageIndex != data_->statusList.pagesBelow; }

bool DmcSd::ReadEcpRequest(int key, int current, int& request) {
    if (IsIgnoredWideKey(key)) return false;
    const bool same = key == current && !(key == kStatusPage && MoreStatusPages());
    if (same && key != kAllKey)
        request = DefaultPageForPhase(phase_);
    else if (key == kAllKey)
        request = NextPageForAll(current);
    else
        request = key;
    return true;
}

int DmcSd::ApplyEcpRequest(int request) {
    const bool paging = narrow_ ? (request == -1 || request == 14 || request == kNarrowStatusKey || request == 17)
                                : (request == -1 || request == 16 || request == kStatusPage || request == 19);
    if (GetField<std::int32_t>(block_, kShownSdCode) == sdpage::kStatus && MoreStatusPages() && paging) {
        NextStatusPage();
        return narrow_ ? static_cast<int>(kNarrowStatusKey) : static_cast<int>(kStatusPage);
    }
    FirstStatusPage();
    return request;
}

int DmcSd::DefaultPageForPhase(int phase) {
    switch (phase) {
        case 1: case 9: case 10: case 11: return kDoorsPage;
        case 2: case 7: case 8: return kWheelPage;
        case 3: case 4: case 5: return kEnginePage;
        default: return kCruisePage;
    }
}

int DmcSd::NextPageForAll(int page) {
    if (page >= kEnginePage && page <= kFltCtlsPage) return page + 1;
    if (page == kFuelPage) return kStatusPage;
    if (page == kCruisePage) return kEnginePage;
    return kCruisePage;
}
