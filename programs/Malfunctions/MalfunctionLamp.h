#pragma once
// The row picture of a malfunction as the dialogs' indicator.
#include "DialogView.h"
#include "MalfunctionList.h"

inline Lamp MalfunctionLamp(MalfunctionList::Picture picture) {
    switch (picture) {
        case MalfunctionList::Picture::kRed: return Lamp::kRed;
        case MalfunctionList::Picture::kOrange: return Lamp::kOrange;
        default: return Lamp::kGrey;
    }
}
