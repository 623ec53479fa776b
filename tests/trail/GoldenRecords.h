/*
 * Builds sample records next to their expected bytes, with sizes and offsets written as literal
 * numbers. The bytes don't depend on the struct definitions, so a moved or resized field shows up
 * as a difference. Fields that are zero, false or empty get no call, which relies on PackedBytes
 * starting zeroed.
 */
#pragma once

// One record of each kind with a different value in every field, and the bytes it must be stored as.

#include "trail/TrailRecords.h"
#include "tests/support/TestSupport.h"

template <class Record>
struct Golden {
    Record record;
    QByteArray bytes;
};

// clang-format off
inline Golden<_SENDAROCONFIGURACION> goldenHeader()
{
    // The second flag is false, so nothing is written at 537. The data ends at 541 and is padded
    // to 544, a multiple of 8.
    return {{"", 2, 14, 42.5, -1.25, true, false, 29, 7},
            PackedBytes(544).i32(512, 2).i32(516, 14).f64(520, 42.5).f64(528, -1.25).u8(536, 1).i16(538, 29)
                .u8(540, 7).bytes};
}

inline Golden<_RUTA32> goldenTrail()
{
    _RUTA32 trail{7, u"Peñalara \U0001F3D4", u"ana", u"Up and down", 3, 72, u"Rascafría", u"3/5/2011", u"4/5/2011",
                  u"http://t", {u"first.jpg"}, 19, 30, 41, true, -5, false, -6, true, 0.5};
    // There are 20 slots of 512 bytes: 3180 + 512 * 20 = 13420, where the next number sits.
    // Filling the first and last slot pins both start and step.
    trail.fotos[19] = u"last.jpg";
    return {trail,
            PackedBytes(13464).i32(0, 7).wide(4, u"Peñalara \U0001F3D4").wide(516, u"ana").wide(1028, u"Up and down")
                .i32(2028, 3).i32(2032, 72).wide(2036, u"Rascafría").wide(2548, u"3/5/2011").wide(2608, u"4/5/2011")
                .wide(2668, u"http://t").wide(3180, u"first.jpg").wide(3180 + 512 * 19, u"last.jpg").i32(13420, 19)
                .i16(13424, 30).i32(13428, 41).u8(13432, 1).i32(13436, -5).i32(13444, -6).u8(13448, 1)
                .f64(13456, 0.5).bytes};
}

inline Golden<_TRACKPOINT32> goldenTrackPoint()
{
    // The first double sits at 8, not 4, because of its alignment.
    return {{11, 419000.5, 4522000.25, -2, -3.95, 40.85, 2428, u"3/5/2011", u"10:11:12", false, 0, 77, true, 5, 1,
             -8, 9, 1.5},
            PackedBytes(216).i32(0, 11).f64(8, 419000.5).f64(16, 4522000.25).f64(24, -2).f64(32, -3.95)
                .f64(40, 40.85).f64(48, 2428).wide(56, u"3/5/2011").wide(116, u"10:11:12").i32(180, 77).u8(184, 1)
                .i32(188, 5).u8(192, 1).i32(196, -8).u8(200, 9).f64(208, 1.5).bytes};
}

inline Golden<_WAYPOINT32> goldenWayPoint()
{
    _WAYPOINT32 point{12, 4, u"Summit", u"Cairn", {u"a.jpg"}, 9, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, u"http://w",
                      u" 3/ 5/2011", u" 9: 5: 3", false, 0, 88, true, -3, 1, -4, 6, 7.5};
    // Ten slots here: 1032 + 512 * 10 = 6152.
    point.fotos[9] = u"z.jpg";
    return {point,
            PackedBytes(6880).i32(0, 12).i32(4, 4).wide(8, u"Summit").wide(520, u"Cairn").wide(1032, u"a.jpg")
                .wide(1032 + 512 * 9, u"z.jpg").i32(6152, 9).f64(6160, 1.5).f64(6168, 2.5).f64(6176, 3.5)
                .f64(6184, 4.5).f64(6192, 5.5).f64(6200, 6.5).wide(6208, u"http://w").wide(6720, u" 3/ 5/2011")
                .wide(6780, u" 9: 5: 3").i32(6844, 88).u8(6848, 1).i32(6852, -3).u8(6856, 1).i32(6860, -4)
                .u8(6864, 6).f64(6872, 7.5).bytes};
}
// clang-format on
