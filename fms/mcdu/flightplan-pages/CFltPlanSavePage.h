#pragma once
// The FLT PLAN SAVE page (33): a name typed on 1L, then 2L writes the active
// plan as a company-route file "<name>.Flp" into the company-routes folder,
// which the CO RTE pages list. A name is letters, digits, "_" and "-" only;
// the file is written whole under a temporary name and then renamed, so a
// failed save leaves no part of a file behind.
#include <cstdint>

#include "CFltPlanAccess.h"
#include "CMcduBasePage.h"

class CFltPlanSavePage : public CMcduBasePage {
public:
    static constexpr int kNameSize = 25;

    CFltPlanSavePage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ShowData() override;

    // A name the file may take: 1..24 letters, digits, "_" or "-".
    static bool IsValidName(const char* name);
    const char* GetName() const { return name_; }
    bool HasName() const { return nameValid_ != 0; }
    bool IsRequestPending() const { return request_ != 0; }
    // The path of the last save attempt.
    const char* GetLastPath() const { return path_; }

private:
    void EnterName(const char* text);
    bool Save();

    CFltPlanAccess access_;
    std::int32_t savedCounter_ = 0;
    std::uint8_t released_ = 1;
    char name_[kNameSize] = {};
    std::uint8_t nameValid_ = 0;
    std::uint8_t request_ = 0;
    char path_[1100] = {};
};
