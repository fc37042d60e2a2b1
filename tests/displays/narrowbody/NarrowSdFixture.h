#pragma once
// The SD unit of a narrow-body aircraft (fit 13) on a real generic block of
// the test's own, drawing on an 800 x 800 picture at scale 1 from (0, 0): the
// page data written into the block's SD record where the pages read it and
// each paint through SystemDisplay::Update, checked as the SD page tests do.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "../sd-pages/SdPageFixture.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TestSupport.h"

struct NarrowSdFixture : SdPageFixture {
    std::unique_ptr<KT_P_0001_02_Shm> shm;
    void* block_ = nullptr;

    void SetUp() override {
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("z15sd") + "_").c_str(), 1);
        shm = std::make_unique<KT_P_0001_02_Shm>();
        ASSERT_TRUE(shm->IsValid());
        block_ = shm->GetView();
        ASSERT_NE(block_, nullptr);
        display.SetDCAndBlock(&bigCanvas, block_);
        SetField<std::int32_t>(block_, sdinputs::kAircraftFit, 13);
        DisplayHeadPlacement p;
        p.scale = 1.0;
        p.right = p.bottom = 800;
        p.display = &display;
        p.block = block_;
        unit.Initialise(p);
    }
    void TearDown() override {
        shm.reset();
        SharedBlock::Remove(KT_P_0001_02_Shm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    unsigned char* Bytes() { return static_cast<unsigned char*>(block_); }
    // The page data from its offset `at`.
    template <class T>
    void Data(std::size_t at, const T& value) {
        Area(SdDuRecord::kPageArea + at, value);
    }
    void Paint(std::int32_t code) {
        record.header.page = code;
        DuRecord::WriteRecord(block_, DuRecord::kSd, record);
        big.Fill(0);
        unit.Update(record, &bigCanvas);
    }
    bool Save(const char* name) { return big.SavePng(probe::PictureFolder() + "/" + name); }
    probe::Box Of(draw::Colour c, const draw::Rect& r) const { return OfBig(c, r); }

    // The pixels of colour c in r are those of the drawing alone, whatever
    // else of other colours crosses r.
    template <class Draw>
    bool ShowsInColour(const draw::Rect& r, draw::Colour c, Draw draw) {
        Shows(draw::Rect{0, 0, 0, 0}, draw);  // the drawing alone
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if ((big.GetPixel(x, y) == c) != (alone.GetPixel(x, y) == c)) return false;
        return probe::Of(alone, c, r).count > 0;
    }
};
