#pragma once
// Smooth controls: the smooth label's caption and its shadow caption.
#include "smooth/smoothcaption.h"

class TAdvSmoothLabelCaption : public TSmoothCaption {
public:
    TAdvSmoothLabelCaption() : TSmoothCaption(plCenterCenter) {}
};
