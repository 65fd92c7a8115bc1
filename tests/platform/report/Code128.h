/*
 * Turns the widths of bars and spaces back into text, so a test can compare what a symbol says
 * with the data it was given. The widths come from drawn rectangles or from runsOfImageRow, which
 * measures one row of pixels. decode matches them to the pattern table, verifies the stop, start
 * and check characters, then follows the set changes to build the text. Nothing is thrown: a
 * failure is reported in the result's error.
 */
#pragma once

#include <QImage>
#include <QString>
#include <QVector>

#include <cmath>

// A Code 128 reader for the tests: what a scanner would make of the bars, independent of
// the library that drew them.
namespace code128 {

// Look at error first, since a failed read can leave parts filled: values are set only once the
// check character has matched, but a function character in the data stops with the text gathered
// so far.
struct Decoded
{
    QString text;
    QVector<int> values; // symbol characters after the start, check character excluded
    int start = -1;      // 103 set A, 104 set B, 105 set C
    QString error;       // empty when the symbol read whole, with a good check character
};

// clang-format off
inline const char *const patterns[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232"};
// clang-format on

// Runs alternate bar, space, bar, … from the first bar to the last, in any unit.
inline Decoded decode(const QVector<double> &runs)
{
    Decoded out;
    // The least accepted is start, one data character and check at six runs each, plus seven runs
    // of stop: 25. "ABC" gives 5 * 6 + 7 = 37.
    if (runs.size() < 6 * 3 + 7 || (runs.size() - 7) % 6 != 0) {
        out.error =
            QStringLiteral("%1 bars and spaces do not make a Code 128 symbol").arg(runs.size());
        return out;
    }
    const int chars = int(runs.size() - 7) / 6;
    QVector<int> values;
    for (int c = 0; c < chars; ++c) {
        // A character spans 11 modules, so scaling by its own sum makes the unit irrelevant: pixel
        // runs 6 3 6 6 6 6 sum to 33 and become "212222", value 0.
        double sum = 0;
        for (int k = 0; k < 6; ++k)
            sum += runs[c * 6 + k];
        QString pat;
        for (int k = 0; k < 6; ++k)
            pat += QString::number(int(std::lround(runs[c * 6 + k] * 11 / sum)));
        int v = -1;
        for (int i = 0; i < 106; ++i)
            if (pat == QLatin1String(patterns[i]))
                v = i;
        if (v < 0) {
            out.error =
                QStringLiteral("character %1 (%2) is no Code 128 character").arg(c).arg(pat);
            return out;
        }
        values.push_back(v);
    }
    // The stop has seven runs over 13 modules, so it is scaled apart from the others.
    double stopSum = 0;
    for (int k = 0; k < 7; ++k)
        stopSum += runs[chars * 6 + k];
    QString stop;
    for (int k = 0; k < 7; ++k)
        stop += QString::number(int(std::lround(runs[chars * 6 + k] * 13 / stopSum)));
    if (stop != QLatin1String("2331112")) {
        out.error = QStringLiteral("no stop character (%1)").arg(stop);
        return out;
    }
    out.start = values.first();
    if (out.start < 103) {
        out.error = QStringLiteral("no start character");
        return out;
    }
    // The start counts once, each data character times its position, and the last value is the
    // check itself, left out of the sum. "ABC" in set B: 104 + 33 + 2 * 34 + 3 * 35 = 310, and 310
    // % 103 = 1.
    int check = out.start;
    for (int i = 1; i + 1 < values.size(); ++i)
        check += i * values[i];
    if (check % 103 != values.back()) {
        out.error = QStringLiteral("the check character is wrong");
        return out;
    }
    out.values = values.mid(1, values.size() - 2);
    // 0 = A, 1 = B, 2 = C
    int set = out.start - 103;
    bool shift = false, extended = false, fnc4 = false;
    for (int i = 0; i < out.values.size(); ++i) {
        const int v = out.values[i];
        // A shift swaps A and B for one symbol character; set itself stays as it was.
        const int cur = shift ? (set == 0 ? 1 : 0) : set;
        shift = false;
        if (cur == 2) {
            if (v < 100)
                out.text += QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
            else if (v == 100)
                set = 1;
            else if (v == 101)
                set = 0;
            continue;
        }
        // 100 and 101 trade meanings between the sets: in A, 101 is FNC4 and 100 changes to B; in
        // B it is the other way round.
        const bool isFnc4 = (cur == 0 && v == 101) || (cur == 1 && v == 100);
        if (isFnc4) {
            if (fnc4) { // two in a row latch or unlatch the extended characters
                extended = !extended;
                fnc4 = false;
            } else {
                fnc4 = true;
            }
            continue;
        }
        if (v == 98) {
            shift = true;
            continue;
        }
        if (v == 99) {
            set = 2;
            continue;
        }
        if ((cur == 0 && v == 100) || (cur == 1 && v == 101)) {
            set = cur == 0 ? 1 : 0;
            continue;
        }
        if (v >= 96) {
            out.error = QStringLiteral("a function character %1 in the data").arg(v);
            return out;
        }
        // Set A holds the control characters from 64 up: a tab is 73 - 64 = 9. In set B the same
        // 73 is "i", 105.
        int ch = cur == 0 ? (v < 64 ? v + 32 : v - 64) : v + 32;
        // A single FNC4 inverts the latched state for one character: "é" in set B is FNC4, then 73
        // + 32 + 128 = 233.
        if (extended != fnc4)
            ch += 128;
        fnc4 = false;
        out.text += QChar(ch);
    }
    return out;
}

// The runs along one row of pixels across a picture of the symbol (dark = bar).
inline QVector<double> runsOfImageRow(const QImage &img, int y)
{
    QVector<double> runs;
    bool dark = false;
    int len = 0;
    for (int x = 0; x < img.width(); ++x) {
        const bool d = qGray(img.pixel(x, y)) < 128;
        if (runs.isEmpty() && len == 0 && !d)
            continue; // quiet zone before the first bar
        if (d == dark || (runs.isEmpty() && len == 0)) {
            dark = d;
            ++len;
            continue;
        }
        runs.push_back(len);
        dark = d;
        len = 1;
    }
    // Light pixels after the last bar are dropped, so the runs begin and end with a bar, as decode
    // expects.
    if (dark && len > 0)
        runs.push_back(len);
    return runs;
}

} // namespace code128
