// Text alignment values as the layouts store them (2 is centred).
#pragma once

#include <Qt>

enum KRTextAlignment : int {
    KRTextAlignmentLeft = 0,
    KRTextAlignmentRight = 1,
    KRTextAlignmentCenter = 2,
    KRTextAlignmentJustified = 3,
    KRTextAlignmentNatural = 4,
};

// The Qt horizontal alignment flag of a stored alignment value; unknown
// values fall back to natural (leading) alignment.
inline Qt::Alignment krHorizontalAlignment(int value)
{
    switch (value) {
    case KRTextAlignmentRight: return Qt::AlignRight;
    case KRTextAlignmentCenter: return Qt::AlignHCenter;
    case KRTextAlignmentJustified: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}
